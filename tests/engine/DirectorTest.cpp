/*
 * Drives the director through ticks and frame loops and checks what it does with scenes, time,
 * touches and view sizes. A scene replacement is only a request: the next tick runs the timers,
 * then switches, then draws the scene that is now running. Probe scenes record their life-cycle
 * calls so that this order can be compared as a list. Further tests cover pausing, refused
 * settings, a director without a view, and replacing a scene by itself or resetting with a request
 * pending.
 */
#include "engine/director/Director.h"

#include "engine/action/MoveTo.h"
#include "engine/director/GLView.h"
#include "engine/director/TransitionFade.h"
#include "engine/director/TransitionSlideInT.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "tests/engine/StageFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace eng;

// A scene that logs its life cycle and its visits.
class ProbeScene : public Scene {
public:
    // The log is borrowed, not owned. It has to be set before the scene enters the stage and to
    // outlive the scene's exit, since both write to it.
    static ProbeScene* create(std::vector<std::string>* log, const std::string& name)
    {
        auto* scene = createWith<ProbeScene>();
        scene->log_ = log;
        scene->name_ = name;
        return scene;
    }
    void onEnter() override
    {
        Scene::onEnter();
        log_->push_back(name_ + ":enter");
    }
    void onExit() override
    {
        // Logged before the base class leaves, as entering is logged after the base class has
        // entered: both entries fall while the scene is on the stage.
        log_->push_back(name_ + ":exit");
        Scene::onExit();
    }
    void visit(Renderer* renderer, const Mat4& transform, bool dirty) override
    {
        log_->push_back(name_ + ":visit");
        Scene::visit(renderer, transform, dirty);
    }

private:
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

class DirectorTest : public StageFixture {
protected:
    // The probes write into `events` when they leave the stage: end them while it exists.
    ~DirectorTest() override { director.reset(); }

    std::vector<std::string> events;
};

TEST_F(DirectorTest, ReplacingWithANullSceneIsIgnoredWithOneLogLine)
{
    // The null can also sit inside a transition, which is itself a valid scene object. All three
    // forms have to be caught and keep the current scene.
    const std::vector<std::function<void()>> requests = {
        [&] { director.replaceScene(nullptr); },
        [&] { director.replaceScene(TransitionFade::create(1.0f, nullptr)); },
        [&] { director.replaceScene(TransitionSlideInT::create(0.5f, nullptr)); },
    };
    for (const auto& request : requests) {
        logs.clear();
        request();
        // Several ticks pass before the count, so a refusal that was logged again with each frame
        // would show up.
        ticks(3, 0.1f);
        EXPECT_EQ(director.getRunningScene(), scene);
        EXPECT_TRUE(scene->isRunning());
        EXPECT_EQ(logs.entries().size(), 1u);
        EXPECT_TRUE(logs.contains("null scene"));
    }
}

TEST_F(DirectorTest, ATickRunsTimersThenTheSceneSwitchThenTheVisit)
{
    // The fixture has already started a scene of its own; it has to go before runWithScene can
    // start the probe.
    director.reset();
    ProbeScene* first = ProbeScene::create(&events, "first");
    ProbeScene* second = ProbeScene::create(&events, "second");
    // Nothing owns this scene until the timer asks for it, so the test holds it until its last
    // use.
    second->retain();
    director.runWithScene(first);
    first->scheduleOnce(
        [&](float) {
            events.push_back("timer");
            director.replaceScene(second);
            events.push_back("asked");
        },
        0.0f, "go");
    events.clear();
    director.tick(0.1f);
    // "asked" comes straight after "timer" because the request returns without switching. There is
    // no "first:visit": the switch happens before drawing, so the old scene is not drawn in this
    // tick.
    EXPECT_EQ(events,
              (std::vector<std::string>{"timer", "asked", "first:exit", "second:enter", "second:visit"}));
    EXPECT_EQ(director.getRunningScene(), second);
    second->release();
}

TEST_F(DirectorTest, TheLatestReplaceRequestBeforeASwitchWins)
{
    Scene* b = Scene::create();
    Scene* c = Scene::create();
    director.replaceScene(b);
    director.replaceScene(c);
    EXPECT_EQ(director.getRunningScene(), scene) << "nothing changes before the tick";
    director.tick(0.1f);
    EXPECT_EQ(director.getRunningScene(), c);
    EXPECT_FALSE(scene->isRunning());
}

TEST_F(DirectorTest, PauseStopsTimersUpdatesAndActionsButNotTouchesOrMenus)
{
    struct Counter : Node {
        int updates = 0;
        void update(float) override { ++updates; }
    };
    // A node made with new starts with one reference. Releasing it after addChild leaves the scene
    // as its owner, and the pointer remains usable while it is a child.
    auto* node = new Counter();
    node->init();
    scene->addChild(node);
    node->release();
    int timer = 0;
    node->schedule([&](float) { ++timer; }, 0.0f, "t");
    node->scheduleUpdate();
    node->runAction(MoveTo::create(1.0f, Vec2(100, 0)));

    int pressed = 0;
    MenuItem* item = MenuItem::create([&](Ref*) { ++pressed; });
    item->setContentSize(Size(40, 40));
    item->setPosition(Vec2(100, 100));
    scene->addChild(Menu::createWithItems({item}));
    int sceneTouches = 0;
    auto* listener = EventListenerTouchAllAtOnce::create();
    listener->onTouchesEnded = [&](const std::vector<Touch*>&, Event*) { ++sceneTouches; };
    director.getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);

