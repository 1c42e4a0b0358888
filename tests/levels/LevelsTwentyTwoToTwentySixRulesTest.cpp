#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/base/LevelLayout.h"
#include "levels/mechanics/HiddenMarker.h"
#include "levels/mechanics/TeleportRing.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelPlayFixture.h"

#include <box2d/box2d.h>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace {

// Each of levels 22 to 26 on its demo scene: the nodes it looks up, its texts, sounds, effects,
// z-orders, pushes and delays.
class LevelsTwentyTwoToTwentySixRulesTest : public LevelFixture {
protected:
    void start(int number)
    {
        logs.clear();
        ASSERT_NE(startLevel(number), nullptr);
        tick();
    }
    template <class M> std::vector<const M*> mechanicsOf() const
    {
        std::vector<const M*> found;
        for (const auto& m : level->mechanics()) {
            if (auto* one = dynamic_cast<const M*>(m.get())) found.push_back(one);
        }
        return found;
    }
    // The effect file the level's description gives the box.
    static std::string effectOf(int number, const std::string& node)
    {
        for (const MechanicSpec& mechanic : LevelPlayFixture::descriptionOf(number).mechanics) {
            const auto* taps = std::get_if<BoxTapSpec>(&mechanic);
            if (!taps) continue;
            for (const BoxSpec& box : taps->boxes) {
                if (box.node == node) return box.effect;
            }
        }
        return "";
    }
};

enum class Leave { RemovedLater, ParkedLater };

struct BoxCase {
    int level;
    const char* node;
    const char* line;
    const char* effect;
    Leave leave;
};

TEST_F(LevelsTwentyTwoToTwentySixRulesTest, EachBoxLogsPlaysShowsAndLeavesAsItsLevelSays)
{
    const BoxCase cases[] = {
        {22, "Box_1_3", "Box[1] Touch", "sequre.plist", Leave::ParkedLater},
        {22, "Box_1_4", "Box[2] Touch", "squre.plist", Leave::ParkedLater},
        {22, "Box_1_5", "Box[3] Touch", "squre.plist", Leave::ParkedLater},
        {22, "Box_1_6", "Box[4] Touch", "squre.plist", Leave::ParkedLater},
        {22, "Box_2_2", "Box[5] Touch", "squre.plist", Leave::ParkedLater},
        {22, "Box_2_3", "Box[6] Touch", "squre.plist", Leave::ParkedLater},
        {22, "Box_1_8", "Box[7] Touch", "squre.plist", Leave::RemovedLater},
        {22, "Box_1_7", "Box[8] Touch", "squre.plist", Leave::ParkedLater},
        {22, "Box_2_9", "Box[9] Touch", "squre.plist", Leave::ParkedLater},
        {22, "Box_1_9", "Box[10] Touch", "squre.plist", Leave::ParkedLater},
        {22, "Box_1_10", "Box[11] Touch", "squre.plist", Leave::ParkedLater},
        {23, "Box_1_3", "Box[1] Touch", "squre.plist", Leave::RemovedLater},
        {23, "Box_1_4", "Box[2] Touch", "squre.plist", Leave::RemovedLater},
        {23, "Box_2_2", "Box[3] Touch", "squre.plist", Leave::RemovedLater},
        {23, "Box_1_5", "Box[4] Touch", "squre.plist", Leave::RemovedLater},
        {23, "Box_1_6", "Box[5] Touch", "squre.plist", Leave::RemovedLater},
        {23, "Box_2_3", "Box[6] Touch", "squre.plist", Leave::RemovedLater},
        {23, "Box_2_4", "Box[7] Touch", "squre.plist", Leave::RemovedLater},
        {25, "Box_3_3", "Box[1] Touch", "Tryangle.plist", Leave::RemovedLater},
        {25, "Box_3_2", "Box[2] Touch", "Tryangle.plist", Leave::RemovedLater},
        {25, "Box_3_4", "Box[3] Touch", "Tryangle.plist", Leave::RemovedLater},
        {25, "Box_2_1", "Box[4] Touch", "Tryangle.plist", Leave::RemovedLater},
        {26, "Box_4", "Box[1] Touch", "squre.plist", Leave::RemovedLater},
        {26, "Box_2_4", "Box[2] Touch", "squre.plist", Leave::RemovedLater},
        {26, "Box_2_2", "Box[3] Touch", "squre.plist", Leave::RemovedLater},
        {26, "Box_1_5", "Box[4] Touch", "squre.plist", Leave::RemovedLater},
        {26, "Box_1_6", "Box[5] Touch", "recteangle.plist", Leave::RemovedLater},
        {26, "Box_1_3", "Box[6] Touch", "recteangle.plist", Leave::RemovedLater},
        {26, "Box_1_4", "Box[7] Touch", "recteangle.plist", Leave::RemovedLater},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.node);
        EXPECT_EQ(effectOf(c.level, c.node), c.effect);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        LHSprite* box = sprite(c.node);
        ASSERT_NE(box, nullptr);
        const eng::Vec2 at = box->getPosition();
        const int taps = soundCount("button_tap.mp3");
        tapOn(box);
        EXPECT_EQ(lineCount(c.line), 1);
        EXPECT_EQ(soundCount("button_tap.mp3"), taps + 1);
        const auto shown = effects(LevelLayout::kEffectZ);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getPosition(), at);
        tapOn(box);
        EXPECT_EQ(lineCount(c.line), 1) << "a tapped box answers no second tap";
        runFor(LevelLayout::kMoveNodeDelay - 2 * kFrame);
        EXPECT_NE(node(c.node), nullptr);
        EXPECT_EQ(lineCount("Move_node"), 0);
        runFor(4 * kFrame);
        EXPECT_EQ(lineCount("Move_node"), 1);
        if (c.leave == Leave::ParkedLater) {
            // Parked far off, still in the scene, its body switched off there.
            EXPECT_EQ(node(c.node), box);
            EXPECT_EQ(box->getPosition(), scaled({10000.0f, 10000.0f}));
            EXPECT_FALSE(box->getBox2dBody()->IsEnabled());
            EXPECT_EQ(box->getOpacity(), 255) << "no fade";
        } else {
            EXPECT_EQ(node(c.node), nullptr);
        }
    }
}

