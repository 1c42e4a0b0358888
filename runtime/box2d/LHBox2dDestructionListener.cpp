#include "runtime/box2d/LHBox2dDestructionListener.h"

#include "engine/scene/Node.h"
#include "runtime/box2d/LHBox2dUserData.h"

void LHBox2dDestructionListener::SayGoodbye(b2Joint* joint)
{
    if (auto* owner = dynamic_cast<JointOwner*>(LHBox2dUserData::node(joint)))
        owner->jointDestroyedByWorld(joint);
}

// Fixtures go with their body; their body shapes are owned by the node's physics protocol.
void LHBox2dDestructionListener::SayGoodbye(b2Fixture*) {}
