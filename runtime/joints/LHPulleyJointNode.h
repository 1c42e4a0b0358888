#pragma once

#include "engine/core/Geometry.h"
#include "runtime/joints/LHJointNode.h"

// A pulley joint ("LHPulleyJoint"): each anchor hangs from its ground anchor; the two lengths
// add up (one weighted by the ratio) to a constant.
class LHPulleyJointNode : public LHJointNode {
public:
    // The factory's entry for "LHPulleyJoint" records; the node adds itself to `parent`.
    static LHPulleyJointNode* nodeWithDictionary(LHDictionary record, eng::Node* parent);

    bool isPulleyJointNode() const override { return true; }

protected:
    void loadKindInfoFromDictionary(LHDictionary record) override;
    b2Joint* createKindJoint(const LHBox2dJoints::Ends& ends) override;

private:
    // Design points with y from the top to scene points.
    eng::Vec2 groundAnchorFrom(eng::Vec2 designPoint) const;

    eng::Vec2 groundAnchorA_; // scene points
    eng::Vec2 groundAnchorB_;
    float ratio_ = 0;
};
