/*
 * Drives scene changes tick by tick and checks which scenes run, draw and receive touches before,
 * during and after a transition. BusyScene counts what happens to it in an Activity owned by the
 * test, so its life on and off the stage can be compared as numbers. A replacement takes effect at
 * the next tick, and the transition's clock starts one tick later still; the tick counts in these
 * tests depend on that. Scenes that are examined after leaving the stage are retained first and
 * released at the end.
 */
#include "engine/action/MoveTo.h"
#include "engine/director/TransitionFade.h"
#include "engine/director/TransitionSlideInT.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/render/RecordingRenderer.h"
#include "tests/engine/StageFixture.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace eng;

// What a scene did: its timer firings, updates, touches, and where its action got to.
struct Activity {
    int timer = 0;
    int updates = 0;
    int touches = 0;
    int lateOneShot = 0;
};

class BusyScene : public Scene {
public:
    static BusyScene* create(Activity* activity) { return createWith<BusyScene>(activity); }
    using Scene::init;
    bool init(Activity* activity)
    {
        if (!Scene::init()) return false;
        // Kept as a plain pointer: the Activity must outlive the timers and listeners that write
        // to it.
        activity_ = activity;
        mover = Node::create();
        addChild(mover);
        return true;
    }
    void onEnter() override
    {
        Scene::onEnter();
        // Timers, action and listener are set up on the first entry only. A second set would spoil
        // tests that expect exactly one firing per tick.
        if (armed_) return;
        armed_ = true;
        // An interval of zero fires at every tick, while the one-shot below is due once, after
        // half a second.
        schedule([this](float) { ++activity_->timer; }, 0.0f, "every frame");
        scheduleOnce([this](float) { ++activity_->lateOneShot; }, 0.5f, "later");
        scheduleUpdate();
        // The move covers 100 points in 10 seconds, about one point per 0.1 tick, so it is still
        // under way when the tests look at it.
        mover->runAction(MoveTo::create(10.0f, Vec2(100, 0)));
        auto* listener = EventListenerTouchAllAtOnce::create();
        listener->onTouchesBegan = [this](const std::vector<Touch*>&, Event*) { ++activity_->touches; };
        Director::instance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
    void update(float) override { ++activity_->updates; }

    Node* mover = nullptr;

private:
    Activity* activity_ = nullptr;
    bool armed_ = false;
};

using MakeTransition = std::function<TransitionScene*(float, Scene*)>;

struct KindCase {
    const char* name;
    MakeTransition make;
};

const KindCase kKinds[] = {
    {"fade", [](float d, Scene* s) { return TransitionFade::create(d, s); }},
    {"slide in from the top", [](float d, Scene* s) { return TransitionSlideInT::create(d, s); }},
};

class TransitionTest : public StageFixture {
protected:
    TransitionTest()
    {
        // Clears away the plain scene that StageFixture has started, so that the busy one becomes
        // the first on the stage.
        director.reset();
        outgoing = BusyScene::create(&before);
        director.runWithScene(outgoing);
    }

