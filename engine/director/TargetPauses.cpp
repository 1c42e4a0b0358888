/*
 * Treats a node as paused when it is not running or its address is in the set; isPaused() reads
 * the node, so it needs a live one.
 */
#include "engine/director/TargetPauses.h"

#include "engine/scene/Node.h"

namespace eng {

bool TargetPauses::isPaused(const Node* target) const
{
    return !target->isRunning() || paused_.count(target) != 0;
}

void TargetPauses::forget(const Node* target)
{
    paused_.erase(target);
}

void TargetPauses::clear()
{
    paused_.clear();
}

} // namespace eng
