#pragma once

#include "engine/action/Action.h"

namespace eng {

// An action with a known length, which sequences and spawns can combine.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }

protected:
    FiniteTimeAction() = default;
    void setDuration(float seconds) { duration_ = seconds > 0.0f ? seconds : 0.0f; }

private:
    float duration_ = 0.0f;
};

} // namespace eng
