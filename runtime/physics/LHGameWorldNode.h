#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/TreeLookup.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/nodes/LHNodeProtocol.h"
#include "runtime/physics/LHContactInfo.h"
#include "runtime/scene/LHSceneLayerLink.h"

#include <memory>
#include <vector>

class LHBox2dCollisionHandling;
class LHBox2dWorld;
class LHScene;
class b2World;

// The layer that holds the playing field. It owns its physics world with the world's contact
// handling, destruction listener and contact queues; steps the world every frame in fixed
// sub-steps and hands the contacts of each sub-step to the scene's callbacks right after it.
// Bodies of the nodes under it live in its world. The camera moves and scales this node only.
class LHGameWorldNode : public eng::Node, public LHNodeProtocol, public LHSceneLayerLink {
public:
    // The factory's entry for "LHGameWorldNode" records; the node adds itself to `parent`.
    static LHGameWorldNode* nodeWithDictionary(LHDictionary record, eng::Node* parent);
    static bool isLHGameWorldNode(eng::Node* node);

    // The nearest game-world node among `node` and its ancestors; null when none.
    static LHGameWorldNode* gameWorldOf(eng::Node* node);

    LHGameWorldNode();
    // Every node holding a body of this world forgets it; nodes of the subtree holding bodies of
    // another world remove them there. Then marks the subtree world-dirty, drops the queues,
    // removes the children and deletes the world in one piece (its bodies are not destroyed one
    // by one).
    ~LHGameWorldNode() override;

    virtual bool initWithDictionary(LHDictionary record, eng::Node* parent);
    bool isGameWorldNode() const override { return true; }

    using eng::Node::setPosition;
    using eng::Node::setScale;
    // Ignored while the scene loads; the camera places the game world through these two.
    void setPosition(const eng::Vec2& position) override;
    void setScale(float scale);

    // Schedules the per-frame physics step.
    void onEnter() override;
    // Steps the physics world by the frame's delta.
    void update(float dt) override;
    void visit(eng::Renderer* renderer, const eng::Mat4& parentTransform, bool parentDirty) override;

    // The physics world, created on first use with gravity (0, 0). Never null.
    b2World* getBox2dWorld();

    // One frame: at most maxSteps sub-steps of fixedTimeStep seconds (a remainder shorter than
    // minimumTimeStep joins the last one), contacts delivered after each, then forces cleared.
    void step(float dt);
    // Delivers the queued begin records, then the end records, by index, skipping records whose
    // nodes are gone or have no parent; empties both queues. `dt` is not read.
    void afterStep(float dt);

    // Queue the record; only the collision handling calls these, from inside a sub-step.
    void scheduleDidBeginContact(LHContactInfo record);
    void scheduleDidEndContact(LHContactInfo record);
    // Erases every queued record naming `node`; the others keep their order.
    void removeScheduledContactsWithNode(eng::Node* node);

    // Metres per second squared, no unit conversion.
    eng::Vec2 getGravity();
    void setGravity(const eng::Vec2& gravity);

    // Take effect from the next frame.
    void setBox2dFixedTimeStep(float seconds) { fixedTimeStep_ = seconds; }
    void setBox2dMinimumTimeStep(float seconds) { minimumTimeStep_ = seconds; }
    void setBox2dVelocityIterations(int iterations) { velocityIterations_ = iterations; }
    void setBox2dPositionIterations(int iterations) { positionIterations_ = iterations; }
    void setBox2dMaxSteps(int steps) { maxSteps_ = steps; }

    const std::vector<LHContactInfo>& scheduledBeginContacts() const { return scheduledBeginContacts_; }
    const std::vector<LHContactInfo>& scheduledEndContacts() const { return scheduledEndContacts_; }

    // The runtime scene at the root of this layer's tree, or null. Asked for every contact, so
    // the answer is held until the tree changes.
    LHScene* lhScene() const;

private:
    bool sceneIsLoading() const;
    void deliver(std::vector<LHContactInfo>& queue, bool begin);

    // Declared before the world, which must go first: the world calls its contact listener.
    std::unique_ptr<LHBox2dCollisionHandling> collisionHandling_;
    std::unique_ptr<LHBox2dWorld> box2dWorld_;
    float fixedTimeStep_;
    float minimumTimeStep_;
    int velocityIterations_;
    int positionIterations_;
    int maxSteps_;
    std::vector<LHContactInfo> scheduledBeginContacts_;
    std::vector<LHContactInfo> scheduledEndContacts_;
    mutable eng::TreeLookup<LHScene*> scene_;
};
