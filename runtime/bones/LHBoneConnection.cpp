/*
 * Resolves a bone's connection from a stored name to a live node and measures how that node sits
 * relative to the bone. The record gives the name and starting deltas; getConnectedNode looks the
 * name up on demand and then calls updateDeltas, which replaces the deltas. Both go through
 * connectedInside, so a cached pointer is used only while the container holds it.
 */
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

eng::Node* LHBoneConnection::connectedInside(LHBoneNodes* container) const
{
    return container && container->holds(connectedNode_) ? connectedNode_ : nullptr;
}

eng::Node* LHBoneConnection::getConnectedNode()
{
    LHBoneNodes* container = bone_ ? bone_->getRootBoneNodes() : nullptr;
    if (eng::Node* node = connectedInside(container)) return node;
    connectedNode_ = nullptr;
    if (nodeName_.empty() || !container) return nullptr;
    eng::Node* found = container->nodeNamed(nodeName_);
    if (!found) return nullptr;
    // Set before updateDeltas, which reads the node back through connectedInside and would
    // otherwise return without measuring.
    connectedNode_ = found;
    updateDeltas();
    return found;
}

void LHBoneConnection::updateDeltas()
{
    LHBoneNodes* container = bone_ ? bone_->getRootBoneNodes() : nullptr;
    eng::Node* node = connectedInside(container);
    // Without both parents nothing is measured and the earlier deltas stay. A non-null node
    // implies a non-null bone_, since the container came from it.
    if (!node || !bone_->getParent() || !node->getParent()) return;
    angleDelta_ = LHNodeTransform::convertToWorldAngle(node->getParent(), node->getRotation()) -
                  LHNodeTransform::convertToWorldAngle(bone_->getParent(), bone_->getRotation());
    positionDelta_ = bone_->convertToNodeSpace(node->convertToWorldSpaceAR(eng::Vec2()));
}
