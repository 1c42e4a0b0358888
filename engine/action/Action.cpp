/*
 * Holds the target as a plain pointer from start to stop, without retaining it.
 */
#include "engine/action/Action.h"

namespace eng {

void Action::startWithTarget(Node* target)
{
    target_ = target;
}

void Action::update(float) {}

void Action::stop()
{
    target_ = nullptr;
}

} // namespace eng