    // One tick before the pause gives the baseline: one timer call, one update, and 10 of the 100
    // points of the move. The five paused ticks must add nothing.
    director.tick(0.1f);
    director.pause();
    ticks(5, 0.1f);
    EXPECT_EQ(timer, 1);
    EXPECT_EQ(node->updates, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f);

    // The scene's listener counts only the second tap, which is what shows that the menu kept the
    // first one to itself.
    tapAt(Vec2(100, 100)); // on the item: the menu swallows it
    tapAt(Vec2(500, 500)); // elsewhere: the scene's own listener
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(sceneTouches, 1);

    director.resume();
    // The paused half second is not made up for: the move goes on from 10 to 20.
    director.tick(0.1f);
    EXPECT_EQ(timer, 2);
    EXPECT_EQ(node->updates, 2);
    EXPECT_FLOAT_EQ(node->getPositionX(), 20.0f);
}

TEST_F(DirectorTest, TheFrameLoopMeasuresDeltasWithTheClockAndStopsWhenAsked)
{
    Clock& clock = Clock::instance();
    // With a manual clock time passes only through advance(), so the deltas measured by the main
    // loop are known in advance.
    clock.setManual(true);
    director.mainLoop();
    EXPECT_FLOAT_EQ(director.getDeltaTime(), 0.0f) << "the first frame after a start";
    clock.advance(0.25);
    director.mainLoop();
    EXPECT_FLOAT_EQ(director.getDeltaTime(), 0.25f);

    const auto frames = director.getTotalFrames();
    director.stopAnimation();
    clock.advance(5.0);
    // While stopped, the loop counts no frame, even though the clock has moved on by 5 s.
    director.mainLoop();
    EXPECT_EQ(director.getTotalFrames(), frames);

    director.startAnimation();
    director.mainLoop();
    EXPECT_EQ(director.getTotalFrames(), frames + 1);
    EXPECT_FLOAT_EQ(director.getDeltaTime(), 0.0f) << "the stopped time is not one long frame";
    clock.advance(1.0 / 60.0);
    director.mainLoop();
    EXPECT_NEAR(director.getDeltaTime(), 1.0f / 60.0f, 1e-6f);
}

TEST_F(DirectorTest, RefusesNonPositiveIntervalsAndScaleFactors)
{
    // Values other than the defaults come first, so that the checks can tell a refused call from
    // one that fell back to a default.
    director.setAnimationInterval(1.0 / 30.0);
    director.setContentScaleFactor(2.0f);
    director.setAnimationInterval(0.0);
    director.setAnimationInterval(-1.0);
    director.setContentScaleFactor(0.0f);
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 30.0);
    EXPECT_FLOAT_EQ(director.getContentScaleFactor(), 2.0f);
    EXPECT_EQ(logs.count("refused"), 3);
}

TEST_F(DirectorTest, EveryTickDrawsTheRunningSceneWithTheRecordingRenderer)
{
    auto* recording = dynamic_cast<RecordingRenderer*>(director.getRenderer());
    ASSERT_NE(recording, nullptr);
    ticks(3, 0.1f);
    EXPECT_EQ(recording->frameCount(), 3u);
    EXPECT_EQ(director.getTotalFrames(), 3u);
}