struct WhistleCase {
    int level;
    const char* node;
    const char* line;
    bool costsStar;
};

TEST_F(LevelsTwentyTwoToTwentySixRulesTest, EachWhistleLogsAndCostsAStarOrNotAsItsLevelSays)
{
    const WhistleCase cases[] = {
        {22, "whistle2", "Whistle...", true},   {22, "whistle3", "Whistle1...", false},
        {22, "whistle4", "Whistle1...", false}, {23, "whistle2", "Whistle...", true},
        {23, "whistle3", "Whistle1...", false}, {24, "whistle2", "Whistle...", true},
        {26, "whistle2", "Whistle...", true},   {26, "whistle3", "Whistle1...", false},
    };
    for (const WhistleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.node);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        LHSprite* whistle = sprite(c.node);
        ASSERT_NE(whistle, nullptr);
        const eng::Vec2 at = whistle->getPosition();
        const std::size_t played = sounds().size();
        pin(level->ball(), at);
        contact(level->ball(), level->ball());
        EXPECT_EQ(lineCount(c.line), 1);
        EXPECT_EQ(level->starPenalty(), c.costsStar ? 1 : 0);
        const auto shown = effects(LevelLayout::kEffectZ);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getPosition(), at);
        EXPECT_EQ(sounds().size(), played) << "a pickup plays no sound";
        EXPECT_EQ(node(c.node), nullptr);
    }
}

struct GoalCase {
    int level;
    const char* net;
    eng::Vec2 doneAt;
    const char* label;
    const char* starWhistle;
};

