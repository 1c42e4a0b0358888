/*
 * Turns a node from the rotation it has at start to a fixed angle, along a signed turn worked out
 * once per start.
 */
#include "engine/action/RotateTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace eng {

RotateTo* RotateTo::create(float duration, float degrees)
{
    return createWith<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees)
{
    end_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // The shorter way round: a turn in [-180, 180).
    float turn = std::fmod(end_ - start_, 360.0f);
    // From 350 to 10 the remainder is -340, which becomes +20. An exact half turn of 180 becomes
    // -180.
    if (turn >= 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    turn_ = turn;
}

void RotateTo::update(float t)
{
    if (target_) target_->setRotation(start_ + turn_ * t);
}

} // namespace eng
