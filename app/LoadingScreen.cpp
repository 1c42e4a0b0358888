/*
 * Shows a timed progress bar and then fades to the main screen. init takes the scale factors from
 * the visible size, builds the backdrop, dots and bar with them, and starts a repeating step. The
 * bar's own percentage is the counter that drives everything: loadingProcess reads it, shows it,
 * raises it by one, and at 100 stops itself and schedules replaceScreen. Touches are claimed but
 * change nothing.
 */
#include "app/LoadingScreen.h"

#include "app/DesignSpace.h"
#include "app/Main_Screen.h"
#include "app/NumberText.h"
#include "app/SceneChange.h"
#include "app/ScreenTouches.h"
#include "app/ShellAssets.h"
#include "app/ShellSprite.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Hide.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/platform/AdsBridge.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kFontSize = 30.0f;

constexpr const char* kStartLabelFormat = "%d  %%";
constexpr const char* kStepLabelFormat = "%d %%";
constexpr const char* kNumberLogFormat = "%3.0f";
constexpr const char* kTouchMovedLogFormat = "%3.0f %3.0f";

constexpr const char* kStepKey = "loadingProcess";
constexpr const char* kLeaveKey = "replaceScreen";

constexpr int kBannerPosition = 1;
constexpr float kFullPercent = 100.0f;

// Design-space positions.
constexpr eng::Vec2 kLabelPosition{392.0f, 540.0f};
constexpr eng::Vec2 kBarFramePosition{392.0f, 455.0f};
constexpr eng::Vec2 kBarPosition{396.0f, 455.0f};

// The three dots: where each stands, and its blink (wait, show, wait, hide) in seconds.
struct DotBlink {
    eng::Vec2 position;
    float beforeShow;
    float beforeHide;
};
// Every blink lasts 1.5 s in total (0.5 + 1.0, 0.8 + 0.7, 1.0 + 0.5), which keeps the dots in
// step. They appear one after another at 0.5, 0.8 and 1.0 s and go out together at 1.5 s. Changing
// one wait without its partner would make the dots drift apart.
constexpr DotBlink kDots[3] = {
    {{568.0f, 615.0f}, 0.5f, 1.0f},
    {{588.0f, 615.0f}, 0.8f, 0.7f},
    {{610.0f, 615.0f}, 1.0f, 0.5f},
};

} // namespace

eng::Scene* LoadingScreen::createScene()
{
    eng::Scene* scene = eng::Scene::create();
    // If the layer cannot be made, the caller still gets a scene, only an empty one.
    if (LoadingScreen* layer = create()) scene->addChild(layer, 0);
    return scene;
}

LoadingScreen* LoadingScreen::create()
{
    return eng::createWith<LoadingScreen>();
}

bool LoadingScreen::init()
{
    if (!eng::Layer::init()) return false;
    loading_Percent = 0;

    const eng::Size visible = eng::Director::instance().getVisibleSize();
    eng::log(kNumberLogFormat, visible.width);
    eng::AdsBridge::instance().showBanner(kBannerPosition);
    const DesignSpace design(visible);
    // Must be set before any of the add methods below, since scaledSprite reads both factors and
    // they start at 0.
    scale_X = design.scaleX();
    scale_Y = design.scaleY();

    addBackdrop(eng::Vec2(visible.width / 2.0f, visible.height / 2.0f));
    addDots(design);
    addBar(design);

    // The key lets loadingProcess cancel this timer by name once the bar is full.
    schedule([this](float dt) { loadingProcess(dt); }, kStepSeconds, kStepKey);
    listenToTouches(this, true);
    return true;
}

eng::Sprite* LoadingScreen::scaledSprite(const char* file) const
{
    eng::Sprite* sprite = shellSprite(file);
    sprite->setScaleX(scale_X);
    sprite->setScaleY(scale_Y);
    return sprite;
}

