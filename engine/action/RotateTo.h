#pragma once

#include "engine/action/ActionInterval.h"

namespace eng {

// Turns to an angle (degrees, clockwise) the shorter way round, through setRotation.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float end_ = 0.0f;
    float start_ = 0.0f;
    float turn_ = 0.0f;
};

} // namespace eng
