#pragma once

#include "engine/core/Geometry.h"
#include "runtime/joints/LHJointNode.h"

// A prismatic joint ("LHPrismaticJoint"): body B slides along an axis through anchor A,
// optionally within limits and driven by a motor.
class LHPrismaticJointNode : public LHJointNode {
public:
    // The factory's entry for "LHPrismaticJoint" records; the node adds itself to `parent`.
    static LHPrismaticJointNode* nodeWithDictionary(LHDictionary record, eng::Node* parent);

    bool isPrismaticJointNode() const override { return true; }

protected:
    void loadKindInfoFromDictionary(LHDictionary record) override;
    b2Joint* createKindJoint(const LHBox2dJoints::Ends& ends) override;

private:
    bool enableLimit_ = false;
    bool enableMotor_ = false;
    float lowerTranslation_ = 0; // points
    float upperTranslation_ = 0;
    float maxMotorForce_ = 0;
    float motorSpeed_ = 0;
    eng::Vec2 axis_;
};
