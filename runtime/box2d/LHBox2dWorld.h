#pragma once

#include "runtime/box2d/LHBox2dDestructionListener.h"

#include <box2d/box2d.h>

class LHScene;
namespace eng {
class Node;
}

// The scene's physics world. b2World has no virtual destructor, so the world is always deleted
// through this class. Each world carries its own destruction listener.
class LHBox2dWorld : public b2World {
public:
    // Gravity in metres per second squared; `scene` is not owned.
    LHBox2dWorld(const b2Vec2& gravity, LHScene* scene);
    // Frees every body, fixture and joint still in the world.
    virtual ~LHBox2dWorld();

    LHScene* getScene() const { return scene_; }
    // True while `world` is an LHBox2dWorld that has not been deleted.
    static bool isLive(const b2World* world);
    // Clears the user data of every body in every live world that names `node`, which is going:
    // bodies the node does not own (a boundary's) must not keep a pointer to it.
    static void forgetNode(eng::Node* node);
    // True the first time it is asked for a live world: the fixture limit is reported once.
    static bool firstFixtureLimitNotice(b2World* world);

private:
    LHScene* scene_;
    bool fixtureLimitNoticed_ = false;
    LHBox2dDestructionListener destructionListener_;
};
