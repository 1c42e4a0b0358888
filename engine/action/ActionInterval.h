#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace eng {

// A finite action spread over its duration. Each step adds the frame's delta, so an action of
// duration d run at a fixed delta ends on the first step where the summed deltas reach d.
// A duration of 0 ends at its first step.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    // Seconds run since the start (may pass the duration by less than one delta).
    double getElapsed() const { return elapsed_; }

protected:
    ActionInterval() = default;
    bool initWithDuration(float seconds);

private:
    double elapsed_ = 0.0;
};

} // namespace eng
