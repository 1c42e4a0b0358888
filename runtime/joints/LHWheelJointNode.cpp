/*
 * Builds a Box2D wheel joint from a level record. The loader keeps the record's values as they
 * are, and createKindJoint converts the axis and the motor speed, so converting them while loading
 * too would apply the change twice.
 */
#include "runtime/joints/LHWheelJointNode.h"

#include "engine/core/Ref.h"
#include "runtime/joints/LHJointRecordKeys.h"
#include "runtime/joints/LHJointUnits.h"
#include "runtime/scene/LHScene.h"

LHWheelJointNode* LHWheelJointNode::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHWheelJointNode>(
        [&](LHWheelJointNode* node) { return node->initWithDictionary(record, parent); });
}

void LHWheelJointNode::loadKindInfoFromDictionary(LHDictionary record)
{
    enableMotor_ = record.boolForKey(LHJointKey::kEnableWheelMotor);
    maxMotorForce_ = record.floatForKey(LHJointKey::kWheelMaxMotorForce);
    motorSpeed_ = record.floatForKey(LHJointKey::kWheelMotorSpeed);
    frequency_ = record.floatForKey(LHJointKey::kWheelFrequencyHz);
    dampingRatio_ = record.floatForKey(LHJointKey::kWheelDampingRatio);
    axis_ = record.pointForKey(LHJointKey::kAxis);
}

b2Joint* LHWheelJointNode::createKindJoint(const LHBox2dJoints::Ends& ends)
{
    LHBox2dJoints::Wheel d;
    d.worldAnchor = worldAnchorA(ends);
    d.axis = LHJointUnits::box2dAxis(axis_);
    d.enableMotor = enableMotor_;
    // The record's motor force is handed over as a torque, without scaling.
    d.maxMotorTorque = maxMotorForce_;
    // The factor is 1.0 here, while the revolute joint passes -1.0 for its motor.
    d.motorSpeed = LHJointUnits::radiansPerSecondFromTurns(motorSpeed_, 1.0);
    d.frequencyHz = frequency_;
    d.dampingRatio = dampingRatio_;
    return LHBox2dJoints::createWheel(ends, d);
}
