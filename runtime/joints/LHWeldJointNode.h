#pragma once

#include "engine/core/Geometry.h"
#include "runtime/joints/LHJointNode.h"

// A weld joint ("LHWeldJoint"): holds the bodies together at anchor A, rigidly or, with a
// frequency, like an angular spring.
class LHWeldJointNode : public LHJointNode {
public:
    // The factory's entry for "LHWeldJoint" records; the node adds itself to `parent`.
    static LHWeldJointNode* nodeWithDictionary(LHDictionary record, eng::Node* parent);

    bool isLHWeldJointNode() const override { return true; }

protected:
    void loadKindInfoFromDictionary(LHDictionary record) override;
    b2Joint* createKindJoint(const LHBox2dJoints::Ends& ends) override;

private:
    float frequency_ = 0;
    float dampingRatio_ = 0;
};
