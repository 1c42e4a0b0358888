/*
 * Blends the two scale factors linearly and separately, from the node's values at the start to
 * fixed ends.
 */
#include "engine/action/ScaleTo.h"

#include "engine/scene/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return createWith<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return createWith<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY)
{
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Read here because init has no node; a restart therefore begins from the current scale.
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t)
{
    if (!target_) return;
    target_->setScaleX(startX_ + (endX_ - startX_) * t);
    // From 1 to 3, t = 0.25 sets 1.5.
    target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

} // namespace eng
