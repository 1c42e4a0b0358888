/*
 * Reads slide limits, motor and axis from the record and builds the joint with its anchor on body
 * A. Signs change in two places: translations and motor speed are negated on loading, and the axis
 * is mirrored in x on creation.
 */
#include "runtime/joints/LHPrismaticJointNode.h"

#include "engine/core/Ref.h"
#include "runtime/joints/LHJointRecordKeys.h"
#include "runtime/joints/LHJointUnits.h"
#include "runtime/scene/LHScene.h"

LHPrismaticJointNode* LHPrismaticJointNode::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHPrismaticJointNode>(
        [&](LHPrismaticJointNode* node) { return node->initWithDictionary(record, parent); });
}

void LHPrismaticJointNode::loadKindInfoFromDictionary(LHDictionary record)
{
    enableLimit_ = record.boolForKey(LHJointKey::kEnablePrismaticLimit);
    enableMotor_ = record.boolForKey(LHJointKey::kEnablePrismaticMotor);
    // With the mirrored axis, this amounts to flipping y only: 10 along (1,0) becomes -10 along
    // (-1,0), still to the right, while 10 along (0,1) becomes -10, which is downwards.
    lowerTranslation_ = -record.floatForKey(LHJointKey::kLowerTranslation);
    upperTranslation_ = -record.floatForKey(LHJointKey::kUpperTranslation);
    maxMotorForce_ = record.floatForKey(LHJointKey::kMaxMotorForce);
    motorSpeed_ = -record.floatForKey(LHJointKey::kPrismaticMotorSpeed);
    axis_ = record.pointForKey(LHJointKey::kAxis);
}

b2Joint* LHPrismaticJointNode::createKindJoint(const LHBox2dJoints::Ends& ends)
{
    LHBox2dJoints::Prismatic d;
    d.worldAnchor = worldAnchorA(ends);
    d.axis = LHJointUnits::box2dAxis(axis_);
    d.enableLimit = enableLimit_;
    d.enableMotor = enableMotor_;
    // Negation reverses the order of the limits: 10 and 50 were stored as -10 and -50, so -50 must
    // become the lower one. Box2D requires lower not to exceed upper.
    LHJointUnits::increasing(LHScene::metersFromValue(lowerTranslation_),
                             LHScene::metersFromValue(upperTranslation_), d.lowerTranslation,
                             d.upperTranslation);
    d.maxMotorForce = maxMotorForce_;
    d.motorSpeed = motorSpeed_;
    return LHBox2dJoints::createPrismatic(ends, d);
}
