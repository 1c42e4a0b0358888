#include "engine/action/ActionInterval.h"

#include <algorithm>

namespace eng {

namespace {
// Summed float deltas land a hair below round durations; this much counts as the end.
constexpr double kEndSlack = 1e-6;
} // namespace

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
    const bool atEnd = elapsed_ + kEndSlack >= duration;
    update(atEnd ? 1.0f : static_cast<float>(elapsed_ / duration));
}

bool ActionInterval::isDone() const
{
    return elapsed_ + kEndSlack >= getDuration();
}

} // namespace eng
