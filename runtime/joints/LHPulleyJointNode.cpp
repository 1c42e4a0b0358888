/*
 * Builds a Box2D pulley joint from a level record. The loader stores the ground anchors as scene
 * points, and createKindJoint turns them into metres and adds the two body anchors. The loader has
 * to run first, or the ratio is still 0.
 */
#include "runtime/joints/LHPulleyJointNode.h"

#include "engine/core/Ref.h"
#include "runtime/joints/LHJointRecordKeys.h"
#include "runtime/joints/LHJointUnits.h"
#include "runtime/scene/LHScene.h"

LHPulleyJointNode* LHPulleyJointNode::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHPulleyJointNode>(
        [&](LHPulleyJointNode* node) { return node->initWithDictionary(record, parent); });
}

void LHPulleyJointNode::loadKindInfoFromDictionary(LHDictionary record)
{
    groundAnchorA_ = groundAnchorFrom(record.pointForKey(LHJointKey::kGroundAnchorA));
    groundAnchorB_ = groundAnchorFrom(record.pointForKey(LHJointKey::kGroundAnchorB));
    ratio_ = record.floatForKey(LHJointKey::kRatio);
}

b2Joint* LHPulleyJointNode::createKindJoint(const LHBox2dJoints::Ends& ends)
{
    LHBox2dJoints::Pulley d;
    d.groundAnchorA = LHScene::metersFromPoint(groundAnchorA_);
    d.groundAnchorB = LHScene::metersFromPoint(groundAnchorB_);
    d.worldAnchorA = worldAnchorA(ends);
    d.worldAnchorB = worldAnchorB(ends);
    d.ratio = ratio_;
    return LHBox2dJoints::createPulley(ends, d);
}

// Flips y, then shifts by the design offset: with a design height of 320 and an offset of (10,
// 20), the point (100, 50) becomes (110, 290). Without a scene the height counts as 0.
eng::Vec2 LHPulleyJointNode::groundAnchorFrom(eng::Vec2 designPoint) const
{
    LHScene* scene = LHScene::sceneOf(const_cast<LHPulleyJointNode*>(this));
    const float height = scene ? scene->getDesignResolutionSize().height : 0.0f;
    const eng::Vec2 offset = scene ? scene->getDesignOffset() : eng::Vec2();
    return eng::Vec2(designPoint.x + offset.x, height - designPoint.y + offset.y);
}
