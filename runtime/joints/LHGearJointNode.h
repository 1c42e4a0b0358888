#pragma once

#include "runtime/joints/LHJointNode.h"
#include "runtime/nodes/LHNodeHandle.h"

#include <string>

// A gear joint ("LHGearJoint"): couples the revolute or prismatic joints of two other joint
// nodes, so that the motion of one drives the other by the ratio. The coupled joint nodes
// must have made their joints first (they come earlier in the file); there is no retry.
class LHGearJointNode : public LHJointNode {
public:
    // The factory's entry for "LHGearJoint" records; the node adds itself to `parent`.
    static LHGearJointNode* nodeWithDictionary(LHDictionary record, eng::Node* parent);

    bool isGearJointNode() const override { return true; }
    bool lateLoading() override;

    // The joint nodes by "jointAUUID" and "jointBUUID": below the parent when it carries the node
    // protocol, else anywhere in the scene.
    void findConnectedJoints();
    // Null until found and once they have left the scene.
    eng::Node* getJointNodeA() const { return jointNodeA_.get(); }
    eng::Node* getJointNodeB() const { return jointNodeB_.get(); }

protected:
    void loadKindInfoFromDictionary(LHDictionary record) override;
    b2Joint* createKindJoint(const LHBox2dJoints::Ends& ends) override;

private:
    static b2Joint* jointOf(eng::Node* jointNode);

    std::string jointAUuid_;
    std::string jointBUuid_;
    LHNodeHandle jointNodeA_;
    LHNodeHandle jointNodeB_;
    float gearRatio_ = 0;
};
