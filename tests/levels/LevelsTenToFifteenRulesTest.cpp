#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/base/LevelLayout.h"
#include "levels/base/LevelTexts.h"
#include "levels/mechanics/TeleportRing.h"
#include "runtime/animation/LHAnimation.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelFixture.h"

#include <box2d/box2d.h>
#include <string>
#include <vector>

namespace {

// Each of levels 10 to 15 on its demo scene: its fans, boxes, whistles, bombs, goal and panel,
// and what each level has of its own.
class LevelsTenToFifteenRulesTest : public LevelFixture {
protected:
    // Runs the level past its flag reset, which would also clear what a test's first taps set.
    void start(int number)
    {
        logs.clear();
        ASSERT_NE(startLevel(number), nullptr);
        runFor(0.15f);
    }
    // Puts the ball at `position`, at rest and free to be pushed.
    void place(eng::Vec2 position)
    {
        level->ball()->setPosition(position);
        level->ball()->getBox2dBody()->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    }
    b2Vec2 ballVelocity() const { return level->ball()->getBox2dBody()->GetLinearVelocity(); }
    float ballMass() const { return level->ball()->getBox2dBody()->GetMass(); }
    // The change of the ball's velocity that `act` gives it, times its mass: the impulse.
    template <class Act> b2Vec2 impulseOf(Act act)
    {
        const b2Vec2 before = ballVelocity();
        act();
        return ballMass() * (ballVelocity() - before);
    }
    void anyContact() { contact(level->ball(), level->ball()); }
};

enum class TapSound { None, Before, After };

struct FanCase {
    int level;
    const char* touchNode;
    const char* imageNode;
    eng::Vec2 push;
    TapSound tapSound;
    bool logsTouch;
};

TEST_F(LevelsTenToFifteenRulesTest, EachFanSwitchesItsImageAndPushesOnceAsItsLevelSays)
{
    const FanCase cases[] = {
        {10, "Fen_Frent", "Fen_img_1", {1.0f, 0.0f}, TapSound::None, false},
        {11, "Fen_Back", "Fen_img_1", {5.0f, 0.0f}, TapSound::Before, true},
        {11, "Fen_Back1", "Fen_img_2", {3.0f, 1.0f}, TapSound::After, true},
        {14, "Fen_Frent", "Fen_img_1", {3.0f, 0.0f}, TapSound::None, false},
        {15, "Fen_Frent", "Fen_img_1", {-1.0f, 0.0f}, TapSound::None, false}, // -scale_X on this screen
    };
    for (const FanCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.touchNode);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        ASSERT_FLOAT_EQ(level->scaleX(), 1.0f);
        LHSprite* image = sprite(c.imageNode);
        ASSERT_NE(image, nullptr);
        LHAnimation* blowing = image->getAnimationWithName(LevelTexts::kFanAnimation);
        ASSERT_NE(blowing, nullptr);
        EXPECT_EQ(image->getActiveAnimation(), nullptr) << "off at the start";

        const std::size_t calls0 = audio->calls().size();
        const b2Vec2 push = impulseOf([&] { tapOn(sprite(c.touchNode)); });
        EXPECT_NEAR(push.x, c.push.x, 1e-3);
        EXPECT_NEAR(push.y, c.push.y, 1e-3);
        EXPECT_EQ(image->getActiveAnimation(), blowing);
        tapOn(sprite(c.touchNode));
        EXPECT_EQ(image->getActiveAnimation(), nullptr);
        const b2Vec2 again = impulseOf([&] { tapOn(sprite(c.touchNode)); });
        EXPECT_NEAR(again.x, 0.0f, 1e-3) << "one push, at the first switch-on";
        EXPECT_EQ(image->getActiveAnimation(), blowing);

        const std::vector<std::string> calls(audio->calls().begin() + static_cast<long>(calls0),
                                             audio->calls().end());
        const std::string tap = "playEffect button_tap.mp3";
        const std::string fan = "playEffect fan_new.mp3";
        const std::string stop = "stopAllEffects";
        std::vector<std::string> expected;
        switch (c.tapSound) {
        case TapSound::None:
            expected = {fan, stop};
            break;
        case TapSound::Before:
            expected = {tap, fan, tap, stop, tap};
            break;
        case TapSound::After:
            expected = {fan, tap, stop, tap, tap};
            break;
        }
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(lineCount("Fen Touch"), c.logsTouch ? 3 : 0);
    }
}