TEST_F(DirectorTest, SizesFollowTheViewAndSurviveHavingNone)
{
    EXPECT_EQ(director.getVisibleSize(), Size(768, 1024)) << "before a design resolution: the frame";
    director.getOpenGLView()->setFrameSize(1536, 2048);
    // Frame and design size have the same proportions, a scale of 2 on both axes, so SHOW_ALL
    // leaves no bars and the visible size equals the design size. Point (0,0) at the top left
    // becomes y = 1024 - 0.
    director.getOpenGLView()->setDesignResolutionSize(768, 1024, ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(director.getWinSize(), Size(768, 1024));
    EXPECT_EQ(director.getVisibleSize(), Size(768, 1024));
    EXPECT_EQ(director.convertToGL(Vec2(0, 0)), Vec2(0, 1024));

    // Without a view the sizes are zero and points pass through unconverted. The tap and the tick
    // that follow have no expectation of their own; they only have to get through without a view.
    director.setOpenGLView(nullptr);
    EXPECT_EQ(director.getVisibleSize(), Size());
    EXPECT_EQ(director.convertToGL(Vec2(3, 4)), Vec2(3, 4));
    tapAt(Vec2(1, 1));
    director.tick(0.1f);
}

// Counts how often it entered the stage, saw its entrance finish, and left.
class StayProbe : public Scene {
public:
    static StayProbe* create() { return createWith<StayProbe>(); }
    void onEnter() override
    {
        Scene::onEnter();
        ++enters;
    }
    void onEnterTransitionDidFinish() override
    {
        Scene::onEnterTransitionDidFinish();
        ++finishes;
    }
    void onExit() override
    {
        ++exits;
        Scene::onExit();
    }
    int enters = 0, finishes = 0, exits = 0;
};

TEST_F(DirectorTest, ReplacingWithTheSceneThatRunsKeepsItOnTheStageAndRunning)
{
    struct Case {
        const char* name;
        bool duringTransition; // the scene is the incoming one of a running transition
    };
    for (const Case c : {Case{"plain", false}, Case{"during a transition", true}}) {
        director.reset();
        StayProbe* target = StayProbe::create();
        // Keeps the probe alive across the switches and the director's reset, until the release at
        // the end of the round.
        target->retain();
        if (c.duringTransition) {
            director.runWithScene(Scene::create());
            director.replaceScene(TransitionFade::create(1.0f, target));
            // Only 0.2 s of the 1 s fade have passed, so the transition is still the running scene
            // and the target has entered as its incoming one.
            ticks(2, 0.1f);
            ASSERT_NE(director.getRunningScene(), target) << c.name;
        } else {
            director.runWithScene(target);
        }
        int timer = 0;
        target->schedule([&](float) { ++timer; }, 0.0f, "t");
        // The request cuts the fade short: after 0.3 s more the target itself must be running,
        // without leaving and entering again. Its entrance still has to be finished exactly once,
        // whether that happened at the start or through this switch.
        director.replaceScene(target);
        ticks(3, 0.1f);
        EXPECT_EQ(director.getRunningScene(), target) << c.name;
        EXPECT_TRUE(target->isRunning()) << c.name;
        EXPECT_EQ(target->enters, 1) << c.name;
        EXPECT_EQ(target->exits, 0) << c.name;
        EXPECT_EQ(target->finishes, 1) << c.name << ": its entrance finishes once";
        EXPECT_EQ(timer, 3) << c.name << ": its timer fires at every tick, the switch's too";
        // Cutting a transition short must not leave touch input switched off.
        EXPECT_TRUE(director.getEventDispatcher()->isEnabled()) << c.name;
        director.reset();
        target->release();
    }
}

TEST_F(DirectorTest, ResetEndsTheRunningAndPendingScenes)
{
    director.reset();
    ProbeScene* first = ProbeScene::create(&events, "first");
    ProbeScene* pending = ProbeScene::create(&events, "pending");
    director.runWithScene(first);
    director.replaceScene(pending);
    // The pending scene was never switched to, so it may log neither an entry nor an exit. Only
    // the running one has to leave the stage.
    director.reset();
    EXPECT_EQ(events, (std::vector<std::string>{"first:enter", "first:exit"}));
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_TRUE(director.getEventDispatcher()->isEnabled());
}

} // namespace
