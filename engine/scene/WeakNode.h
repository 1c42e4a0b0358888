#pragma once

namespace eng {

class Node;

// A pointer to a node that retains nothing and reads as null once the node is destroyed. Not
// copyable: the node keeps the address of every WeakNode that points at it.
class WeakNode {
public:
    WeakNode() = default;
    ~WeakNode() { reset(); }
    WeakNode(const WeakNode&) = delete;
    WeakNode& operator=(const WeakNode&) = delete;

    void reset(Node* node = nullptr);
    Node* get() const { return node_; }

private:
    friend class Node;
    Node* node_ = nullptr;
};

} // namespace eng