TEST_F(LevelsTwentyTwoToTwentySixRulesTest, EachGoalAndPanelIsLaidAsItsLevelSays)
{
    const GoalCase cases[] = {
        {22, "Net_1_2", {112.0f, 220.0f}, "2 2", "whistle2"},
        {23, "Net_2_2", {538.0f, 237.0f}, "2 3", "whistle2"},
        {24, "Net_2_2", {403.0f, 342.0f}, "2 4", "whistle2"},
        {25, "Net_1_2", {295.0f, 670.0f}, "2 5", "whistle2"},
        {26, "Net_1_3", {58.0f, 501.0f}, "2 6", "whistle2"},
    };
    for (const GoalCase& c : cases) {
        SCOPED_TRACE(c.level);
        const int starts = soundCount("whistle.mp3");
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        EXPECT_EQ(soundCount("whistle.mp3"), starts + 1) << "the start sound";
        EXPECT_EQ(lineCount("SetAllVariable"), 1) << "reset once running";
        EXPECT_TRUE(eng::Director::instance().getScheduler()->isUpdateScheduled(level)) << "the fall test";
        contact("Ball", c.net);
        contact(c.net, "Ball");
        EXPECT_EQ(lineCount("You Win..."), 1);
        const auto goal = effects(LevelLayout::kLowEffectZ);
        ASSERT_EQ(goal.size(), 1u);
        EXPECT_EQ(goal[0]->getPosition(), scaled(c.doneAt));
        EXPECT_FALSE(eng::Director::instance().getScheduler()->isUpdateScheduled(level))
            << "the goal stops the fall test";
        // The star whistle still costs its star between the goal and the panel.
        pin(level->ball(), sprite(c.starWhistle)->getPosition());
        contact(level->ball(), level->ball());
        runFor(1.45f);
        EXPECT_FALSE(level->completePanel().isOpen());
        runFor(0.1f);
        const CompletePanel& panel = level->completePanel();
        ASSERT_TRUE(panel.isOpen());
        ASSERT_NE(panel.label(), nullptr);
        EXPECT_EQ(panel.label()->getString(), c.label);
        EXPECT_NE(panel.dimSprite(), nullptr);
        EXPECT_NE(panel.celebrationEffects()[0], nullptr);
        int stars = 0;
        for (eng::Sprite* star : panel.stars())
            stars += star ? 1 : 0;
        EXPECT_EQ(stars, 2);
        EXPECT_FALSE(level->hud().pauseMenu()->isEnabled());
    }
}

struct ReplayCase {
    int level;
    bool soundFirst; // "Button.mp3" before the fresh level's start sound
};

TEST_F(LevelsTwentyTwoToTwentySixRulesTest, EachPanelReplayFadesForHalfASecondAndSoundsAsItsLevelSays)
{
    const ReplayCase cases[] = {{22, false}, {23, true}, {24, false}, {25, true}, {26, false}};
    for (const ReplayCase& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        tapOn(level->hud().pauseItem());
        const std::size_t played = sounds().size();
        tapOn(level->hud().replayItem());
        const std::vector<std::string> all = sounds();
        const std::vector<std::string> since(all.begin() + static_cast<std::ptrdiff_t>(played), all.end());
        const std::vector<std::string> expected = c.soundFirst
                                                      ? std::vector<std::string>{"Button.mp3", "whistle.mp3"}
                                                      : std::vector<std::string>{"whistle.mp3", "Button.mp3"};
        EXPECT_EQ(since, expected);
        eng::TransitionScene* replay = nextTransition();
        ASSERT_NE(replay, nullptr);
        EXPECT_FLOAT_EQ(replay->getDuration(), 0.5f);
        settledScene();
    }
}

