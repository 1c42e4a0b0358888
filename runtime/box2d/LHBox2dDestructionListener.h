#pragma once

#include <box2d/box2d.h>
#include <vector>

// Box2D destroys the joints of a body together with the body, and deleting a world frees every
// joint without a word. The owners of joints in a world register here and are told of both, so
// that they forget a joint instead of destroying it a second time.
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

    // Registering twice keeps one entry.
    void addOwner(JointOwner* owner);
    void removeOwner(JointOwner* owner);
    // Tells every registered owner, then forgets them all.
    void worldDestroyed();

    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

private:
    std::vector<JointOwner*> owners_;
};
