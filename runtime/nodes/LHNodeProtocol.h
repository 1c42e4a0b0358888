#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "runtime/data/LHArray.h"
#include "runtime/data/LHDictionary.h"

#include <memory>
#include <string>
#include <vector>

class LHUserPropertyProtocol;

// The mix-in of the scene and of every node kind built from a scene file: unique id, tags,
// user property, kind queries, the searches over the node's descendants and the loaders of
// the keys every node record shares. Always the second base, after an engine node class.
// A node's name is its engine node's name.
class LHNodeProtocol {
public:
    LHNodeProtocol();
    virtual ~LHNodeProtocol();
    LHNodeProtocol(const LHNodeProtocol&) = delete;
    LHNodeProtocol& operator=(const LHNodeProtocol&) = delete;

    virtual std::string getUuid() const;
    virtual void setUuid(const std::string& uuid);
    virtual std::vector<std::string> getTags() const;
    // Replaces the tags with the texts of `tags`, in order; a null array leaves none.
    virtual void setTags(LHArray tags);
    virtual bool containsTag(const std::string& tag) const;
    // Null: this program creates no user properties.
    virtual LHUserPropertyProtocol* getUserProperty() const;
    // Second loading pass, run after the whole tree exists for the queued joint and rope nodes.
    virtual bool lateLoading();

    // Depth first, pre-order, over the children in their current order; children without the
    // protocol are skipped with their subtrees; the node itself is not compared. Null when none.
    virtual eng::Node* getChildNodeWithName(const std::string& name);
    virtual eng::Node* getChildNodeWithUUID(const std::string& uuid);
    // Pre-order. `any`: children with at least one of `tags`; otherwise children holding every
    // one of them. An empty `tags` matches nothing.
    virtual std::vector<eng::Node*> getChildrenWithTags(const std::vector<std::string>& tags, bool any);

    // Kind queries; each node kind answers its own with true.
    virtual bool isScene() const { return false; }
    virtual bool isBackUINode() const { return false; }
    virtual bool isGameWorldNode() const { return false; }
    virtual bool isUINode() const { return false; }
    virtual bool isSprite() const { return false; }
    virtual bool isAsset() const { return false; }
    virtual bool isBone() const { return false; }
    virtual bool isBoneNodes() const { return false; }
    virtual bool isNode() const { return false; }
    virtual bool isBezier() const { return false; }
    virtual bool isShape() const { return false; }
    virtual bool isJoint() const { return false; }
    virtual bool isCamera() const { return false; }
    virtual bool isParallax() const { return false; }
    virtual bool isParallaxLayer() const { return false; }
    virtual bool isRopeJointNode() const { return false; }
    virtual bool isRevoluteJointNode() const { return false; }
    virtual bool isDistanceJointNode() const { return false; }
    virtual bool isLHWeldJointNode() const { return false; }
    virtual bool isPrismaticJointNode() const { return false; }
    virtual bool isWheelJointNode() const { return false; }
    virtual bool isPulleyJointNode() const { return false; }
    virtual bool isGearJointNode() const { return false; }
    virtual bool isWater() const { return false; }
    virtual bool isGravityArea() const { return false; }

    // The engine node that carries `p`; null for null.
    static eng::Node* LHGetNode(LHNodeProtocol* p);
    // The protocol of `n`; null when `n` is null or does not carry it.
    static LHNodeProtocol* LHGetNodeProtocol(eng::Node* n);

    // True once the physics world holding this node's body is being torn down.
    bool isB2WorldDirty() const { return b2WorldDirty_; }
    // Marks this node and every protocol-carrying descendant.
    void markAsB2WorldDirty();

    // Every descendant that is a K, pre-order; children without the protocol are tested
    // themselves but not descended into.
    template <class K> std::vector<K*> getChildrenOfType();

    // Node-record loaders shared by every kind (they act on this protocol's engine node).
    void loadUserPropertyWithDictionary(LHDictionary record);
    // Builds the record's "children" under this node, in order, through the node factory.
    void loadChildrenFromDictionary(LHDictionary record);
    // name, uuid, tags, user property, size, colour, alpha, rotation, z-order, scale.
    void loadGenericInfoFromDictionary(LHDictionary record);
    // Anchor and position; must run once the node is attached (the position needs the parent).
    void loadTransformationInfoFromDictionary(LHDictionary record);

    // A unit position (fractions of the design resolution, y from the top) to points in the
    // node's parent. Without a scene the design resolution and offset count as zero.
    static eng::Vec2 positionForNode(eng::Node* node, eng::Vec2 unitPosition);
    // The node factory: builds the node that `record` describes under `parent` (which the new
    // node attaches itself to). Null for unknown types, failed initialisers and queued joints.
    static eng::Node* createLHNodeWithDictionary(LHDictionary record, eng::Node* parent);

protected:
    // A node kind that knows its engine node at construction names it, sparing the cast.
    void setOwnNode(eng::Node* node) { node_ = node; }

private:
    // The engine node this protocol is part of (LHGetNode(this)), found once: it stays the same
    // while the protocol lives.
    eng::Node* ownNode();

    template <class K> void collectChildrenOfType(std::vector<K*>& out);
    // True when the id registry answers the search for `uuid` below this node: `found` is then its
    // one carrier there, or null for none. False when the tree must be walked (several carriers).
    bool carrierBelow(const std::string& uuid, eng::Node*& found);

    eng::Node* node_ = nullptr;
    std::string uuid_;
    std::vector<std::string> tags_;
    std::unique_ptr<LHUserPropertyProtocol> userProperty_;
    bool b2WorldDirty_ = false;
};

template <class K> std::vector<K*> LHNodeProtocol::getChildrenOfType()
{
    std::vector<K*> found;
    collectChildrenOfType(found);
    return found;
}

template <class K> void LHNodeProtocol::collectChildrenOfType(std::vector<K*>& out)
{
    eng::Node* node = ownNode();
    if (!node) return;
    for (eng::Node* child : node->getChildren()) {
        if (K* match = dynamic_cast<K*>(child)) out.push_back(match);
        if (LHNodeProtocol* p = LHGetNodeProtocol(child)) p->collectChildrenOfType(out);
    }
}
