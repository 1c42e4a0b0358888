#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

namespace eng {

// What a walk along parent links found (an ancestor of some kind, the scene at the root), held
// until the node graph changes (Node::graphRevision). The walk must read nothing but the links,
// the names and the nodes' kinds, which never change while the graph stays.
template <class T> class TreeLookup {
public:
    // The held result, or `find()` run again when the tree has changed since.
    template <class Find> const T& get(Find&& find)
    {
        const std::uint64_t now = Node::graphRevision();
        if (revision_ != now) {
            value_ = find();
            revision_ = now;
        }
        return value_;
    }

private:
    std::uint64_t revision_ = 0; // the graph's revision starts above 0
    T value_{};
};

} // namespace eng
