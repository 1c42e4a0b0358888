/*
 * Makes a gear joint from two joints owned by other nodes. Besides the two joined nodes, late
 * loading must find both joint nodes, and each must already hold a Box2D joint before the base
 * class is asked to build.
 */
#include "runtime/joints/LHGearJointNode.h"

#include "engine/core/Ref.h"
#include "runtime/joints/LHJointRecordKeys.h"
#include "runtime/scene/LHScene.h"

LHGearJointNode* LHGearJointNode::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHGearJointNode>(
        [&](LHGearJointNode* node) { return node->initWithDictionary(record, parent); });
}

void LHGearJointNode::loadKindInfoFromDictionary(LHDictionary record)
{
    jointAUuid_ = record.stringForKey(LHJointKey::kJointAUUID);
    jointBUuid_ = record.stringForKey(LHJointKey::kJointBUUID);
    gearRatio_ = record.floatForKey(LHJointKey::kGearRatio);
}

void LHGearJointNode::findConnectedJoints()
{
    if (jointAUuid_.empty() || jointBUuid_.empty()) return;
    // One root serves both searches: when the parent carries the protocol, an id missing below it
    // is not looked for in the scene, unlike the search for nodes A and B.
    LHNodeProtocol* root = LHGetNodeProtocol(getParent());
    if (!root) root = LHScene::sceneOf(this);
    if (!root) return;
    jointNodeA_.reset(root->getChildNodeWithUUID(jointAUuid_));
    jointNodeB_.reset(root->getChildNodeWithUUID(jointBUuid_));
}

bool LHGearJointNode::lateLoading()
{
    findConnectedNodes();
    findConnectedJoints();
    // An existing joint also stops here, so repeated loading cannot make a second one.
    if (!getNodeA() || !getNodeB() || !getJointNodeA() || !getJointNodeB() || getJoint()) return false;
    if (!jointOf(getJointNodeA()) || !jointOf(getJointNodeB())) return false;
    createJointBetweenFoundNodes();
    return false;
}

b2Joint* LHGearJointNode::jointOf(eng::Node* jointNode)
{
    // A null node, or one that is not a joint node, yields null here.
    const auto* joint = dynamic_cast<LHJointsProtocol*>(jointNode);
    return joint ? joint->getJoint() : nullptr;
}

b2Joint* LHGearJointNode::createKindJoint(const LHBox2dJoints::Ends& ends)
{
    LHBox2dJoints::Gear d;
    d.joint1 = jointOf(getJointNodeA());
    d.joint2 = jointOf(getJointNodeB());
    d.ratio = gearRatio_;
    return LHBox2dJoints::createGear(ends, d);
}
