/*
 * Drives the loading screen by direct calls and by simulated time. A repeated step writes the
 * percent, then raises the bar by one; when the bar is full the step stops its timer and fades to
 * the main screen. Separate tests follow the three blinking dots, the places of the children on a
 * stretched frame and the touch listener. The fixture prepares the images and the map scene before
 * a screen is built.
 */
#include "app/LoadingScreen.h"

#include "app/Main_Screen.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/director/TransitionFade.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/app/MapSceneFile.h"
#include "tests/app/ShellFixture.h"

namespace {

class LoadingScreenTest : public ShellFixture {
protected:
    LoadingScreenTest()
    {
        screenImages();
        writeMapScene(assets);
    }

    LoadingScreen* start()
    {
        eng::Director::instance().runWithScene(LoadingScreen::createScene());
        // The screen is the scene's first child, not the scene itself; the cast gives null if
        // another node stands there.
        return dynamic_cast<LoadingScreen*>(running()->getChildren().front());
    }
};

TEST_F(LoadingScreenTest, StartsEmptyWithTheTwoBlankLabelAndAsksForTheBannerOnce)
{
    LoadingScreen* screen = start();
    ASSERT_NE(screen, nullptr);
    // Two blanks until the first step writes "0 %" with one.
    EXPECT_EQ(screen->percentLabel()->getString(), "0  %");
    EXPECT_FLOAT_EQ(screen->progressBar()->getPercentage(), 0.0f);
    EXPECT_TRUE(ads->banners() == std::vector<int>{1});
    EXPECT_EQ(ads->fullScreenAds(), 0);
    EXPECT_TRUE(logs.contains("768"));
}

TEST_F(LoadingScreenTest, EachStepShowsThePercentBeforeItThenFillsTheBarByOne)
{
    LoadingScreen* screen = start();
    struct Step {
        int calls;
        const char* label;
        float bar;
    };
    // Calls made so far; the loop adds the difference, so the rows build on each other and their
    // call counts must rise.
    int done = 0;
    for (const Step& step :
         {Step{1, "0 %", 1.0f}, Step{2, "1 %", 2.0f}, Step{50, "49 %", 50.0f}, Step{100, "99 %", 100.0f}}) {
        for (; done < step.calls; ++done)
            screen->loadingProcess(0.1f);
        EXPECT_EQ(screen->percentLabel()->getString(), step.label) << step.calls;
        EXPECT_FLOAT_EQ(screen->progressBar()->getPercentage(), step.bar) << step.calls;
        // The percent lags the bar by one: after 50 calls the label and loadingPercent() say 49
        // and the bar 50.
        EXPECT_EQ(screen->loadingPercent(), step.calls - 1);
    }
    // The bar is full: the next step stops the timer and leaves; the label never shows 100.
    screen->loadingProcess(0.1f);
    EXPECT_EQ(screen->percentLabel()->getString(), "99 %");
    EXPECT_FALSE(screen->isScheduled("loadingProcess"));
    EXPECT_TRUE(logs.contains("99"));
}

TEST_F(LoadingScreenTest, FillsOnePercentEveryTenthOfASecondAndFadesToTheMainScreenAtTenPointOne)
{
    LoadingScreen* screen = start();
    // The checks fall halfway between steps, so small rounding in the summed frame times cannot
    // move a step across them.
    runFor(0.05f);
    EXPECT_FLOAT_EQ(screen->progressBar()->getPercentage(), 0.0f);
    runFor(0.1f); // 0.15 s
    EXPECT_FLOAT_EQ(screen->progressBar()->getPercentage(), 1.0f);
    EXPECT_EQ(screen->percentLabel()->getString(), "0 %");

    runFor(9.8f); // 9.95 s
    EXPECT_FLOAT_EQ(screen->progressBar()->getPercentage(), 99.0f);
    runFor(0.1f); // 10.05 s: the hundredth step
    EXPECT_FLOAT_EQ(screen->progressBar()->getPercentage(), 100.0f);
    EXPECT_EQ(screen->percentLabel()->getString(), "99 %");
    EXPECT_EQ(running()->getChildren().front(), screen);

    // The hundredth step at 10.0 s filled the bar; the one at 10.1 s finds it full and leaves.
    runFor(0.1f); // 10.15 s: the fade has begun
    auto* fade = dynamic_cast<eng::TransitionFade*>(running());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 1.0f);
    ASSERT_EQ(fade->getInScene()->getChildrenCount(), 1u);
    eng::Scene* mainScene = fade->getInScene();
    EXPECT_NE(dynamic_cast<Main_Screen*>(mainScene->getChildren().front()), nullptr);

    // Past the one-second fade, after which the incoming scene itself is running.
    runFor(1.1f);
    EXPECT_EQ(running(), mainScene);
    // Still the one request from the loading screen.
    EXPECT_TRUE(ads->banners() == std::vector<int>{1});
}

