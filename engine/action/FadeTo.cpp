/*
 * Reads the node's opacity when started, not when created, and blends linearly from there to the
 * end value as progress arrives.
 */
#include "engine/action/FadeTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace eng {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity)
{
    return createWith<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, std::uint8_t opacity)
{
    end_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (!target_) return;
    const float value =
        static_cast<float>(start_) + (static_cast<float>(end_) - static_cast<float>(start_)) * t;
    // Rounded rather than cut off: from 255 to 0 at progress 0.5 the value is 127.5, which sets
    // 128.
    target_->setOpacity(static_cast<std::uint8_t>(std::lround(value)));
}

} // namespace eng
