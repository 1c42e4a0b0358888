/*
 * Gives scene nodes their shared behaviour: identity, tags, searches and loading from records. An
 * initialiser loads the generic info, attaches the node, and then loads the transformation, whose
 * position depends on the parent, and the children. A child record goes through
 * createLHNodeWithDictionary(), whose creator runs the same steps one level down, so the tree
 * grows by recursion. Searches walk only through nodes that carry this protocol, and a search by
 * id first tries the registry, which setUuid() and the destructor keep in step.
 */
#include "runtime/nodes/LHNodeProtocol.h"

#include "engine/core/Log.h"
#include "engine/data/PlistDict.h"
#include "runtime/data/LHTextForms.h"
#include "runtime/nodes/LHAsset.h"
#include "runtime/nodes/LHNodeFactory.h"
#include "runtime/nodes/LHNodeRecordKeys.h"
#include "runtime/nodes/LHUserCustomPropertiesManager.h"
#include "runtime/nodes/LHUserPropertyProtocol.h"
#include "runtime/nodes/LHUuidRegistry.h"
#include "runtime/scene/LHDevice.h"
#include "runtime/scene/LHScene.h"
#include "runtime/util/LHMessages.h"

#include <algorithm>

namespace {

// Depth first over the protocol-carrying children of `parent`: the first non-null answer of
// `visit(child, protocol)`, which looks at the child and, through the protocol, below it.
template <class Visit> eng::Node* firstFromChildren(LHNodeProtocol* parent, Visit visit)
{
    // A child without the protocol hides its whole subtree from the search, even where nodes below
    // it carry the protocol.
    eng::Node* node = LHNodeProtocol::LHGetNode(parent);
    if (!node) return nullptr;
    for (eng::Node* child : node->getChildren()) {
        LHNodeProtocol* p = LHNodeProtocol::LHGetNodeProtocol(child);
        if (!p) continue;
        if (eng::Node* found = visit(child, p)) return found;
    }
    return nullptr;
}

// A search by id answers from the registry unless more carriers than this share the id: then
// walking the tree is no dearer than testing each of them.
constexpr std::size_t kMostCarriersTested = 16;

// True when `node` stands below `root` through protocol-carrying nodes only, as the searches walk.
bool standsBelow(const eng::Node* node, const eng::Node* root)
{
    // The walk begins at the parent, so a node does not count as standing below itself.
    for (eng::Node* up = node ? node->getParent() : nullptr; up; up = up->getParent()) {
        if (up == root) return true;
        if (!LHNodeProtocol::LHGetNodeProtocol(up)) return false;
    }
    return false;
}

// Joint and rope nodes wait for the second loading pass.
bool isJointKind(const LHNodeProtocol* p)
{
    // Asked for nodes from subclass creators, which come without a table row to tell their loading
    // pass.
    return p && (p->isRopeJointNode() || p->isRevoluteJointNode() || p->isDistanceJointNode() ||
                 p->isLHWeldJointNode() || p->isPrismaticJointNode() || p->isWheelJointNode() ||
                 p->isPulleyJointNode() || p->isGearJointNode());
}

// The scene and its own layers (the first of each kind) place their children in
// design-resolution points plus the design offset; a second layer of a kind is a nested node.
bool isTopLevelParent(eng::Node* parent, LHScene* scene)
{
    const LHNodeProtocol* p = LHNodeProtocol::LHGetNodeProtocol(parent);
    // Without a scene no parent is top level, and its children are placed from its centre.
    if (!p || !scene) return false;
    // The kind first, so that scenes without some layer are not searched for it at every node.
    return parent == scene || (p->isGameWorldNode() && parent == scene->getGameWorldNode()) ||
           (p->isUINode() && parent == scene->getUINode()) ||
           (p->isBackUINode() && parent == scene->getBackUINode());
}

} // namespace

LHNodeProtocol::LHNodeProtocol() = default;