TEST_F(LevelsTenToFifteenRulesTest, ATwoFanTouchTogglesBothAndNoFanAnswersAfterTheGoal)
{
    ASSERT_NO_FATAL_FAILURE(start(11));
    tapOn(sprite("Fen_Back"));
    EXPECT_EQ(level->board().flag("fan_On"), 1);
    EXPECT_EQ(level->board().flag("fan2_On"), 0) << "each fan has its own switch";
    contact("Net_1_2", "Ball");
    ASSERT_EQ(level->levelState(), 1);
    tapOn(sprite("Fen_Back"));
    tapOn(sprite("Fen_Back1"));
    EXPECT_EQ(level->board().flag("fan_On"), 1);
    EXPECT_EQ(level->board().flag("fan2_On"), 0);
    EXPECT_NE(sprite("Fen_img_1")->getActiveAnimation(), nullptr) << "a fan that was on stays on";
}

struct BoxCase {
    int level;
    const char* node;
    const char* line;
    const char* effect;
};

TEST_F(LevelsTenToFifteenRulesTest, EachBoxLogsPlaysShowsItsEffectAndLeavesWithMoveNode)
{
    const BoxCase cases[] = {
        {11, "Box_3_3", "Box[1] Touch", "Tryangle.plist"}, {11, "Box_3_2", "Box[2] Touch", "Tryangle.plist"},
        {11, "Box_3_1", "Box[3] Touch", "Tryangle.plist"}, {11, "Box_2_2", "Box[4] Touch", "squre.plist"},
        {12, "Box_1_3", "Box[1] Touch", "squre.plist"},    {12, "Box_1_4", "Box[2] Touch", "squre.plist"},
        {12, "Box_2_2", "Box[3] Touch", "sequre_2.plist"}, {12, "Box_4", "Box[4] Touch", "sequre_2.plist"},
        {13, "Box_1_3", "Box[1] Touch", "squre.plist"},    {13, "Box_1_4", "Box[2] Touch", "squre.plist"},
        {13, "Box_1_5", "Box[3] Touch", "squre.plist"},    {13, "Box_1_6", "Box[4] Touch", "squre.plist"},
        {13, "Box_2_3", "Box[5] Touch", "squre.plist"},    {15, "Box_2_1", "Box[1] Touch", "squre.plist"},
        {15, "Box_2_2", "Box[2] Touch", "squre.plist"},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.node);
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
        runFor(0.1f - 2 * kFrame);
        EXPECT_NE(node(c.node), nullptr);
        runFor(4 * kFrame);
        EXPECT_EQ(lineCount("Move_node"), 1);
        EXPECT_EQ(node(c.node), nullptr);
    }
}

struct WhistleCase {
    int level;
    const char* node;
    const char* line;
    bool costsStar;
};

TEST_F(LevelsTenToFifteenRulesTest, EachWhistleLogsAndCostsAStarOrNotAsItsLevelSays)
{
    const WhistleCase cases[] = {
        {10, "whistle1", "Whistle1...", false}, {10, "whistle2", "Whistle1...", false},
        {10, "whistle3", "Whistle2...", false}, {11, "whistle2", "Whistle1...", false},
        {11, "whistle3", "Whistle2...", false}, {11, "whistle4", "Whistle3...", false},
        {12, "whistle2", "Whistle1...", false}, {12, "whistle3", "Whistle2...", false},
        {12, "whistle4", "Whistle3...", false}, {13, "whistle1", "Whistle...", false},
        {13, "whistle2", "Whistle1...", false}, {14, "whistle2", "Whistle...", true},
        {14, "whistle3", "Whistle1...", false}, {15, "whistle2", "Whistle...", true},
        {15, "whistle3", "Whistle1...", false},
    };
    for (const WhistleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.node);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        LHSprite* whistle = sprite(c.node);
        ASSERT_NE(whistle, nullptr);
        pin(level->ball(), whistle->getPosition());
        anyContact();
        EXPECT_EQ(lineCount(c.line), 1);
        EXPECT_EQ(level->starPenalty(), c.costsStar ? 1 : 0);
        EXPECT_EQ(effects(LevelLayout::kEffectZ).size(), 1u);
        EXPECT_EQ(node(c.node), nullptr);
    }
}

