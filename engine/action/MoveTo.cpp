/*
 * Blends linearly between the position the node has at the start and a fixed end point.
 */
#include "engine/action/MoveTo.h"

#include "engine/scene/Node.h"

namespace eng {

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    return createWith<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position)
{
    end_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t)
{
    // Moving x from 10 to 30, t = 0.25 sets 15.
    if (target_) target_->setPosition(start_ + (end_ - start_) * t);
}

} // namespace eng
