/*
 * Builds a Box2D revolute joint from a level record. Angles and motor speed are converted once,
 * while loading, so createKindJoint passes them on in Box2D's units and must not convert them
 * again.
 */
#include "runtime/joints/LHRevoluteJointNode.h"

#include "engine/core/Ref.h"
#include "runtime/joints/LHJointRecordKeys.h"
#include "runtime/joints/LHJointUnits.h"
#include "runtime/scene/LHScene.h"

LHRevoluteJointNode* LHRevoluteJointNode::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHRevoluteJointNode>(
        [&](LHRevoluteJointNode* node) { return node->initWithDictionary(record, parent); });
}

void LHRevoluteJointNode::loadKindInfoFromDictionary(LHDictionary record)
{
    enableLimit_ = record.boolForKey(LHJointKey::kEnableLimit);
    enableMotor_ = record.boolForKey(LHJointKey::kEnableMotor);
    lowerAngle_ = LHJointUnits::radiansFromDegrees(record.floatForKey(LHJointKey::kLowerAngle));
    upperAngle_ = LHJointUnits::radiansFromDegrees(record.floatForKey(LHJointKey::kUpperAngle));
    maxMotorTorque_ = record.floatForKey(LHJointKey::kMaxMotorTorque);
    motorSpeed_ = LHJointUnits::radiansPerSecondFromTurns(record.floatForKey(LHJointKey::kMotorSpeed), -1.0);
}

b2Joint* LHRevoluteJointNode::createKindJoint(const LHBox2dJoints::Ends& ends)
{
    LHBox2dJoints::Revolute d;
    d.worldAnchor = worldAnchorA(ends);
    d.enableLimit = enableLimit_;
    d.enableMotor = enableMotor_;
    // Box2D needs a lower limit that is not above the upper one, so both limits of d are filled by
    // one call instead of being copied; the members keep the order of the record.
    LHJointUnits::increasing(lowerAngle_, upperAngle_, d.lowerAngle, d.upperAngle);
    d.maxMotorTorque = maxMotorTorque_;
    d.motorSpeed = motorSpeed_;
    return LHBox2dJoints::createRevolute(ends, d);
}