struct GoalCase {
    int level;
    const char* net;
    eng::Vec2 doneAt;
    const char* label;
    bool fallTest;
    bool celebration;
    float flagReset; // seconds after the level starts running
};

TEST_F(LevelsTenToFifteenRulesTest, EachGoalAndPanelIsLaidAsItsLevelSays)
{
    const GoalCase cases[] = {
        {10, "Net_2_2", {503.0f, 256.0f}, "10", false, false, 0.0f},
        {11, "Net_1_2", {80.0f, 300.0f}, "11", true, true, 0.0f},
        {12, "Net_2_2", {559.0f, 286.0f}, "12", true, true, 0.0f},
        {13, "Net_1_2", {229.0f, 516.0f}, "13", true, true, 0.1f},
        {14, "Net_2_2", {389.0f, 215.0f}, "14", true, true, 0.0f},
        {15, "Net_1_2", {80.0f, 300.0f}, "15", true, true, 0.0f},
    };
    for (const GoalCase& c : cases) {
        SCOPED_TRACE(c.level);
        logs.clear();
        ASSERT_NE(startLevel(c.level), nullptr);
        tick();
        EXPECT_EQ(lineCount("SetAllVariable"), c.flagReset == 0.0f ? 1 : 0);
        runFor(c.flagReset);
        EXPECT_EQ(lineCount("SetAllVariable"), 1);
        EXPECT_EQ(eng::Director::instance().getScheduler()->isUpdateScheduled(level), c.fallTest);
        contact(c.net, "Ball");
        EXPECT_EQ(lineCount("You Win..."), 1);
        const auto goal = effects(LevelLayout::kLowEffectZ);
        ASSERT_EQ(goal.size(), 1u);
        EXPECT_EQ(goal[0]->getPosition(), scaled(c.doneAt));
        runFor(1.55f);
        const CompletePanel& panel = level->completePanel();
        ASSERT_TRUE(panel.isOpen());
        ASSERT_NE(panel.label(), nullptr);
        EXPECT_EQ(panel.label()->getString(), c.label);
        EXPECT_NE(panel.dimSprite(), nullptr);
        EXPECT_EQ(panel.celebrationEffects()[0] != nullptr, c.celebration);
    }
}

TEST_F(LevelsTenToFifteenRulesTest, LevelTenHasNoFallTestSoAFallenBallFailsNothing)
{
    ASSERT_NO_FATAL_FAILURE(start(10));
    pin(level->ball(), {level->ball()->getPositionX(), 20.0f});
    runFor(2.0f);
    EXPECT_FALSE(level->isLevelFailed());
    EXPECT_EQ(level->hud().failedPanel(), nullptr);
}

TEST_F(LevelsTenToFifteenRulesTest, LevelTwelvesBallIsDrawnInFrontOfItsSiblings)
{
    ASSERT_NO_FATAL_FAILURE(start(12));
    EXPECT_EQ(level->ball()->getLocalZOrder(), 2);
    EXPECT_EQ(level->ball()->getParent(), sprite("Box_2_2")->getParent());
}

TEST_F(LevelsTenToFifteenRulesTest, LevelThirteensBombsAreChainedAndClearTheUnseenBoxes)
{
    ASSERT_NO_FATAL_FAILURE(start(13));
    for (const char* hidden : {"Box_2_11", "Box_2_12", "Box_2_13"}) {
        ASSERT_NE(sprite(hidden), nullptr) << hidden;
        EXPECT_FALSE(sprite(hidden)->isVisible()) << hidden;
        EXPECT_TRUE(sprite(hidden)->getBox2dBody()->IsEnabled()) << hidden << " keeps its body";
    }
    const int blasts0 = soundCount("blast.mp3");
    tapOn(sprite("Bomb1"));
    EXPECT_EQ(soundCount("blast.mp3"), blasts0) << "Bomb1 waits for Bomb";
    LHSprite* second = sprite("Bomb1");
    const float secondMass = second->getBox2dBody()->GetMass();
    const b2Vec2 before = second->getBox2dBody()->GetLinearVelocity();
    tapOn(sprite("Bomb"));
    EXPECT_NEAR(secondMass * (second->getBox2dBody()->GetLinearVelocity().x - before.x), 5.0f, 1e-3);
    const b2Vec2 push = impulseOf([&] { tapOn(sprite("Bomb1")); });
    EXPECT_NEAR(push.x, 7.0f, 1e-3);
    EXPECT_EQ(soundCount("blast.mp3"), blasts0 + 2);
    for (const char* gone : {"Bomb", "Bomb1", "Box_2_11", "Box_2_12", "Box_2_13"})
        EXPECT_EQ(node(gone), nullptr) << gone;
}