TEST_F(LevelsTwentyTwoToTwentySixRulesTest,
       LevelTwentyFivesFanIsTappedOnItsImageAndPushesOnItsFirstSwitchOnOnly)
{
    ASSERT_NO_FATAL_FAILURE(start(25));
    LHSprite* fan = sprite("Fen_img_1");
    ASSERT_NE(fan, nullptr);
    b2Body* ball = level->ball()->getBox2dBody();
    struct Tap {
        const char* what;
        bool on;
        int fanSounds;
        bool pushes;
    };
    const Tap taps[] = {{"first switch-on", true, 1, true},
                        {"switch-off", false, 1, false},
                        {"second switch-on", true, 1, false}};
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.what);
        const b2Vec2 before = ball->GetLinearVelocity();
        const int stops = audio->effectStops();
        tapOn(fan);
        EXPECT_EQ(fan->getActiveAnimation() != nullptr, t.on);
        EXPECT_EQ(level->board().flag("fan_On"), t.on ? 1 : 0);
        EXPECT_EQ(soundCount("fan_new.mp3"), t.fanSounds);
        EXPECT_EQ(audio->effectStops(), stops + (t.on ? 0 : 1));
        const b2Vec2 change = ball->GetLinearVelocity() - before;
        EXPECT_NEAR(change.x * ball->GetMass(), t.pushes ? -1.0f : 0.0f, 1e-4);
        EXPECT_NEAR(change.y * ball->GetMass(), t.pushes ? 20.0f : 0.0f, 1e-4);
        tick();
    }
    EXPECT_EQ(soundCount("button_tap.mp3"), 0) << "the fan is no box";

    // After the goal a tap leaves the fan as it is.
    contact("Ball", "Net_1_2");
    tapOn(fan);
    EXPECT_NE(fan->getActiveAnimation(), nullptr);
}

struct UnderPanelCase {
    int level;
    const char* box;
    const char* line;
};

TEST_F(LevelsTwentyTwoToTwentySixRulesTest, ATapUnderThePausePanelStillTakesABoxWhoseExitWaitsForTheDirector)
{
    const UnderPanelCase cases[] = {{22, "Box_1_4", "Box[2] Touch"},
                                    {23, "Box_1_3", "Box[1] Touch"},
                                    {25, "Box_3_3", "Box[1] Touch"},
                                    {26, "Box_4", "Box[1] Touch"}};
    for (const UnderPanelCase& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        LHSprite* box = sprite(c.box);
        ASSERT_NE(box, nullptr);
        const eng::Vec2 at = box->getPosition();
        tapOn(level->hud().pauseItem());
        ASSERT_TRUE(eng::Director::instance().isPaused());
        tapOn(box);
        EXPECT_EQ(lineCount(c.line), 1);
        runFor(0.5f);
        EXPECT_EQ(box->getPosition(), at) << "Move_node waits";
        eng::Director::instance().resume();
        runFor(0.15f);
        EXPECT_EQ(lineCount("Move_node"), 1);
    }
}

TEST_F(LevelsTwentyTwoToTwentySixRulesTest, LevelTwentyFoursBombKicksTheBoxAndTheBallByImpulsesOnce)
{
    ASSERT_NO_FATAL_FAILURE(start(24));
    LHSprite* bomb = sprite("Bomb");
    LHSprite* box = sprite("Box_2_4");
    ASSERT_NE(bomb, nullptr);
    ASSERT_NE(box, nullptr);
    struct Kick {
        b2Body* body;
        b2Vec2 impulse;
        b2Vec2 before;
    };
    std::vector<Kick> kicks = {{box->getBox2dBody(), {0.0f, 3.0f}, {}},
                               {level->ball()->getBox2dBody(), {-1.0f, 4.0f}, {}}};
    for (Kick& kick : kicks)
        kick.before = kick.body->GetLinearVelocity();
    const eng::Vec2 at = bomb->getPosition();
    const int blasts = soundCount("blast.mp3");
    tapOn(bomb);
    EXPECT_EQ(soundCount("blast.mp3"), blasts + 1);
    for (const Kick& kick : kicks) {
        const b2Vec2 change = kick.body->GetLinearVelocity() - kick.before;
        EXPECT_NEAR(change.x * kick.body->GetMass(), kick.impulse.x, 1e-4);
        EXPECT_NEAR(change.y * kick.body->GetMass(), kick.impulse.y, 1e-4);
    }
    const auto shown = effects(LevelLayout::kLowEffectZ);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getPosition(), at);
    EXPECT_EQ(node("Bomb"), nullptr);
    EXPECT_NE(node("Box_2_4"), nullptr) << "the bomb clears nothing";
    EXPECT_EQ(level->board().flag("bomb_Used"), 1);
    for (const char* quiet : {"Box_2_4", "Ball"}) {
        tapOn(sprite(quiet));
        EXPECT_EQ(soundCount("blast.mp3"), blasts + 1) << quiet;
        EXPECT_EQ(soundCount("button_tap.mp3"), 0) << "level 24 has no box tap";
    }
}

