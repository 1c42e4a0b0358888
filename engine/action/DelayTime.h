#pragma once

#include "engine/action/ActionInterval.h"

namespace eng {

// Waits; used between the steps of a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
};

} // namespace eng
