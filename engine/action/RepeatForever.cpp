#include "engine/action/RepeatForever.h"

#include "engine/action/ActionInterval.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace eng {

namespace {
// A very short action under a very long frame would otherwise loop for ages in one step.
constexpr int kMaxRoundsPerStep = 64;
} // namespace

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    return createWith<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action)
{
    if (!action) {
        log("RepeatForever: no action to repeat");
        return false;
    }
    inner_ = action;
    return true;
}

RepeatForever::~RepeatForever() = default;

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt)
{
    inner_->step(dt);
    for (int round = 0; round < kMaxRoundsPerStep && target_ && inner_->isDone(); ++round) {
        const double overshoot = std::max(0.0, inner_->getElapsed() - inner_->getDuration());
        inner_->stop();
        inner_->startWithTarget(target_);
        if (inner_->getDuration() <= 0.0f) break; // once per step, not forever
        inner_->step(static_cast<float>(overshoot));
    }
}

void RepeatForever::stop()
{
    inner_->stop();
    Action::stop();
}

} // namespace eng
