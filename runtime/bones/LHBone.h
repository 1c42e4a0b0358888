#pragma once

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/TreeLookup.h"
#include "runtime/animation/LHNodeAnimationProtocol.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/nodes/LHNodeProtocol.h"

#include <cstdint>
#include <vector>

class LHBoneConnection;
class LHBoneNodes;

// One bone of a skeleton ("LHBone"). Moving or turning a bone moves the nodes connected to it
// and to every bone below it; a root-bone animation poses the whole skeleton.
class LHBone : public eng::Node, public LHNodeProtocol, public LHNodeAnimationProtocol {
public:
    using eng::Node::setPosition;

    // The factory's entry for "LHBone" records; the bone adds itself to `parent`.
    static LHBone* nodeWithDictionary(LHDictionary record, eng::Node* parent);
    // True for a non-null LHBone.
    static bool isLHBone(eng::Node* node);

    LHBone();
    ~LHBone() override;

    // Generic info, attach, transformation, children, animations, then the bone's own keys and
    // connections (so nothing moves while the skeleton loads).
    virtual bool initWithDictionary(LHDictionary record, eng::Node* parent);
    bool isBone() const override { return true; }

    // The engine setters, then the connected nodes follow.
    void setPosition(const eng::Vec2& position) override;
    void setRotation(float degreesCW) override;
    // Advances the active animation, then visits as a plain node.
    void visit(eng::Renderer* renderer, const eng::Mat4& parentTransform, bool parentDirty) override;

    // True when the parent is not a bone (or there is none).
    bool isRoot() const;
    // Kept until the node graph changes, as the root's container is: each move of a bone asks
    // them for every connection of the bones below.
    LHBone* getRootBone();
    // The first container among the root bone's descendants, pre-order; null when none.
    LHBoneNodes* getRootBoneNodes();
    bool getIsRigid() const { return rigid_; }
    float getMaxAngle() const { return maxAngle_; }
    float getMinAngle() const { return minAngle_; }
    const std::vector<eng::RefPtr<LHBoneConnection>>& getConnections() const { return connections_; }
    // Places every connected node after the bone, then the bones below do the same.
    void transformConnectedSprites();
    // True when no connection of this bone or of the bones below found a node to move at their
    // last placing, and the node graph has not changed since: placing them again moves nothing,
    // so it is skipped.
    bool movesNothing() const;

private:
    float maxAngle_ = 0.0f;
    float minAngle_ = 0.0f;
    bool rigid_ = false;
    std::vector<eng::RefPtr<LHBoneConnection>> connections_;
    // False while the bone loads: its setters move nothing until its connections exist.
    bool connectionsLoaded_ = false;
    eng::TreeLookup<LHBone*> root_;
    eng::TreeLookup<LHBoneNodes*> container_; // held by the root bone only
    // The graph revision at which placing found nothing to move; 0 before that.
    std::uint64_t stillSince_ = 0;

    // transformConnectedSprites; true when it found nothing to move.
    bool placeConnectedNodes();
};
