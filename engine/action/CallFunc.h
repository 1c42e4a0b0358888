#pragma once

#include "engine/action/ActionInstant.h"

#include <functional>

namespace eng {

// Calls a function once, when reached.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    bool init(std::function<void()> function);
    void update(float t) override;

private:
    std::function<void()> function_;
};

} // namespace eng
