/*
 * Runs the clock of a transition and leaves the look to apply() and drawScenes() of the derived
 * class. Entering starts the incoming scene and schedules updates, which add up time until the
 * duration is reached and the director is told.
 */
#include "engine/director/TransitionScene.h"

#include "engine/director/Clock.h"
#include "engine/director/Director.h"

#include <algorithm>

namespace eng {

bool TransitionScene::initWithDuration(float duration, Scene* inScene)
{
    if (!inScene || !Scene::init()) return false;
    inScene_ = inScene;
    duration_ = std::max(duration, 0.0f);
    return true;
}

float TransitionScene::getProgress() const
{
    if (finished_) return 1.0f;
    // Avoids dividing by zero; a transition of no length stays at 0 until its first update
    // finishes it.
    if (duration_ <= 0.0f) return 0.0f;
    return static_cast<float>(std::min(1.0, elapsed_ / duration_));
}

void TransitionScene::begin(Scene* outgoing)
{
    outScene_ = outgoing;
}

void TransitionScene::onEnter()
{
    Scene::onEnter();
    inScene_->onEnter();
    // Sets the starting look before the first tick.
    apply(0.0f);
    scheduleUpdate();
}

void TransitionScene::update(float dt)
{
    if (finished_) return;
    elapsed_ += dt;
    const bool done = elapsed_ + Clock::kDeadlineSlack >= duration_;
    if (done) finish();
    apply(getProgress());
}

void TransitionScene::finish()
{
    // Set before the director is called, so progress already reads 1 there and in the final
    // apply().
    finished_ = true;
    Director::instance().finishTransition(this);
}

void TransitionScene::visit(Renderer* renderer, const Mat4& parentTransform, bool parentDirty)
{
    if (!renderer) return;
    drawScenes(renderer, parentTransform, parentDirty);
}

} // namespace eng
