/*
 * Sums frame deltas and turns the sum into progress for update. The step and isDone share one end
 * test, so an action that reports its end has already been given exactly 1.
 */
#include "engine/action/ActionInterval.h"

#include "engine/director/Clock.h"

#include <algorithm>

namespace eng {

bool ActionInterval::initWithDuration(float seconds)
{
    setDuration(seconds);
    return true;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
}

void ActionInterval::step(float dt)
{
    elapsed_ += std::max(dt, 0.0f);
    const double duration = getDuration();
    const bool atEnd = elapsed_ + Clock::kDeadlineSlack >= duration;
    // A duration of 0 takes the first branch, which avoids dividing by zero.
    update(atEnd ? 1.0f : static_cast<float>(elapsed_ / duration));
}

bool ActionInterval::isDone() const
{
    return elapsed_ + Clock::kDeadlineSlack >= getDuration();
}

} // namespace eng