    Activity before, after;
    BusyScene* outgoing = nullptr;
};

TEST_F(TransitionTest, KeepsTheOutgoingSceneRunningUntilItsEndDispatchesNoTouchAndHandsOver)
{
    for (const KindCase& kind : kKinds) {
        // The loop runs inside one test, so the director and both counters start afresh for each
        // kind of transition.
        director.reset();
        before = after = Activity{};
        outgoing = BusyScene::create(&before);
        outgoing->retain();
        director.runWithScene(outgoing);
        ticks(2, 0.1f);
        int pastTheEnd = 0;
        // Due 1.5 seconds from now, while the transition is over after about 1.1, so this timer is
        // still pending when its scene leaves the stage.
        outgoing->scheduleOnce([&](float) { ++pastTheEnd; }, 1.5f, "past the end");

        BusyScene* incoming = BusyScene::create(&after);
        TransitionScene* transition = kind.make(1.0f, incoming);
        director.replaceScene(transition);
        tapAt(Vec2(10, 10)); // asked for, not yet switched: already no touches
        // The first tick only switches the transition in; the other nine bring its clock to 0.9 of
        // 1.0 seconds, so it is still running after the loop.
        for (int tick = 1; tick <= 10; ++tick) {
            SCOPED_TRACE(testing::Message() << kind.name << " tick " << tick);
            const Activity was = before;
            const float moverX = outgoing->mover->getPositionX();
            director.tick(0.1f);
            tapAt(Vec2(10, 10));
            EXPECT_EQ(director.getRunningScene(), transition);
            EXPECT_TRUE(outgoing->isRunning()) << "on the stage until the end";
            EXPECT_EQ(before.timer, was.timer + 1);
            EXPECT_EQ(before.updates, was.updates + 1);
            EXPECT_GT(outgoing->mover->getPositionX(), moverX) << "its action goes on";
        }
        EXPECT_EQ(before.lateOneShot, 1) << kind.name << ": a one-shot due under the transition fires";
        EXPECT_EQ(before.touches, 0) << kind.name;
        EXPECT_EQ(after.touches, 0) << kind.name;
        EXPECT_GT(after.timer, 0) << kind.name << ": the incoming scene is on the stage already";

        director.tick(0.1f); // the duration is reached: hand over
        EXPECT_EQ(director.getRunningScene(), incoming) << kind.name;
        EXPECT_FALSE(outgoing->isRunning()) << kind.name;
        EXPECT_EQ(incoming->getPosition(), Vec2()) << kind.name;
        // Taken after the tick that hands over, because the outgoing scene may still count during
        // that tick.
        const Activity atHandOver = before;
        const float moverAtHandOver = outgoing->mover->getPositionX();
        const int timerAtHandOver = after.timer;
        director.tick(0.1f);
        tapAt(Vec2(10, 10));
        EXPECT_EQ(after.timer, timerAtHandOver + 1) << kind.name;
        EXPECT_EQ(after.touches, 1) << kind.name;
        // Ten more ticks bring the time since the one-shot was scheduled to 2.2 seconds, well past
        // its 1.5.
        ticks(10, 0.1f);
        EXPECT_EQ(before.timer, atHandOver.timer) << kind.name << ": off the stage, its timers stop";
        EXPECT_EQ(before.updates, atHandOver.updates) << kind.name;
        EXPECT_EQ(pastTheEnd, 0) << kind.name << ": a one-shot due after the end never fires";
        EXPECT_FLOAT_EQ(outgoing->mover->getPositionX(), moverAtHandOver) << kind.name;
        outgoing->release();
    }
}

TEST_F(TransitionTest, FadeGoesThroughBlack)
{
    Scene* incoming = Scene::create();
    auto* fade = TransitionFade::create(1.0f, incoming);
    director.replaceScene(fade);
    director.tick(0.1f); // switched in; its clock starts at the next tick
    EXPECT_EQ(fade->getCoverOpacity(), 0);
    EXPECT_EQ(fade->getShownScene(), outgoing);

    struct Step {
        int ticks;
        int opacity;
        bool incomingShown;
    };
    // The ticks add up to 0.1, 0.3, 0.5, 0.7 and 1.0 seconds. The cover needs half the duration to
    // reach 255, so 0.1 gives 0.1 / 0.5 * 255 = 51 and 0.3 gives 153; the scenes swap at full
    // black and the cover fades out again.
    const Step steps[] = {{1, 51, false}, {2, 153, false}, {2, 255, true}, {2, 153, true}, {3, 0, true}};
    auto* recording = dynamic_cast<RecordingRenderer*>(director.getRenderer());
    for (const Step& step : steps) {
        ticks(step.ticks, 0.1f);
        // The last step reaches the full duration and hands over. The test holds no reference to
        // the fade, so it must not be asked anything from then on.
        if (director.getRunningScene() != fade) break;
        EXPECT_NEAR(fade->getCoverOpacity(), step.opacity, 1);
        EXPECT_EQ(fade->getShownScene(), step.incomingShown ? incoming : static_cast<Scene*>(outgoing));
        if (step.opacity > 0) {
            ASSERT_FALSE(recording->draws().empty());
            // The cover has to be the last draw, and the checks below expect it black, as opaque
            // as the fade reports, and reaching the far corner of the 768 x 1024 screen.
            const auto& cover = recording->draws().back();
            EXPECT_EQ(cover.globalZ, std::numeric_limits<float>::max()) << "over everything";
            ASSERT_EQ(cover.vertices.size(), 4u);
            EXPECT_EQ(cover.vertices[0].color.a, fade->getCoverOpacity());
            EXPECT_EQ(cover.vertices[0].color.r, 0);
            EXPECT_EQ(cover.vertices[3].position, Vec2(768, 1024));
        }
    }
    EXPECT_EQ(director.getRunningScene(), incoming);
}

TEST_F(TransitionTest, SlideInFromTheTopMovesTheIncomingSceneDownIntoPlace)
{
    Scene* incoming = Scene::create();
    director.replaceScene(TransitionSlideInT::create(0.5f, incoming));
    director.tick(0.1f);
    EXPECT_EQ(incoming->getPosition(), Vec2(0, 1024)) << "starts one screen above";
    ticks(2, 0.1f);
    // Two ticks are 0.2 of 0.5 seconds, so 40 % of the way is done and 60 % of 1024, about 614,
    // remains.
    EXPECT_NEAR(incoming->getPositionY(), 1024 * 0.6f, 1e-3f);
    ticks(3, 0.1f);
    EXPECT_EQ(director.getRunningScene(), incoming);
    EXPECT_EQ(incoming->getPosition(), Vec2());
}

TEST_F(TransitionTest, AReplaceAskedForDuringATransitionEndsItCleanly)
{
    for (const KindCase& kind : kKinds) {
        director.reset();
        outgoing = BusyScene::create(&before);
        outgoing->retain();
        director.runWithScene(outgoing);
        Scene* middle = Scene::create();
        middle->retain();
        director.replaceScene(kind.make(1.0f, middle));
        ticks(3, 0.1f);
        Scene* last = Scene::create();
        director.replaceScene(last);
        director.tick(0.1f);
        EXPECT_EQ(director.getRunningScene(), last) << kind.name;
        EXPECT_FALSE(middle->isRunning() || outgoing->isRunning()) << kind.name;
        // Touches are held back during a transition, so one that is cut short must still leave the
        // dispatcher enabled.
        EXPECT_TRUE(director.getEventDispatcher()->isEnabled()) << kind.name;
        middle->release();
        outgoing->release();
    }
}

TEST_F(TransitionTest, AZeroDurationHandsOverAtTheFollowingTick)
{
    Scene* incoming = Scene::create();
    director.replaceScene(TransitionFade::create(0.0f, incoming));
    director.tick(0.1f);
    // The first tick switches the fade in; even with no duration to wait for, the handover takes
    // this second one.
    director.tick(0.1f);
    EXPECT_EQ(director.getRunningScene(), incoming);
}

TEST_F(TransitionTest, ResetDuringATransitionTakesEverySceneOffTheStage)
{
    Scene* incoming = Scene::create();
    // Without these references the reset could destroy both scenes before isRunning() is asked.
    incoming->retain();
    outgoing->retain();
    director.replaceScene(TransitionFade::create(1.0f, incoming));
    ticks(3, 0.1f);
    director.reset();
    EXPECT_FALSE(incoming->isRunning());
    EXPECT_FALSE(outgoing->isRunning());
    incoming->release();
    outgoing->release();
}

} // namespace
