/*
 * Moves the incoming scene down over the outgoing one as progress goes from 0 to 1. The height is
 * read once in init(), and apply() scales it: with a height of 600, progress 0.25 puts the scene
 * at y 450.
 */
#include "engine/director/TransitionSlideInT.h"

#include "engine/director/Director.h"

namespace eng {

TransitionSlideInT* TransitionSlideInT::create(float duration, Scene* scene)
{
    return scene ? createWith<TransitionSlideInT>(duration, scene) : nullptr;
}

bool TransitionSlideInT::init(float duration, Scene* scene)
{
    if (!initWithDuration(duration, scene)) return false;
    height_ = Director::instance().getVisibleSize().height;
    return true;
}

void TransitionSlideInT::apply(float t)
{
    // Straight down from one screen height above to its place.
    getInScene()->setPosition(Vec2(0.0f, height_ * (1.0f - t)));
}

void TransitionSlideInT::drawScenes(Renderer* renderer, const Mat4& parentTransform, bool parentDirty)
{
    // Drawn first so that the incoming scene covers it.
    if (Scene* out = getOutScene()) out->visit(renderer, parentTransform, parentDirty);
    getInScene()->visit(renderer, parentTransform, parentDirty);
}

} // namespace eng