LHNodeProtocol::~LHNodeProtocol()
{
    // The registry hands out plain pointers, so an entry left behind would lead a later search to
    // a destroyed node.
    LHUuidRegistry::remove(uuid_, this);
}

std::string LHNodeProtocol::getUuid() const
{
    return uuid_;
}

void LHNodeProtocol::setUuid(const std::string& uuid)
{
    // Must come before the assignment: the removal goes by the old id, which is lost afterwards.
    LHUuidRegistry::remove(uuid_, this);
    uuid_ = uuid;
    LHUuidRegistry::add(uuid_, this);
}

std::vector<std::string> LHNodeProtocol::getTags() const
{
    return tags_;
}

void LHNodeProtocol::setTags(LHArray tags)
{
    tags_.clear();
    for (std::size_t i = 0; i < tags.count(); ++i)
        tags_.push_back(tags.stringAtIndex(i));
}

bool LHNodeProtocol::containsTag(const std::string& tag) const
{
    return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

LHUserPropertyProtocol* LHNodeProtocol::getUserProperty() const
{
    return userProperty_.get();
}

bool LHNodeProtocol::lateLoading()
{
    return true;
}

eng::Node* LHNodeProtocol::getChildNodeWithName(const std::string& name)
{
    // Tests a child before its descendants, and these before the next sibling, so a match deep
    // inside the first child beats a direct second child.
    return firstFromChildren(this, [&name](eng::Node* child, LHNodeProtocol* p) {
        return child->getName() == name ? child : p->getChildNodeWithName(name);
    });
}

eng::Node* LHNodeProtocol::getChildNodeWithUUID(const std::string& uuid)
{
    eng::Node* only = nullptr;
    // True means that the registry has settled the answer, which may be null.
    if (carrierBelow(uuid, only)) return only;
    // Several carriers below: the first in the walk's order wins.
    return firstFromChildren(this, [&uuid](eng::Node* child, LHNodeProtocol* p) {
        return p->getUuid() == uuid ? child : p->getChildNodeWithUUID(uuid);
    });
}

// There are three outcomes: true with null when nobody below has the id, true with a node when
// exactly one has it, and false when the tree must be walked. After false, `found` may hold the
// first of several carriers and is not an answer.
bool LHNodeProtocol::carrierBelow(const std::string& uuid, eng::Node*& found)
{
    found = nullptr;
    // An empty id is nobody's entry, yet a node without an id matches it.
    if (uuid.empty()) return false;
    const std::vector<LHNodeProtocol*>* carriers = LHUuidRegistry::carriers(uuid);
    if (!carriers) return true;
    if (carriers->size() > kMostCarriersTested) return false;
    const eng::Node* root = ownNode();
    for (LHNodeProtocol* carrier : *carriers) {
        eng::Node* node = carrier->ownNode();
        // Carriers in other branches are passed over; only a second one below this node makes the
        // walk's order matter.
        if (!standsBelow(node, root)) continue;
        if (found) return false;
        found = node;
    }
    return true;
}

// Collects matches with each child ahead of its own descendants. For a node tagged only a, the
// request {a, b} matches with `any` and fails without it. An empty request matches nothing, though
// all_of alone would accept every node.
std::vector<eng::Node*> LHNodeProtocol::getChildrenWithTags(const std::vector<std::string>& tags, bool any)
{
    std::vector<eng::Node*> found;
    eng::Node* node = ownNode();
    if (!node) return found;
    for (eng::Node* child : node->getChildren()) {
        LHNodeProtocol* p = LHGetNodeProtocol(child);
        if (!p) continue;
        const auto has = [p](const std::string& tag) { return p->containsTag(tag); };
        // Set inclusion rather than counting pairs, so duplicate tags cannot stand in for missing ones.
        const bool matches = !tags.empty() && (any ? std::any_of(tags.begin(), tags.end(), has)
                                                   : std::all_of(tags.begin(), tags.end(), has));
        if (matches) found.push_back(child);
        const std::vector<eng::Node*> deeper = p->getChildrenWithTags(tags, any);
        found.insert(found.end(), deeper.begin(), deeper.end());
    }
    return found;
}

eng::Node* LHNodeProtocol::LHGetNode(LHNodeProtocol* p)
{
    return dynamic_cast<eng::Node*>(p);
}

LHNodeProtocol* LHNodeProtocol::LHGetNodeProtocol(eng::Node* n)
{
    return dynamic_cast<LHNodeProtocol*>(n);
}

// Only a successful cast is kept, which spares later calls the dynamic_cast.
eng::Node* LHNodeProtocol::ownNode()
{
    if (!node_) node_ = LHGetNode(this);
    return node_;
}

// Marks this node and then its subtree; the descent stops at children without the protocol.
void LHNodeProtocol::markAsB2WorldDirty()
{
    b2WorldDirty_ = true;
    eng::Node* node = ownNode();
    if (!node) return;
    for (eng::Node* child : node->getChildren()) {
        if (LHNodeProtocol* p = LHGetNodeProtocol(child)) p->markAsB2WorldDirty();
    }
}

void LHNodeProtocol::loadUserPropertyWithDictionary(LHDictionary record)
{
    eng::Node* node = ownNode();
    const LHDictionary info = record.dictForKey(LHKey::kUserPropertyInfo);
    if (!node || !info) return;
    std::unique_ptr<LHUserPropertyProtocol> property =
        LHUserCustomPropertiesManager::customClassInstanceWithName(
            record.stringForKey(LHKey::kUserPropertyName), node);
    // An earlier property stays in place when no instance can be made, and is replaced only after
    // the new one has been filled.
    if (!property) return;
    property->setPropertiesFromDictionary(info);
    userProperty_ = std::move(property);
}

void LHNodeProtocol::loadChildrenFromDictionary(LHDictionary record)
{
    eng::Node* node = ownNode();
    const LHArray children = record.arrayForKey(LHKey::kChildren);
    if (!node || !children) return;
    // The answers are ignored, since the created nodes attach themselves; a null one does not stop
    // the rest.
    for (std::size_t i = 0; i < children.count(); ++i)
        createLHNodeWithDictionary(children.dictAtIndex(i), node);
}

// A key missing from the record leaves the node's present value, except for the id and the tags,
// which are replaced in any case. Anchor and position are left to
// loadTransformationInfoFromDictionary().
void LHNodeProtocol::loadGenericInfoFromDictionary(LHDictionary record)
{
    eng::Node* node = ownNode();
    if (!node) return;
    if (record.hasKey(LHKey::kName)) node->setName(record.stringForKey(LHKey::kName));
    setUuid(record.stringForKey(LHKey::kUuid));
    setTags(record.arrayForKey(LHKey::kTags));
    loadUserPropertyWithDictionary(record);
    if (record.hasKey(LHKey::kSize)) node->setContentSize(record.sizeForKey(LHKey::kSize));
    if (record.hasKey(LHKey::kColorOverlay)) node->setColor(record.colorForKey(LHKey::kColorOverlay));
    if (record.hasKey(LHKey::kAlpha))
        node->setOpacity(LHTextForms::lowByte(record.floatForKey(LHKey::kAlpha)));
    if (record.hasKey(LHKey::kRotation)) node->setRotation(record.floatForKey(LHKey::kRotation));
    if (record.hasKey(LHKey::kZOrder)) node->setLocalZOrder(record.intForKey(LHKey::kZOrder));
    if (record.hasKey(LHKey::kScale)) {
        const eng::Vec2 scale = record.pointForKey(LHKey::kScale);
        node->setScaleX(scale.x);
        node->setScaleY(scale.y);
    }
}

void LHNodeProtocol::loadTransformationInfoFromDictionary(LHDictionary record)
{
    eng::Node* node = ownNode();
    if (!node) return;
    if (record.hasKey(LHKey::kAnchor)) {
        // The record measures the anchor from the top and the engine from the bottom: a y of 0.25
        // becomes 0.75.
        const eng::Vec2 anchor = record.pointForKey(LHKey::kAnchor);
        node->setAnchorPoint(eng::Vec2(anchor.x, 1.0f - anchor.y));
    }
    // The general position is the gate: without it the device positions are not read either. With
    // it, a non-empty text for the current frame size takes its place.
    if (!record.hasKey(LHKey::kGeneralPosition)) return;
    eng::Vec2 position = positionForNode(node, record.pointForKey(LHKey::kGeneralPosition));
    if (const LHDictionary devicePositions = record.dictForKey(LHKey::kDevicePositions)) {
        const std::string text = LHDevice::devicePosition(devicePositions, LHDevice::currentFrameSize());
        if (!text.empty()) position = positionForNode(node, LHTextForms::point(text));
    }
    node->setPosition(position);
}

eng::Vec2 LHNodeProtocol::positionForNode(eng::Node* node, eng::Vec2 unitPosition)
{
    if (!node) return {};
    // Outside a scene there is no design resolution: it counts as zero, like the offset.
    LHScene* scene = LHScene::sceneOf(node);
    const eng::Size design = scene ? scene->getDesignResolutionSize() : eng::Size();
    const eng::Vec2 offset = scene ? scene->getDesignOffset() : eng::Vec2();
    eng::Node* parent = node->getParent();
    // With a 480 x 320 design, offset (10, 0) and unit position (0.5, 0.25) the result is (250,
    // 240), y being turned to grow upwards. A node without a parent is placed the same way.
    if (!parent || isTopLevelParent(parent, scene)) {
        return {design.width * unitPosition.x + offset.x,
                design.height - design.height * unitPosition.y + offset.y};
    }
    // Elsewhere the unit position is a distance from the parent's centre, still scaled by the
    // design size. For a 100 x 60 parent and a 480 x 320 design, (0.1, 0.25) gives x = 48 + 50 =
    // 98 and y = 60 - 80 - 30 = -50.
    const eng::Size p = parent->getContentSize();
    const double x = static_cast<double>(design.width * unitPosition.x) + static_cast<double>(p.width * 0.5f);
    const double y =
        static_cast<double>(p.height - design.height * unitPosition.y) - static_cast<double>(p.height * 0.5f);
    return {static_cast<float>(x), static_cast<float>(y)};
}

eng::Node* LHNodeProtocol::createLHNodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    const std::string nodeType = record.stringForKey(LHKey::kNodeType);
    LHScene* scene = LHScene::sceneOf(parent);
    // Inside an asset the scene is asked before each node. A refusal drops the whole subtree,
    // since children are loaded only by the node that is now not made.
    if (scene && LHAsset::isWithinAsset(parent) && !scene->takeAssetNode()) return nullptr;

    const std::string subclassType = record.stringForKey(LHKey::kSubclassNodeType);
    if (!subclassType.empty() && scene) {
        // A subclass creator's answer is final, null included; only a missing creator falls
        // through to the table. A joint made here is returned as well as queued, unlike one from a
        // late row.
        if (LHNodeCreator creator = scene->createNodeObjectForSubclassWithName(subclassType, nodeType)) {
            eng::Node* node = creator(record, parent);
            if (node && isJointKind(LHGetNodeProtocol(node))) scene->addLateLoadingNode(node);
            return node;
        }
        eng::print(LHMessages::kMissingSubclassCreator, subclassType.c_str(), nodeType.c_str());
    }

    const LHNodeFactory::Row* row = LHNodeFactory::instance().find(nodeType);
    if (!row) {
        eng::print(LHMessages::kUnknownNodeType, nodeType.c_str());
        return nullptr;
    }
    if (row->loading == LHLoading::Immediate) return row->creator(record, parent);
    // Joints and ropes stay in the tree but are answered as null; the scene finishes them later.
    if (scene) {
        // Without a scene there is nobody to run the second pass, so the node is not even created;
        // a creator that fails leaves nothing to queue.
        if (eng::Node* node = row->creator(record, parent)) scene->addLateLoadingNode(node);
    }
    return nullptr;
}
