/*
 * Builds a Box2D weld joint from a level record: the loader keeps the two spring values, and
 * createKindJoint adds anchor A as the one point both bodies share.
 */
#include "runtime/joints/LHWeldJointNode.h"

#include "engine/core/Ref.h"
#include "runtime/joints/LHJointRecordKeys.h"
#include "runtime/joints/LHJointUnits.h"
#include "runtime/scene/LHScene.h"

LHWeldJointNode* LHWeldJointNode::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHWeldJointNode>(
        [&](LHWeldJointNode* node) { return node->initWithDictionary(record, parent); });
}

void LHWeldJointNode::loadKindInfoFromDictionary(LHDictionary record)
{
    frequency_ = record.floatForKey(LHJointKey::kFrequency);
    dampingRatio_ = record.floatForKey(LHJointKey::kDampingRatio);
}

b2Joint* LHWeldJointNode::createKindJoint(const LHBox2dJoints::Ends& ends)
{
    LHBox2dJoints::Weld d;
    d.worldAnchor = worldAnchorA(ends);
    // Box2D takes hertz and a plain ratio, so neither value is converted; 0 hertz makes the weld
    // rigid.
    d.frequencyHz = frequency_;
    d.dampingRatio = dampingRatio_;
    return LHBox2dJoints::createWeld(ends, d);
}
