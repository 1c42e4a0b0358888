#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace eng {

// Moves in a straight line to a position, through setPosition.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 start_;
    Vec2 end_;
};

} // namespace eng
