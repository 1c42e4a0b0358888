#pragma once

#include "engine/action/ActionInterval.h"

#include <cstdint>

namespace eng {

// Changes the opacity from its value at the start to a target opacity.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool init(float duration, std::uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    std::uint8_t start_ = 255;
    std::uint8_t end_ = 255;
};

} // namespace eng
