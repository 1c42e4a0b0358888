#include "runtime/bones/LHBoneConnection.h"

#include "engine/core/Ref.h"
#include "runtime/animation/LHAnimationRecordKeys.h"
#include "runtime/bones/LHBone.h"
#include "runtime/bones/LHBoneNodes.h"
#include "runtime/util/LHNodeTransform.h"

LHBoneConnection* LHBoneConnection::createWithDictionary(LHDictionary record, LHBone* bone)
{
    return eng::create<LHBoneConnection>(
        [&](LHBoneConnection* c) { return c->intWithDictionary(record, bone); });
}

bool LHBoneConnection::intWithDictionary(LHDictionary record, LHBone* bone)
{
    bone_ = bone;
    angleDelta_ = record.floatForKey(LHKey::kAngleDelta);
    positionDelta_ = record.pointForKey(LHKey::kPositionDelta);
    if (record.hasKey(LHKey::kConnectionNodeName))
        nodeName_ = record.stringForKey(LHKey::kConnectionNodeName);
    return true;
}

eng::Node* LHBoneConnection::getConnectedNode()
{
    LHBoneNodes* container = bone_ ? bone_->getRootBoneNodes() : nullptr;
    if (eng::Node* node = connectedNode_.inside(container)) return node;
    connectedNode_.clear();
    if (nodeName_.empty() || !container) return nullptr;
    eng::Node* found = container->getChildNodeWithName(nodeName_);
    if (!found) return nullptr;
    connectedNode_.set(found);
    updateDeltas();
    return found;
}

void LHBoneConnection::updateDeltas()
{
    LHBoneNodes* container = bone_ ? bone_->getRootBoneNodes() : nullptr;
    eng::Node* node = connectedNode_.inside(container);
    if (!node || !bone_->getParent() || !node->getParent()) return;
    angleDelta_ = LHNodeTransform::convertToWorldAngle(node->getParent(), node->getRotation()) -
                  LHNodeTransform::convertToWorldAngle(bone_->getParent(), bone_->getRotation());
    positionDelta_ = bone_->convertToNodeSpace(node->convertToWorldSpaceAR(eng::Vec2()));
}
