#pragma once

#include "engine/core/Geometry.h"
#include "runtime/box2d/LHBox2dDestructionListener.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/nodes/LHNodeHandle.h"

#include <cstdint>
#include <string>

class b2Joint;
class b2World;
namespace eng {
class Node;
}

// The mix-in of the joint and rope nodes: the keys every joint record shares, the two joined
// nodes found by unique id once the tree exists, the anchors on them, and the one Box2D joint
// the node owns. Always the third base, after an engine node class and LHNodeProtocol.
// The joint is destroyed through its bodies' world when the node goes, unless that world is
// being torn down; a joint Box2D freed with a body (or a world that went) is only forgotten.
class LHJointsProtocol : public LHBox2dDestructionListener::JointOwner {
public:
    LHJointsProtocol();
    ~LHJointsProtocol() override;
    LHJointsProtocol(const LHJointsProtocol&) = delete;
    LHJointsProtocol& operator=(const LHJointsProtocol&) = delete;

    // "relativePosA/B", "spriteAUUID/BUUID" (a missing id is warned about), "collideConnected".
    void loadJointInfoFromDictionary(LHDictionary record);
    // Nodes A and B by id: below the joint node's parent first, then anywhere in its scene.
    void findConnectedNodes();
    // False while no live node carries the id of node A or of node B, or while neither the node
    // graph nor the nodes' ids have changed since the last search: a search then cannot complete
    // the pair. (An id may be carried by a node no search can reach, such as the scene itself.)
    bool searchMayFindConnectedNodes() const;
    // The found nodes; null until found and once they have left the scene.
    eng::Node* getNodeA() const { return nodeA_.get(); }
    eng::Node* getNodeB() const { return nodeB_.get(); }
    // The relative position in the node's own frame, scaled by the node's scale, y up; points.
    eng::Vec2 getLocalAnchorA() const;
    eng::Vec2 getLocalAnchorB() const;
    // The local anchor taken through the node's transform (which scales it a second time, as the
    // editor's files expect) into the joint node's anchor-relative space.
    eng::Vec2 getAnchorA() const;
    eng::Vec2 getAnchorB() const;
    bool getCollideConnected() const { return collideConnected_; }
    const std::string& getNodeAUuid() const { return nodeAUuid_; }
    const std::string& getNodeBUuid() const { return nodeBUuid_; }

    b2Joint* getJoint() const { return joint_; }
    // Stores the joint, makes the joint node its user data and listens to its world.
    void setJoint(b2Joint* joint);
    // Destroys the joint (gear joints over it first).
    void removeJoint();
    // Destroys the joint unless the world is being torn down, where it is only let go.
    void shouldRemoveJoint();

    void jointDestroyedByWorld(b2Joint* joint) override;
    void worldDestroyed() override;

protected:
    // The engine node and protocol this mix-in is part of.
    eng::Node* jointNode() const;
    bool worldIsGoing() const;
    // Hears of `world`'s joints going and of its end (once per world).
    void listenToWorld(b2World* world);

private:
    static eng::Vec2 localAnchor(eng::Node* node, eng::Vec2 relative);
    eng::Vec2 anchorInJointNode(eng::Node* node, eng::Vec2 relative) const;

    b2Joint* joint_ = nullptr;
    b2World* world_ = nullptr;
    std::string nodeAUuid_;
    std::string nodeBUuid_;
    eng::Vec2 relativePosA_;
    eng::Vec2 relativePosB_;
    LHNodeHandle nodeA_;
    LHNodeHandle nodeB_;
    // The graph's and the ids' revisions at the latest search; 0 before any.
    std::uint64_t searchedAtGraph_ = 0;
    std::uint64_t searchedAtIds_ = 0;
    bool collideConnected_ = false;
};