TEST_F(LevelsTenToFifteenRulesTest, LevelThirteensRingTakesTheBallOnceToItsExit)
{
    ASSERT_NO_FATAL_FAILURE(start(13));
    const TeleportRing* ring = nullptr;
    for (const auto& m : level->mechanics())
        ring = ring ? ring : dynamic_cast<const TeleportRing*>(m.get());
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(ring->marker(), nullptr);
    EXPECT_EQ(ring->marker()->getPosition(), scaled({750.0f, 111.0f}));
    EXPECT_FLOAT_EQ(ring->marker()->getScaleX(), 0.5f * level->scaleX());
    pin(level->ball(), scaled({750.0f, 111.0f}));
    anyContact();
    runFor(0.55f);
    EXPECT_EQ(lineCount("is_Ball_move"), 1);
    EXPECT_NEAR(level->ball()->getPositionX(), scaled({500.0f, 630.0f}).x, 2.0);
    runFor(1.0f);
    EXPECT_FLOAT_EQ(level->ball()->getScaleX(), 0.8f * level->scaleY());
    pin(level->ball(), scaled({750.0f, 111.0f}));
    anyContact();
    runFor(0.6f);
    EXPECT_EQ(lineCount("is_Ball_move"), 1) << "once";
}

TEST_F(LevelsTenToFifteenRulesTest, LevelFourteensBumpPushesOnceEvenAfterTheGoal)
{
    ASSERT_NO_FATAL_FAILURE(start(14));
    contact("Net_2_2", "Ball");
    LHSprite* bump = sprite("mountain_4");
    ASSERT_NE(bump, nullptr);
    place(bump->getPosition());
    const b2Vec2 push = impulseOf([&] {
        anyContact();
        anyContact();
    });
    EXPECT_NEAR(push.x, 3.0f, 1e-3);
    EXPECT_NEAR(push.y, 0.0f, 1e-3);
    EXPECT_EQ(lineCount("mountin..."), 1);
}

TEST_F(LevelsTenToFifteenRulesTest, LevelFifteensStreamPushesPerContactWhileTheFanIsOnAlsoAfterTheGoal)
{
    ASSERT_NO_FATAL_FAILURE(start(15));
    LHSprite* fan = sprite("Fen_Frent");
    place(fan->getPosition());
    EXPECT_NEAR(impulseOf([&] { anyContact(); }).x, 0.0f, 1e-3) << "no stream while the fan is off";
    tapOn(fan);
    contact("Net_1_2", "Ball");
    ASSERT_EQ(level->levelState(), 1);
    place(fan->getPosition());
    const int streamed = lineCount("Fen...");
    const b2Vec2 push = impulseOf([&] {
        for (int i = 0; i < 3; ++i)
            anyContact();
    });
    EXPECT_NEAR(push.x, -3.0f, 1e-3);
    EXPECT_EQ(lineCount("Fen...") - streamed, 3);
}

struct ChainCase {
    const char* what;
    std::vector<const char*> order;
    float ballX;
};

TEST_F(LevelsTenToFifteenRulesTest, LevelFifteensBombPushesOnlyAfterBombOne)
{
    const ChainCase cases[] = {
        {"Bomb1 first", {"Bomb1", "Bomb"}, 0.0f},
        {"Bomb first", {"Bomb", "Bomb1"}, 5.0f},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(start(15));
        const b2Vec2 push = impulseOf([&] {
            for (const char* bomb : c.order)
                tapOn(sprite(bomb));
        });
        EXPECT_NEAR(push.x, c.ballX, 1e-3);
        EXPECT_NEAR(push.y, 12.0f, 1e-3);
        EXPECT_EQ(node("Bomb"), nullptr);
        EXPECT_EQ(node("Bomb1"), nullptr);
    }
}

} // namespace
