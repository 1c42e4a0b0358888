#pragma once

namespace eng {
class Node;
}
class LHNodeProtocol;

// A reference to a node of a scene that retains nothing and reads as null once the node is
// destroyed or no longer stands in a scene (removed from its parent, alone or with an
// ancestor). Joint and rope nodes hold the nodes they join this way. Only nodes that carry
// LHNodeProtocol can be held; any other node reads as null.
class LHNodeHandle {
public:
    LHNodeHandle() = default;
    ~LHNodeHandle();
    LHNodeHandle(const LHNodeHandle&) = delete;
    LHNodeHandle& operator=(const LHNodeHandle&) = delete;

    void reset(eng::Node* node = nullptr);
    eng::Node* get() const;

private:
    friend class LHNodeProtocol;
    // The node's protocol is being destroyed.
    void nodeDestroyed();

    eng::Node* node_ = nullptr;
    LHNodeProtocol* protocol_ = nullptr;
};
