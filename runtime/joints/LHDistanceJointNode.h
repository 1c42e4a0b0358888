#pragma once

#include "engine/core/Geometry.h"
#include "runtime/joints/LHJointNode.h"

// A distance joint ("LHDistanceJoint"): keeps the two anchors at their distance, or pulls them
// back to it like a spring when it has a frequency.
class LHDistanceJointNode : public LHJointNode {
public:
    // The factory's entry for "LHDistanceJoint" records; the node adds itself to `parent`.
    static LHDistanceJointNode* nodeWithDictionary(LHDictionary record, eng::Node* parent);

    bool isDistanceJointNode() const override { return true; }

protected:
    void loadKindInfoFromDictionary(LHDictionary record) override;
    b2Joint* createKindJoint(const LHBox2dJoints::Ends& ends) override;

private:
    float dampingRatio_ = 0;
    float frequency_ = 0;
};
