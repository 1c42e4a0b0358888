/*
 * Applies its whole effect as one update at progress 1, then sets a flag that the next start
 * clears.
 */
#include "engine/action/ActionInstant.h"

namespace eng {

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float)
{
    update(1.0f);
    done_ = true;
}

} // namespace eng
