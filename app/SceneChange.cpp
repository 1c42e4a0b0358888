/*
 * Wraps the next scene in a fade and hands the transition to the director; a null scene returns
 * before either step, so the director is never called with one.
 */
#include "app/SceneChange.h"

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"

namespace {
constexpr const char* kNoNextScene = "No scene to change to; staying on the current scene";
}

bool fadeToScene(eng::Scene* next)
{
    if (!next) {
        eng::log("%s", kNoNextScene);
        return false;
    }
    eng::Director::instance().replaceScene(eng::TransitionFade::create(kScreenFadeSeconds, next));
    return true;
}
