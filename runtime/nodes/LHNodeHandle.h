#pragma once

#include "engine/scene/WeakNode.h"

namespace eng {
class Node;
}

// A reference to a node of a scene that retains nothing and reads as null once the node is
// destroyed or no longer stands in a scene (removed from its parent, alone or with an
// ancestor). Joint and rope nodes hold the nodes they join this way, cameras and parallaxes
// the nodes they follow; any engine node can be held.
class LHNodeHandle {
public:
    void reset(eng::Node* node = nullptr) { node_.reset(node); }
    eng::Node* get() const;

private:
    eng::WeakNode node_;
};
