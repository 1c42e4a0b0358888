/*
 * Loads a bone and keeps the nodes connected to it in place as it moves. Each position or rotation
 * change runs one recursive pass: the bone's connections are placed first, then the bones directly
 * below repeat this for theirs. A pass that finds nothing to move records the graph revision, and
 * later passes are skipped until that revision changes. Lookups of the root bone and its container
 * are cached too.
 */
#include "runtime/bones/LHBone.h"

#include "engine/core/Ref.h"
#include "engine/core/RetainedSnapshot.h"
#include "runtime/animation/LHAnimationRecordKeys.h"
#include "runtime/bones/LHBoneConnection.h"
#include "runtime/bones/LHBoneNodes.h"
#include "runtime/data/LHArray.h"
#include "runtime/util/LHNodeTransform.h"

LHBone* LHBone::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHBone>([&](LHBone* b) { return b->initWithDictionary(record, parent); });
}

bool LHBone::isLHBone(eng::Node* node)
{
    return dynamic_cast<LHBone*>(node) != nullptr;
}

LHBone::LHBone() = default;
LHBone::~LHBone() = default;

bool LHBone::initWithDictionary(LHDictionary record, eng::Node* parent)
{
    if (!eng::Node::init()) return false;
    loadGenericInfoFromDictionary(record);
    if (parent) parent->addChild(this);
    loadTransformationInfoFromDictionary(record);
    loadChildrenFromDictionary(record);
    createAnimationsFromDictionary(record);
    maxAngle_ = record.floatForKey(LHKey::kMaxAngle);
    minAngle_ = record.floatForKey(LHKey::kMinAngle);
    rigid_ = record.boolForKey(LHKey::kRigid);
    const LHArray connections = record.arrayForKey(LHKey::kConnections);
    for (std::size_t i = 0; i < connections.count(); ++i) {
        const LHDictionary entry = connections.dictAtIndex(i);
        if (!entry) continue;
        if (LHBoneConnection* connection = LHBoneConnection::createWithDictionary(entry, this))
            connections_.emplace_back(connection);
    }
    // Set last: until then placeConnectedNodes returns at once, so setters called during loading
    // have no effect on connected nodes.
    connectionsLoaded_ = true;
    return true;
}

void LHBone::setPosition(const eng::Vec2& position)
{
    eng::Node::setPosition(position);
    transformConnectedSprites();
}

void LHBone::setRotation(float degreesCW)
{
    eng::Node::setRotation(degreesCW);
    transformConnectedSprites();
}

void LHBone::visit(eng::Renderer* renderer, const eng::Mat4& parentTransform, bool parentDirty)
{
    // The animation advances first, so the pose it sets is the one drawn in this same visit.
    visitActiveAnimation();
    eng::Node::visit(renderer, parentTransform, parentDirty);
}

bool LHBone::isRoot() const
{
    return !isLHBone(getParent());
}

LHBone* LHBone::getRootBone()
{
    // The cast holds because a bone that is not root has a bone as its parent. Each ancestor
    // caches its own answer on the way up.
    return root_.get([this] { return isRoot() ? this : static_cast<LHBone*>(getParent())->getRootBone(); });
}

LHBoneNodes* LHBone::getRootBoneNodes()
{
    LHBone* root = getRootBone();
    if (root != this) return root->getRootBoneNodes();
    return container_.get([this] {
        const std::vector<LHBoneNodes*> containers = getChildrenOfType<LHBoneNodes>();
        return containers.empty() ? nullptr : containers.front();
    });
}

bool LHBone::movesNothing() const
{
    return stillSince_ == eng::Node::graphRevision();
}

void LHBone::transformConnectedSprites()
{
    placeConnectedNodes();
}

bool LHBone::placeConnectedNodes()
{
    eng::Node* parent = getParent();
    // False means "not known to be still", which keeps the bone above from marking itself still
    // over a bone that was not placed.
    if (!connectionsLoaded_ || !parent) return false;
    // A connection that found nothing finds nothing again until the graph changes.
    if (movesNothing()) return true;
    // Taken before any setter runs, so a change to the graph during the pass can be noticed at the
    // end.
    const std::uint64_t revision = eng::Node::graphRevision();
    bool moved = false;
    // Measured at the first connected node: a bone whose connections found nothing needs none.
    bool measured = false;
    float worldAngle = 0.0f;
    eng::Vec2 worldPosition;
    for (const eng::RefPtr<LHBoneConnection>& connection : connections_) {
        eng::Node* node = connection->getConnectedNode();
        if (!node) continue;
        // Counted even if the node has no parent and is skipped below: it was found, so this bone
        // must not be marked still.
        moved = true;
        if (!node->getParent()) continue;
        if (!measured) {
            worldAngle = LHNodeTransform::convertToWorldAngle(parent, getRotation());
            worldPosition = parent->convertToWorldSpace(getPosition());
            measured = true;
        }
        // The bone's world angle is turned into the node's parent's space, as the node may hang
        // anywhere in the tree. If that gives 30 and the connection's delta is 15, the node is set
        // to 45.
        const float angle =
            LHNodeTransform::convertToNodeAngle(node->getParent(), worldAngle) + connection->angleDelta();
        const eng::Size size = node->getContentSize();
        // A node without area has no unit point to turn about: it turns about its own anchor.
        if (size.width != 0.0f && size.height != 0.0f) {
            const eng::Vec2 anchor = node->getAnchorPoint();
            node->setAnchorPoint(LHNodeTransform::unitForGlobalPosition(node, worldPosition));
            node->setRotation(angle);
            node->setAnchorPoint(anchor);
        } else {
            node->setRotation(angle);
        }
        // The delta is a point in the bone's own space, so it turns with the bone; it goes through
        // world space to reach the node's parent's space.
        const eng::Vec2 world = convertToWorldSpace(connection->positionDelta());
        node->setPosition(node->getParent()->convertToNodeSpace(world));
    }
    // Retained: a connected node's setter may run code that changes the tree.
    const eng::RetainedSnapshot<eng::Node> children(getChildren());
    for (eng::Node* child : children) {
        LHBone* bone = dynamic_cast<LHBone*>(child);
        // A child that a setter moved elsewhere during the loop is skipped. The recursive call
        // does not depend on moved, so one moving branch never stops its siblings from being
        // placed.
        if (bone && child->getParent() == this && !bone->placeConnectedNodes()) moved = true;
    }
    // Stillness is recorded only if the graph stayed the same throughout; otherwise the result may
    // already be out of date and the next pass must look again.
    if (!moved && eng::Node::graphRevision() == revision) stillSince_ = revision;
    return !moved;
}