struct MarkerCase {
    int level;
    eng::Vec2 at;
};

TEST_F(LevelsTwentyTwoToTwentySixRulesTest, LevelTwentyFoursMarkersStandWhereItPutsThemAndAnswerNothing)
{
    const MarkerCase cases[] = {{24, {150.0f, 200.0f}}, {24, {430.0f, 490.0f}}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const MarkerCase& c = cases[i];
        SCOPED_TRACE(i);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        const auto markers = mechanicsOf<HiddenMarker>();
        ASSERT_EQ(markers.size(), std::size(cases));
        const eng::Sprite* marker = markers[i]->marker();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->getPosition(), scaled(c.at));
        EXPECT_FLOAT_EQ(marker->getScaleX(), 0.5f * level->scaleX());
        EXPECT_FLOAT_EQ(marker->getScaleY(), 0.5f * level->scaleY());
        EXPECT_EQ(marker->getLocalZOrder(), LevelLayout::kMarkerZ);
        pin(level->ball(), scaled(c.at));
        contact(level->ball(), level->ball());
        runFor(1.0f);
        EXPECT_EQ(level->levelState(), 0);
        EXPECT_EQ(lineCount("is_Ball_move"), 0);
        EXPECT_EQ(level->ball()->getPosition(), scaled(c.at));
    }
}

TEST_F(LevelsTwentyTwoToTwentySixRulesTest, LevelTwentySixsRingTakesTheBallOnceFromItsMarkerToItsExit)
{
    ASSERT_NO_FATAL_FAILURE(start(26));
    const auto rings = mechanicsOf<TeleportRing>();
    ASSERT_EQ(rings.size(), 1u);
    const eng::Sprite* marker = rings[0]->marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getPosition(), scaled({140.0f, 280.0f}));
    EXPECT_FLOAT_EQ(marker->getScaleX(), 0.5f * level->scaleX());
    EXPECT_FLOAT_EQ(marker->getScaleY(), 0.5f * level->scaleY());
    EXPECT_EQ(marker->getLocalZOrder(), LevelLayout::kMarkerZ);

    LHSprite* ball = level->ball();
    pin(ball, scaled({140.0f, 280.0f}));
    contact(ball, ball);
    EXPECT_EQ(level->board().flag("ring_Used"), 1);
    runFor(0.45f);
    EXPECT_LT(ball->getScaleX(), 1.0f) << "shrinking";
    EXPECT_FLOAT_EQ(ball->getScaleX(), ball->getScaleY()) << "one factor on both axes";
    EXPECT_EQ(lineCount("is_Ball_move"), 0);
    runFor(0.1f);
    EXPECT_EQ(lineCount("is_Ball_move"), 1);
    // Through the body and back: a rounding off the exact point.
    EXPECT_NEAR(ball->getPositionX(), scaled({250.0f, 635.0f}).x, 1e-3);
    EXPECT_NEAR(ball->getPositionY(), scaled({250.0f, 635.0f}).y, 1e-3);
    // The grow and its spin take 0.3 s after their own delay.
    runFor(0.05f + LevelLayout::kRingDelay + 0.3f);
    EXPECT_FLOAT_EQ(ball->getScaleX(), 0.8f * level->scaleX());
    EXPECT_FLOAT_EQ(ball->getScaleY(), 0.8f * level->scaleY());
    EXPECT_NEAR(std::remainder(ball->getRotation() + 150.0f, 360.0f), 0.0f, 1e-3);

    pin(ball, scaled({140.0f, 280.0f}));
    contact(ball, ball);
    runFor(1.0f);
    EXPECT_EQ(lineCount("is_Ball_move"), 1) << "the ring takes the ball once";
}

} // namespace
