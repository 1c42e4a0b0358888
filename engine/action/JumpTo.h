#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace eng {

// Moves to a position in `jumps` parabolic hops of the given height, through setPosition.
class JumpTo : public ActionInterval {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool init(float duration, const Vec2& position, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 start_;
    Vec2 end_;
    float height_ = 0.0f;
    int jumps_ = 1;
};

} // namespace eng
