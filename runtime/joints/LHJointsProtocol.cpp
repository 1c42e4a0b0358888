/*
 * Links a joint node to the two nodes it joins and to the Box2D joint it owns. Loading stores ids
 * and positions, a later search resolves the ids, and the joint is then stored along with a
 * registration at its world. That registration lets the world report a joint or itself going away,
 * so the stored pointers do not dangle. Removal takes one of two paths, depending on whether the
 * world is being torn down.
 */
#include "runtime/joints/LHJointsProtocol.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "runtime/box2d/LHBox2dJoints.h"
#include "runtime/box2d/LHBox2dUserData.h"
#include "runtime/box2d/LHBox2dWorld.h"
#include "runtime/joints/LHJointMessages.h"
#include "runtime/joints/LHJointRecordKeys.h"
#include "runtime/nodes/LHNodeProtocol.h"
#include "runtime/nodes/LHNodeRecordKeys.h"
#include "runtime/nodes/LHUuidRegistry.h"
#include "runtime/scene/LHScene.h"

LHJointsProtocol::LHJointsProtocol() = default;

LHJointsProtocol::~LHJointsProtocol()
{
    // The world must not keep a pointer to a dead listener. The joint itself has to be released
    // earlier, by the derived destructor: by now the cast to the node protocol fails, so a world
    // being torn down could not be recognised.
    if (world_) LHBox2dWorld::removeJointOwner(world_, this);
}

void LHJointsProtocol::loadJointInfoFromDictionary(LHDictionary record)
{
    // A joint held here is only forgotten, not destroyed, so loading belongs before any joint is
    // made.
    joint_ = nullptr;
    nodeA_.reset();
    nodeB_.reset();
    if (record.hasKey(LHJointKey::kRelativePosA))
        relativePosA_ = record.pointForKey(LHJointKey::kRelativePosA);
    if (record.hasKey(LHJointKey::kRelativePosB))
        relativePosB_ = record.pointForKey(LHJointKey::kRelativePosB);
    const std::string name = record.stringForKey(LHKey::kName);
    if (record.hasKey(LHJointKey::kSpriteAUUID))
        nodeAUuid_ = record.stringForKey(LHJointKey::kSpriteAUUID);
    else
        eng::log(LHJointMessages::kNotConnected, name.c_str());
    if (record.hasKey(LHJointKey::kSpriteBUUID))
        nodeBUuid_ = record.stringForKey(LHJointKey::kSpriteBUUID);
    else
        eng::log(LHJointMessages::kNotConnected, name.c_str());
    collideConnected_ = record.boolForKey(LHJointKey::kCollideConnected);
}

void LHJointsProtocol::findConnectedNodes()
{
    if (nodeAUuid_.empty() || nodeBUuid_.empty()) return;
    eng::Node* self = jointNode();
    if (!self) return;
    // Noted even when the search fails, so the retry at each drawing pass is skipped until the
    // graph or the ids change.
    searchedAtGraph_ = eng::Node::graphRevision();
    searchedAtIds_ = LHUuidRegistry::revision();
    // An id that no node carries is not searched for: the answer is known.
    const auto find = [](LHNodeProtocol* root, const std::string& uuid) {
        return LHUuidRegistry::isCarried(uuid) ? root->getChildNodeWithUUID(uuid) : nullptr;
    };
    if (LHNodeProtocol* parent = LHNodeProtocol::LHGetNodeProtocol(self->getParent())) {
        nodeA_.reset(find(parent, nodeAUuid_));
        nodeB_.reset(find(parent, nodeBUuid_));
    }
    LHScene* scene = LHScene::sceneOf(self);
    if (!scene) return;
    // The scene is searched only for a node still missing, so a match below the parent wins.
    if (!nodeA_.get()) nodeA_.reset(find(scene, nodeAUuid_));
    if (!nodeB_.get()) nodeB_.reset(find(scene, nodeBUuid_));
}

bool LHJointsProtocol::searchMayFindConnectedNodes() const
{
    if (!LHUuidRegistry::isCarried(nodeAUuid_) || !LHUuidRegistry::isCarried(nodeBUuid_)) return false;
    return searchedAtGraph_ != eng::Node::graphRevision() || searchedAtIds_ != LHUuidRegistry::revision();
}

eng::Vec2 LHJointsProtocol::localAnchor(eng::Node* node, eng::Vec2 relative)
{
    if (!node) return {};
    // The record's y points down, hence the minus: (10, 20) on a node scaled by 2 gives (20, -40).
    return eng::Vec2(relative.x * node->getScaleX(), -relative.y * node->getScaleY());
}

eng::Vec2 LHJointsProtocol::getLocalAnchorA() const
{
    return localAnchor(getNodeA(), relativePosA_);
}

eng::Vec2 LHJointsProtocol::getLocalAnchorB() const
{
    return localAnchor(getNodeB(), relativePosB_);
}

eng::Vec2 LHJointsProtocol::anchorInJointNode(eng::Node* node, eng::Vec2 relative) const
{
    eng::Node* self = jointNode();
    if (!node || !self) return {};
    return self->convertToNodeSpaceAR(node->convertToWorldSpaceAR(localAnchor(node, relative)));
}

eng::Vec2 LHJointsProtocol::getAnchorA() const
{
    return anchorInJointNode(getNodeA(), relativePosA_);
}

eng::Vec2 LHJointsProtocol::getAnchorB() const
{
    return anchorInJointNode(getNodeB(), relativePosB_);
}

void LHJointsProtocol::setJoint(b2Joint* joint)
{
    joint_ = joint;
    if (!joint) return;
    LHBox2dUserData::setNode(joint, jointNode());
    // Box2D frees a joint together with either of its bodies; without this registration joint_
    // would then point to freed memory.
    listenToWorld(LHBox2dJoints::worldOf(joint));
}

void LHJointsProtocol::listenToWorld(b2World* world)
{
    if (!world || world == world_) return;
    // Only one world is remembered for unregistering, so the old one must be left before the new
    // one is stored.
    if (world_) LHBox2dWorld::removeJointOwner(world_, this);
    world_ = world;
    LHBox2dWorld::addJointOwner(world_, this);
}

void LHJointsProtocol::removeJoint()
{
    if (!joint_) return;
    b2Joint* joint = joint_;
    // Cleared before the destruction, so a notice arriving during it no longer matches a joint
    // held here.
    joint_ = nullptr;
    LHBox2dWorld::destroyJoint(joint);
}

void LHJointsProtocol::shouldRemoveJoint()
{
    if (!joint_) return;
    if (!worldIsGoing()) {
        removeJoint();
        return;
    }
    // Freed with the world in one piece; until then it must not name this node.
    LHBox2dUserData::setNode(joint_, nullptr);
    joint_ = nullptr;
}

void LHJointsProtocol::jointDestroyedByWorld(b2Joint* joint)
{
    // The notice may concern another node's joint, so only a matching pointer is dropped.
    if (joint == joint_) joint_ = nullptr;
}

void LHJointsProtocol::worldDestroyed()
{
    joint_ = nullptr;
    // Clearing this keeps the destructor from unregistering at a world that no longer exists.
    world_ = nullptr;
}

eng::Node* LHJointsProtocol::jointNode() const
{
    // A cast across to a sibling base, which gives null if the complete object is not an engine
    // node.
    return dynamic_cast<eng::Node*>(const_cast<LHJointsProtocol*>(this));
}

bool LHJointsProtocol::worldIsGoing() const
{
    const auto* protocol = dynamic_cast<const LHNodeProtocol*>(this);
    return protocol && protocol->isB2WorldDirty();
}
