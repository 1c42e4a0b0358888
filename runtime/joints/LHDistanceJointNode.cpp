/*
 * Reads the spring settings from the record and hands them to Box2D with both anchors. The base
 * class runs the two steps apart: settings load at initialisation, and the joint is made once both
 * nodes have bodies.
 */
#include "runtime/joints/LHDistanceJointNode.h"

#include "engine/core/Ref.h"
#include "runtime/joints/LHJointRecordKeys.h"
#include "runtime/joints/LHJointUnits.h"
#include "runtime/scene/LHScene.h"

LHDistanceJointNode* LHDistanceJointNode::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHDistanceJointNode>(
        [&](LHDistanceJointNode* node) { return node->initWithDictionary(record, parent); });
}

void LHDistanceJointNode::loadKindInfoFromDictionary(LHDictionary record)
{
    dampingRatio_ = record.floatForKey(LHJointKey::kDampingRatio);
    frequency_ = record.floatForKey(LHJointKey::kFrequency);
}

// The anchors depend on where the bodies stand, so this must run after the base class has placed
// them at their nodes.
b2Joint* LHDistanceJointNode::createKindJoint(const LHBox2dJoints::Ends& ends)
{
    LHBox2dJoints::Distance d;
    d.worldAnchorA = worldAnchorA(ends);
    d.worldAnchorB = worldAnchorB(ends);
    d.frequencyHz = frequency_;
    d.dampingRatio = dampingRatio_;
    return LHBox2dJoints::createDistance(ends, d);
}
