#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "runtime/data/LHDictionary.h"

#include <string>

namespace eng {
class Node;
}
class LHBone;
class LHBoneNodes;

// A bone's hold on one node of its skeleton's container: the node keeps the offset and angle
// it had relative to the bone when the connection was resolved.
class LHBoneConnection : public eng::Ref {
public:
    static LHBoneConnection* createWithDictionary(LHDictionary record, LHBone* bone);
    // "nodeName", "angleDelta", "positionDelta" ((0, 0) when missing).
    virtual bool intWithDictionary(LHDictionary record, LHBone* bone);

    // The node named "nodeName" in the root bone's container, found on first need (and then
    // measured with updateDeltas); null while there is none. A node that has left the container
    // reads as gone, and the name is looked up again.
    eng::Node* getConnectedNode();
    // Measures the deltas from the present placement of the bone and the node.
    void updateDeltas();

    LHBone* bone() const { return bone_; }
    const std::string& nodeName() const { return nodeName_; }
    // Degrees added to the bone's world angle to give the node's.
    float angleDelta() const { return angleDelta_; }
    // The node's anchor point in the bone's own space.
    eng::Vec2 positionDelta() const { return positionDelta_; }

private:
    // The connected node while `container` still holds it; null otherwise.
    eng::Node* connectedInside(LHBoneNodes* container) const;

    LHBone* bone_ = nullptr; // the owner
    float angleDelta_ = 0.0f;
    eng::Vec2 positionDelta_;
    std::string nodeName_;
    // Compared with the container's nodes, never followed before it is found among them: a
    // removed node may have been freed.
    eng::Node* connectedNode_ = nullptr;
};
