#include "engine/director/TargetPauses.h"

#include "engine/scene/Node.h"

namespace eng {

bool TargetPauses::isFrozen(const Node* target) const
{
    if (frozen_.empty()) return false;
    for (const Node* node = target; node; node = node->getParent()) {
        if (frozen_.count(node)) return true;
    }
    return false;
}

bool TargetPauses::isPaused(const Node* target) const
{
    return !target->isRunning() || paused_.count(target) != 0 || isFrozen(target);
}

void TargetPauses::forget(const Node* target)
{
    paused_.erase(target);
}

void TargetPauses::clear()
{
    paused_.clear();
    frozen_.clear();
}

} // namespace eng
