/*
 * Launches the game in a fixed order: the view and frame interval come first, because the loading
 * screen measures the visible size while it is being built, then stored progress goes into the
 * globals, then the first scene runs. The background and foreground calls only stop and restart
 * the director's animation.
 */
#include "app/GameApplication.h"

#include "app/Globals.h"
#include "app/LoadingScreen.h"
#include "app/StoredKeys.h"
#include "app/StoredProgress.h"
#include "engine/core/Log.h"
#include "engine/data/Settings.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"

namespace {
constexpr const char* kClassNameLine = "GameApplication\n";
constexpr double kFrameInterval = 1.0 / 60.0;
constexpr eng::GLContextAttrs kContextAttrs{8, 8, 8, 8, 24, 8};
} // namespace

bool GameApplication::applicationDidFinishLaunching()
{
    eng::print("%s", kClassNameLine);

    eng::Director& director = eng::Director::instance();
    if (!director.getOpenGLView()) director.setOpenGLView(eng::GLView::create(kViewTitle));
    director.setDisplayStats(false);
    director.setAnimationInterval(kFrameInterval);

    eng::Settings& store = eng::Settings::instance();
    // Both globals still hold their start value 1 here, so a first run passes 1 and 1.
    if (!store.getBool(kKeyRunMoreThenOnce, false))
        StoredProgress::storeFirstRunDefaults(DEFAULT_LEVEL, CURRENT_LEVEL);
    // Runs before the two reads below, so the globals take whatever it leaves in the store.
    StoredProgress::heal();
    CURRENT_LEVEL = store.getInt(kKeyCurrentLevel, 0);
    DEFAULT_LEVEL = store.getInt(kKeyDefaultLevel, 0);

    director.runWithScene(LoadingScreen::createScene());
    return true;
}

void GameApplication::applicationDidEnterBackground()
{
    eng::Director::instance().stopAnimation();
}

void GameApplication::applicationWillEnterForeground()
{
    eng::Director::instance().startAnimation();
}

void GameApplication::initGLContextAttrs()
{
    eng::GLView::setGLContextAttrs(kContextAttrs);
}