void LoadingScreen::addBackdrop(const eng::Vec2& centre)
{
    // Added before the portrait, which has the same centre and must be drawn over it.
    background_Sprite = scaledSprite(kShellBackgroundImage);
    background_Sprite->setPosition(centre);
    addChild(background_Sprite);

    portrait_Sprite = scaledSprite(kLoadingPortraitImage);
    portrait_Sprite->setPosition(centre);
    addChild(portrait_Sprite);
}

void LoadingScreen::addDots(const DesignSpace& design)
{
    for (std::size_t i = 0; i < dot_Sprites.size(); ++i) {
        eng::Sprite* dot = scaledSprite(kLoadingDotImage);
        // Each blink begins with a wait, so without this the dots would be visible during their
        // first wait.
        dot->runAction(eng::Hide::create());
        addChild(dot);
        dot_Sprites[i] = dot;
    }
    for (std::size_t i = 0; i < dot_Sprites.size(); ++i) {
        const DotBlink& blink = kDots[i];
        dot_Sprites[i]->setPosition(design.point(blink.position));
        dot_Sprites[i]->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::DelayTime::create(blink.beforeShow), eng::Show::create(),
                                  eng::DelayTime::create(blink.beforeHide), eng::Hide::create())));
    }
}

void LoadingScreen::addBar(const DesignSpace& design)
{
    percent_Label =
        eng::Label::createWithTTF(numberText(kStartLabelFormat, loading_Percent), kShellFont, kFontSize);
    percent_Label->setPosition(design.point(kLabelPosition));
    addChild(percent_Label);

    barFrame_Sprite = scaledSprite(kLoadingBarFrameImage);
    barFrame_Sprite->setPosition(design.point(kBarFramePosition));
    addChild(barFrame_Sprite);

    // The inner sprite stays unscaled because the timer node carries the scale; scaling both would
    // apply the factors twice.
    progress_Bar = eng::ProgressTimer::create(shellSprite(kLoadingBarImage));
    progress_Bar->setType(eng::ProgressTimer::Type::Bar);
    progress_Bar->setScaleX(scale_X);
    progress_Bar->setScaleY(scale_Y);
    // Midpoint x 0 with a change rate of 1 in x and 0 in y makes the bar grow from its left edge
    // at full height.
    progress_Bar->setMidpoint(eng::Vec2(0.0f, 0.0f));
    progress_Bar->setBarChangeRate(eng::Vec2(1.0f, 0.0f));
    progress_Bar->setPercentage(0.0f);
    progress_Bar->setPosition(design.point(kBarPosition));
    addChild(progress_Bar);
}

void LoadingScreen::loadingProcess(float)
{
    // Whole steps of 1 from 0 keep the percentage exact, so equality is safe here.
    const float percent = progress_Bar->getPercentage();
    // The value read is the one set by the previous step. Step 1 shows 0 and moves the bar to 1,
    // step 100 shows 99 and moves it to 100, and step 101 finds 100 and leaves, about 10.1 s after
    // the start.
    if (percent == kFullPercent) {
        // Without this the step would keep firing during the fade and request the main screen
        // again each time.
        unschedule(kStepKey);
        scheduleOnce([this](float dt) { replaceScreen(dt); }, 0.0f, kLeaveKey);
        return;
    }
    eng::log(kNumberLogFormat, percent);
    loading_Percent = static_cast<int>(percent);
    percent_Label->setString(numberText(kStepLabelFormat, loading_Percent));
    progress_Bar->setPercentage(percent + 1.0f);
}

void LoadingScreen::replaceScreen(float)
{
    fadeToScene(Main_Screen::createScene());
}

bool LoadingScreen::onTouchBegan(eng::Touch*, eng::Event*)
{
    return true;
}

void LoadingScreen::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    eng::log(kTouchMovedLogFormat, touch->getLocation().x, touch->getLocation().y);
}

void LoadingScreen::onTouchEnded(eng::Touch*, eng::Event*) {}
