/*
 * Searches the tree below the root depth-first by comparing addresses, so the stored pointer is
 * not read and the root never matches.
 */
#include "runtime/util/LHDescendantLink.h"

#include "engine/scene/Node.h"

namespace {

bool holds(const eng::Node* root, const eng::Node* wanted)
{
    for (const eng::Node* child : root->getChildren()) {
        if (child == wanted || holds(child, wanted)) return true;
    }
    return false;
}

} // namespace

eng::Node* LHDescendantLink::inside(const eng::Node* root) const
{
    return node_ && root && holds(root, node_) ? node_ : nullptr;
}
