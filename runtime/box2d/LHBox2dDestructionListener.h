#pragma once

#include <box2d/box2d.h>

// Box2D destroys the joints of a body together with the body; this listener tells the joint's
// owner so that it forgets the joint instead of destroying it a second time.
class LHBox2dDestructionListener : public b2DestructionListener {
public:
    // Mixed into the node that owns a joint (the joint's user data).
    class JointOwner {
    public:
        virtual ~JointOwner() = default;
        // `joint` is being freed by Box2D; do not touch it afterwards.
        virtual void jointDestroyedByWorld(b2Joint* joint) = 0;
    };

    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;
};