TEST_F(LoadingScreenTest, DotsAppearOneAfterAnotherAndVanishTogetherEveryOneAndAHalfSeconds)
{
    LoadingScreen* screen = start();
    const auto& dots = screen->dots();
    const eng::Vec2 places[3] = {{568.0f, 615.0f}, {588.0f, 615.0f}, {610.0f, 615.0f}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dots[static_cast<std::size_t>(i)]->getPosition(), places[i]);

    struct Moment {
        float at;
        bool shown[3];
    };
    float now = 0.0f;
    // A round lasts 1.5 s: 2.1 s shows what 0.6 s showed and 2.6 s what 1.1 s did. The samples at
    // 1.45 and 1.55 s enclose the moment when the three dots vanish.
    for (const Moment& m : {Moment{0.05f, {false, false, false}}, Moment{0.6f, {true, false, false}},
                            Moment{0.9f, {true, true, false}}, Moment{1.1f, {true, true, true}},
                            Moment{1.45f, {true, true, true}}, Moment{1.55f, {false, false, false}},
                            Moment{2.1f, {true, false, false}}, Moment{2.6f, {true, true, true}},
                            Moment{3.05f, {false, false, false}}}) {
        // The times are absolute, so the clock advances by the difference.
        runFor(m.at - now);
        now = m.at;
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(dots[i]->isVisible(), m.shown[i]) << m.at << " dot " << i;
    }
}

TEST_F(LoadingScreenTest, PlacesItsPiecesScaledToTheVisibleSize)
{
    // Set before start(), since the places and scales are worked out when the screen is built.
    eng::Director::instance().getOpenGLView()->setFrameSize(1536.0f, 1024.0f); // scale_X 2, scale_Y 1
    LoadingScreen* screen = start();
    const auto& children = screen->getChildren();
    ASSERT_EQ(children.size(), 8u);
    struct Piece {
        const char* image; // "" for the label and the bar
        eng::Vec2 position;
    };
    // Design places with x doubled and y kept: the first dot's 568, 615 becomes 1136, 615. The
    // order is that of the children, so an inserted child shifts the rows after it.
    const Piece pieces[8] = {
        {"ALL_backlground.png", {768.0f, 512.0f}}, {"loading_portrait.png", {768.0f, 512.0f}},
        {"Loadinddot.png", {1136.0f, 615.0f}},     {"Loadinddot.png", {1176.0f, 615.0f}},
        {"Loadinddot.png", {1220.0f, 615.0f}},     {"", {784.0f, 540.0f}},
        {"Loadindbar_1.png", {784.0f, 455.0f}},    {"", {792.0f, 455.0f}}};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(children[i]->getPosition(), pieces[i].position) << i;
        EXPECT_EQ(children[i]->getLocalZOrder(), 0);
        if (*pieces[i].image) {
            auto* sprite = dynamic_cast<eng::Sprite*>(children[i]);
            ASSERT_NE(sprite, nullptr);
            ASSERT_NE(sprite->getTexture(), nullptr);
            EXPECT_TRUE(sprite->getTexture()->getPath().ends_with(pieces[i].image)) << i;
        }
        // The label's scale is not checked here.
        if (i != 5) {
            EXPECT_FLOAT_EQ(children[i]->getScaleX(), 2.0f) << i;
            EXPECT_FLOAT_EQ(children[i]->getScaleY(), 1.0f) << i;
        }
    }
    EXPECT_EQ(children[5], screen->percentLabel());
    EXPECT_EQ(children[7], screen->progressBar());
    // The bar grows from its left edge and in x only.
    EXPECT_EQ(screen->progressBar()->getMidpoint(), eng::Vec2(0.0f, 0.0f));
    EXPECT_EQ(screen->progressBar()->getBarChangeRate(), eng::Vec2(1.0f, 0.0f));
    EXPECT_TRUE(logs.contains("1536"));
}

TEST_F(LoadingScreenTest, ClaimsEveryTouchSoNothingBelowSeesItAndLogsMoves)
{
    start();
    int below = 0;
    // Stands for a node under the screen; it would claim the touch and raise the count if the
    // touch got through.
    auto* other = eng::EventListenerTouchOneByOne::create();
    other->onTouchBegan = [&below](eng::Touch*, eng::Event*) {
        ++below;
        return true;
    };
    eng::Director& director = eng::Director::instance();
    director.getEventDispatcher()->addEventListenerWithFixedPriority(other, 1);
    tick();

    // injectTouch() takes view coordinates, so the scene points are converted first.
    director.injectTouch(eng::TouchPhase::Began, 0, director.convertToUI({100.0f, 200.0f}));
    director.injectTouch(eng::TouchPhase::Moved, 0, director.convertToUI({130.0f, 250.0f}));
    director.injectTouch(eng::TouchPhase::Ended, 0, director.convertToUI({130.0f, 250.0f}));
    EXPECT_EQ(below, 0);
    // The point of the move, back in scene coordinates.
    EXPECT_TRUE(logs.contains("130 250"));
}

} // namespace
