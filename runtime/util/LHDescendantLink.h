#pragma once

namespace eng {
class Node;
}

// A plain pointer to a node below some root that is never followed blindly: the node is looked
// for among the root's live descendants first, so a node that was removed (and perhaps freed)
// reads as gone. Nothing is retained: a removed node still dies, with its body.
class LHDescendantLink {
public:
    LHDescendantLink() = default;
    explicit LHDescendantLink(eng::Node* node) : node_(node) {}

    void set(eng::Node* node) { node_ = node; }
    void clear() { node_ = nullptr; }
    bool isSet() const { return node_ != nullptr; }
    // The node while it is still a descendant of `root` (any depth); null otherwise.
    eng::Node* inside(const eng::Node* root) const;

private:
    eng::Node* node_ = nullptr; // compared, never dereferenced before it is found under the root
};
