/*
 * Adds a parabolic lift to a straight line between the position read at the start and the end
 * position.
 */
#include "engine/action/JumpTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace eng {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps)
{
    return createWith<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps)
{
    end_ = position;
    height_ = height;
    // Zero or negative counts become one hop.
    jumps_ = jumps > 0 ? jumps : 1;
    return initWithDuration(duration);
}

void JumpTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpTo::update(float t)
{
    if (!target_) return;
    // Each hop is a parabola that peaks at `height` halfway through it.
    const float hop = t >= 1.0f ? 0.0f : std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // The factor 4 scales the peak to the full height: with 2 jumps, progress 0.25 gives hop 0.5,
    // and 4 * 0.5 * 0.5 is 1. At hop 0 the lift is 0, so the node lands on the line.
    const float lift = height_ * 4.0f * hop * (1.0f - hop);
    const Vec2 line = start_ + (end_ - start_) * t;
    target_->setPosition(Vec2(line.x, line.y + lift));
}

} // namespace eng
