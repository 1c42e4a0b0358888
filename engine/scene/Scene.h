#pragma once

#include "engine/scene/Node.h"

namespace eng {

// Root of a node tree that the director runs. Its content size is the visible size at creation.
class Scene : public Node {
public:
    static Scene* create();
    // A scene with the engine's own physics world. That world never simulates here: the scene
    // runtime brings its own physics; only the gravity setting is kept.
    static Scene* createWithPhysics();
    bool init() override;
    virtual bool initWithPhysics();
    Scene* asScene() override { return this; }

    bool hasPhysics() const { return physics_; }
    // Points per second squared.
    void setPhysicsGravity(const Vec2& gravity) { gravity_ = gravity; }
    const Vec2& getPhysicsGravity() const { return gravity_; }

private:
    bool physics_ = false;
    Vec2 gravity_{0.0f, -98.0f};
};

} // namespace eng
