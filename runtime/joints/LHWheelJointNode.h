#pragma once

#include "engine/core/Geometry.h"
#include "runtime/joints/LHJointNode.h"

// A wheel joint ("LHWheelJoint"): body B turns freely and rides a spring along an axis
// through anchor A, optionally driven by a motor.
class LHWheelJointNode : public LHJointNode {
public:
    // The factory's entry for "LHWheelJoint" records; the node adds itself to `parent`.
    static LHWheelJointNode* nodeWithDictionary(LHDictionary record, eng::Node* parent);

    bool isWheelJointNode() const override { return true; }

protected:
    void loadKindInfoFromDictionary(LHDictionary record) override;
    b2Joint* createKindJoint(const LHBox2dJoints::Ends& ends) override;

private:
    bool enableMotor_ = false;
    float maxMotorForce_ = 0;
    float motorSpeed_ = 0; // turns per second, as read
    float frequency_ = 0;
    float dampingRatio_ = 0;
    eng::Vec2 axis_;
};
