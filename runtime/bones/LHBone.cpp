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
    visitActiveAnimation();
    eng::Node::visit(renderer, parentTransform, parentDirty);
}

bool LHBone::isRoot() const
{
    return !isLHBone(getParent());
}

LHBone* LHBone::getRootBone()
{
    return isRoot() ? this : static_cast<LHBone*>(getParent())->getRootBone();
}

LHBoneNodes* LHBone::getRootBoneNodes()
{
    LHBone* root = getRootBone();
    if (root != this) return root->getRootBoneNodes();
    if (!containerFound_ || containerRevision_ != eng::Node::graphRevision()) {
        const std::vector<LHBoneNodes*> containers = getChildrenOfType<LHBoneNodes>();
        container_ = containers.empty() ? nullptr : containers.front();
        containerRevision_ = eng::Node::graphRevision();
        containerFound_ = true;
    }
    return container_;
}

void LHBone::transformConnectedSprites()
{
    eng::Node* parent = getParent();
    if (!connectionsLoaded_ || !parent) return;
    const float worldAngle = LHNodeTransform::convertToWorldAngle(parent, getRotation());
    const eng::Vec2 worldPosition = parent->convertToWorldSpace(getPosition());
    for (const eng::RefPtr<LHBoneConnection>& connection : connections_) {
        eng::Node* node = connection->getConnectedNode();
        if (!node || !node->getParent()) continue;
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
        const eng::Vec2 world = convertToWorldSpace(connection->positionDelta());
        node->setPosition(node->getParent()->convertToNodeSpace(world));
    }
    // Retained: a connected node's setter may run code that changes the tree.
    const eng::RetainedSnapshot<eng::Node> children(getChildren());
    for (eng::Node* child : children) {
        if (LHBone* bone = dynamic_cast<LHBone*>(child); bone && child->getParent() == this)
            bone->transformConnectedSprites();
    }
}
