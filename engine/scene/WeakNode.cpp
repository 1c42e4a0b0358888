/*
 * Repoints a weak pointer, leaving the old node's list before joining the new one's.
 */
#include "engine/scene/WeakNode.h"

#include "engine/scene/Node.h"

#include <vector>

namespace eng {

void WeakNode::reset(Node* node)
{
    if (node == node_) return;
    if (node_) std::erase(node_->weakNodes_, this);
    node_ = node;
    if (node_) node_->weakNodes_.push_back(this);
}

} // namespace eng
