#pragma once

#include "engine/core/Geometry.h"
#include "runtime/joints/LHJointNode.h"

// A revolute joint ("LHRevoluteJoint"): the bodies turn about anchor A, optionally within limits
// and driven by a motor.
class LHRevoluteJointNode : public LHJointNode {
public:
    // The factory's entry for "LHRevoluteJoint" records; the node adds itself to `parent`.
    static LHRevoluteJointNode* nodeWithDictionary(LHDictionary record, eng::Node* parent);

    bool isRevoluteJointNode() const override { return true; }

protected:
    void loadKindInfoFromDictionary(LHDictionary record) override;
    b2Joint* createKindJoint(const LHBox2dJoints::Ends& ends) override;

private:
    bool enableLimit_ = false;
    bool enableMotor_ = false;
    float lowerAngle_ = 0; // radians, counter-clockwise
    float upperAngle_ = 0;
    float maxMotorTorque_ = 0;
    float motorSpeed_ = 0; // radians per second
};
