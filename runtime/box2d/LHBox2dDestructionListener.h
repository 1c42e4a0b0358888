#pragma once

#include <box2d/box2d.h>
#include <vector>

// Box2D destroys the joints of a body together with the body, and deleting a world frees every
// joint without a word. The owners of joints in a world register here and are told of both, so
// that they forget a joint instead of destroying it a second time. Those that remember bodies
// register as body watchers and hear of every body the runtime destroys and of the world's end,
// so that a new body at a freed body's address is never taken for the old one.
class LHBox2dDestructionListener : public b2DestructionListener {
public:
    // Mixed into the nodes that own joints.
    class JointOwner {
    public:
        virtual ~JointOwner() = default;
        // `joint` is being freed (with a body, or as a gear over a joint that goes); it may belong
        // to another owner. Do not touch it afterwards.
        virtual void jointDestroyedByWorld(b2Joint* joint) = 0;
        // The world is being deleted: every body and joint in it is gone. The owner is already
        // unregistered.
        virtual void worldDestroyed() = 0;
    };

    class BodyWatcher {
    public:
        virtual ~BodyWatcher() = default;
        // `body` is about to be destroyed.
        virtual void bodyDestroyed(b2Body* body) = 0;
        // The world is being deleted with every body in it. The watcher is already unregistered.
        virtual void worldDestroyed() = 0;
    };

    // Registering twice keeps one entry.
    void addOwner(JointOwner* owner);
    void removeOwner(JointOwner* owner);
    void addWatcher(BodyWatcher* watcher);
    void removeWatcher(BodyWatcher* watcher);
    // Tells every registered owner and watcher, then forgets them all.
    void worldDestroyed();
    // Tells every registered watcher.
    void bodyDestroyed(b2Body* body);

    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

private:
    std::vector<JointOwner*> owners_;
    std::vector<BodyWatcher*> watchers_;
};
