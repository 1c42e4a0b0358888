#include "app/Globals.h"
#include "engine/core/RefPtr.h"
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
#include "runtime/animation/LHAnimation.h"
#include "runtime/nodes/LHSprite.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "tests/levels/LevelFixture.h"

#include <box2d/box2d.h>
#include <string>
#include <vector>

namespace {

// Each of levels 32 to 36 on its demo scene: the nodes it looks up, its texts, sounds, effects,
// chains and delays.
class LevelsThirtyTwoToThirtySixRulesTest : public LevelFixture {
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
    void fall() { pin(level->ball(), {level->ball()->getPositionX(), 30.0f}); }
    // The ball at rest where nothing touches it and gravity does not act: only pushes move it.
    void holdInTheAir()
    {
        b2Body* ball = level->ball()->getBox2dBody();
        ball->SetGravityScale(0.0f);
        level->ball()->setPosition(scaled({400.0f, 300.0f}));
        ball->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        ball->SetAngularVelocity(0.0f);
    }
    eng::Director& director = eng::Director::instance();
};

struct BoxCase {
    int level;
    const char* node;
    const char* line;
};

TEST_F(LevelsThirtyTwoToThirtySixRulesTest, EachBoxLogsItsNumberAndLeavesWithTheNextMoveNode)
{
    const BoxCase cases[] = {
        {32, "Box_1_9", "Box[1] Touch"}, {32, "Box_1_4", "Box[2] Touch"}, {32, "Box_2_3", "Box[3] Touch"},
        {33, "Box_3_1", "Box[1] Touch"}, {33, "Box_1_3", "Box[2] Touch"}, {33, "Box_3_2", "Box[3] Touch"},
        {33, "Box_2_2", "Box[4] Touch"}, {33, "Box_4", "Box[5] Touch"},   {36, "Box_4", "Box[1] Touch"},
        {36, "Box_1_4", "Box[2] Touch"}, {36, "Box_1_5", "Box[3] Touch"}, {36, "Box_2_2", "Box[4] Touch"},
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
        // A second tap while it waits does nothing.
        tapOn(box);
        EXPECT_EQ(lineCount(c.line), 1);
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

TEST_F(LevelsThirtyTwoToThirtySixRulesTest, EachWhistleLogsOnceAndOnlyTheStarWhistleCostsAStar)
{
    const WhistleCase cases[] = {
        {32, "whistle2", "Whistle...", false},
        {32, "whistle1", "Whistle1...", false},
        {36, "whistle2", "Whistle...", true},
        {36, "whistle3", "Whistle1...", false},
    };
    for (const WhistleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.node);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        LHSprite* whistle = sprite(c.node);
        ASSERT_NE(whistle, nullptr);
        pin(level->ball(), whistle->getPosition());
        contact(level->ball(), level->ball());
        contact(level->ball(), level->ball());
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
};

const GoalCase goalCases[] = {
    {32, "Net_1_2", {164.0f, 512.0f}, "3 2"}, {33, "Net_1_3", {94.0f, 237.0f}, "3 3"},
    {34, "Net_2_2", {539.0f, 231.0f}, "3 4"}, {35, "Net_2_2", {503.0f, 256.0f}, "3 5"},
    {36, "Net_2_2", {537.0f, 219.0f}, "3 6"},
};

TEST_F(LevelsThirtyTwoToThirtySixRulesTest, EachGoalAndPanelIsLaidAsItsLevelSays)
{
    for (const GoalCase& c : goalCases) {
        SCOPED_TRACE(c.level);
        const int starts = soundCount("whistle.mp3");
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        EXPECT_EQ(soundCount("whistle.mp3"), starts + 1) << "the start sound";
        EXPECT_EQ(lineCount("SetAllVariable"), 1);
        EXPECT_TRUE(director.getScheduler()->isUpdateScheduled(level)) << "the fall test";
        contact(c.net, "Ball");
        contact("Ball", c.net);
        EXPECT_EQ(lineCount("You Win..."), 1);
        const auto goal = effects(LevelLayout::kLowEffectZ);
        ASSERT_EQ(goal.size(), 1u);
        EXPECT_EQ(goal[0]->getPosition(), scaled(c.doneAt));
        EXPECT_FALSE(director.getScheduler()->isUpdateScheduled(level)) << "the goal stops the fall test";
        runFor(1.45f);
        EXPECT_FALSE(level->completePanel().isOpen());
        runFor(0.1f);
        const CompletePanel& panel = level->completePanel();
        ASSERT_TRUE(panel.isOpen());
        ASSERT_NE(panel.label(), nullptr);
        EXPECT_EQ(panel.label()->getString(), c.label);
        EXPECT_NE(panel.dimSprite(), nullptr);
        EXPECT_NE(panel.celebrationEffects()[0], nullptr);
        EXPECT_FALSE(level->hud().pauseMenu()->isEnabled());

        ASSERT_NO_FATAL_FAILURE(start(c.level));
        tapOn(level->hud().pauseItem());
        EXPECT_NE(level->hud().dimSprite(), nullptr);
        tapOn(level->hud().mapItem());
        EXPECT_EQ(lineCount("call_Level_btn_Click()..."), 0) << "the map button writes nothing";
        settledScene();
        level = nullptr;
    }
}

TEST_F(LevelsThirtyTwoToThirtySixRulesTest, TheHudStaysLiveAfterAFallAndItsRetryLeavesOnceWithoutThePanel)
{
    for (const GoalCase& c : goalCases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        fall();
        tick();
        ASSERT_TRUE(level->isLevelFailed());
        EXPECT_TRUE(level->hud().pauseMenu()->isEnabled());
        ASSERT_TRUE(level->hud().retryMenu()->isEnabled());
        runFor(0.5f);
        // Held past the fade, which would otherwise free it.
        const eng::RefPtr<LevelScene> old(level);
        const int inits = lineCount("DID INIT OK");
        const int popups = soundCount("Popup.mp3");
        tapOn(level->hud().retryItem());
        tapOn(level->hud().retryItem());
        // The fade outlasts the failed panel's second: the old level neither opens it nor pauses.
        runFor(0.6f);
        EXPECT_FALSE(director.isPaused());
        EXPECT_EQ(old->hud().failedPanel(), nullptr);
        EXPECT_EQ(soundCount("Popup.mp3"), popups);
        auto* again = dynamic_cast<LevelScene*>(settledScene());
        ASSERT_NE(again, nullptr);
        EXPECT_NE(again, old.get());
        EXPECT_EQ(again->number(), c.level);
        EXPECT_EQ(lineCount("DID INIT OK"), inits + 1) << "one new level";
        level = nullptr;
    }
}

TEST_F(LevelsThirtyTwoToThirtySixRulesTest, APauseInTheSecondAfterAFallReplaysWithoutAFailedPanel)
{
    for (const GoalCase& c : goalCases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        fall();
        tick();
        ASSERT_TRUE(level->isLevelFailed());
        tapOn(level->hud().pauseItem());
        ASSERT_TRUE(director.isPaused());
        runFor(1.5f);
        EXPECT_EQ(level->hud().failedPanel(), nullptr) << "the paused director holds the panel";
        const eng::RefPtr<LevelScene> old(level);
        tapOn(level->hud().replayItem());
        EXPECT_EQ(old->hud().pausePanel()->getPosition(), scaled({1384.0f, 512.0f}));
        runFor(0.6f);
        EXPECT_EQ(old->hud().failedPanel(), nullptr);
        auto* again = dynamic_cast<LevelScene*>(settledScene());
        ASSERT_NE(again, nullptr);
        EXPECT_NE(again, old.get());
        level = nullptr;
    }
}

struct ChainCase {
    int level;
    const char* first;
    const char* second;
    std::vector<const char*> secondClears;
    struct Push {
        const char* node;
        int x; // the sign of the velocity it gets on x
    };
    Push firstPush;
    Push secondPush;
};

TEST_F(LevelsThirtyTwoToThirtySixRulesTest, EachChainedBombAnswersOnlyAfterItsFirstBomb)
{
    const ChainCase cases[] = {
        {32, "Bomb", "Bomb1", {"Box_2_11"}, {"Bomb1", 1}, {"Ball", -1}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        LHSprite* second = sprite(c.second);
        ASSERT_NE(second, nullptr);
        tapOn(second);
        EXPECT_EQ(soundCount("blast.mp3"), 0) << "a tap before the first bomb does nothing";
        EXPECT_NE(node(c.second), nullptr);
        for (const char* name : c.secondClears)
            EXPECT_NE(node(name), nullptr) << name;

        const float before = sprite(c.firstPush.node)->getBox2dBody()->GetLinearVelocity().x;
        tapOn(sprite(c.first));
        EXPECT_EQ(soundCount("blast.mp3"), 1);
        EXPECT_EQ(node(c.first), nullptr);
        const float after = sprite(c.firstPush.node)->getBox2dBody()->GetLinearVelocity().x;
        EXPECT_GT((after - before) * static_cast<float>(c.firstPush.x), 0.0f) << c.firstPush.node;

        const float ballBefore = sprite(c.secondPush.node)->getBox2dBody()->GetLinearVelocity().x;
        const eng::Vec2 at = sprite(c.second)->getPosition();
        tapOn(sprite(c.second));
        EXPECT_EQ(soundCount("blast.mp3"), 2);
        const auto blasts = effects(LevelLayout::kLowEffectZ);
        ASSERT_EQ(blasts.size(), 2u);
        EXPECT_EQ(blasts[1]->getPosition(), at);
        EXPECT_EQ(node(c.second), nullptr);
        for (const char* name : c.secondClears)
            EXPECT_EQ(node(name), nullptr) << name;
        const float ballAfter = sprite(c.secondPush.node)->getBox2dBody()->GetLinearVelocity().x;
        EXPECT_GT((ballAfter - ballBefore) * static_cast<float>(c.secondPush.x), 0.0f);
    }
}

TEST_F(LevelsThirtyTwoToThirtySixRulesTest, LevelThirtyTwosRingTakesTheBallOnceToItsExit)
{
    ASSERT_NO_FATAL_FAILURE(start(32));
    const auto rings = mechanicsOf<TeleportRing>();
    ASSERT_EQ(rings.size(), 1u);
    const eng::Sprite* marker = rings[0]->marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getPosition(), scaled({700.0f, 120.0f}));
    EXPECT_FLOAT_EQ(marker->getScaleX(), 0.4f * level->scaleX());
    EXPECT_FLOAT_EQ(marker->getScaleY(), 0.5f * level->scaleY());
    EXPECT_EQ(marker->getLocalZOrder(), LevelLayout::kMarkerZ);
    pin(level->ball(), scaled({700.0f, 120.0f}));
    contact(level->ball(), level->ball());
    runFor(0.45f);
    EXPECT_LT(level->ball()->getScaleX(), 1.0f) << "shrinking";
    runFor(0.2f);
    EXPECT_EQ(lineCount("is_Ball_move"), 0) << "the exit comes 0.7 s after the entry";
    runFor(0.1f);
    EXPECT_EQ(lineCount("is_Ball_move"), 1);
    EXPECT_NEAR(level->ball()->getPositionX(), scaled({600.0f, 650.0f}).x, 1e-3);
    EXPECT_NEAR(level->ball()->getPositionY(), scaled({600.0f, 650.0f}).y, 1e-3);
    // The grow waits 0.1 s and lasts 0.8 s times scale_X, to 0.8 times scale_Y.
    runFor(0.1f + 0.7f * level->scaleX());
    EXPECT_LT(level->ball()->getScaleX(), 0.8f * level->scaleY());
    runFor(0.2f * level->scaleX());
    EXPECT_FLOAT_EQ(level->ball()->getScaleX(), 0.8f * level->scaleY());

    // Once per level start.
    pin(level->ball(), scaled({700.0f, 120.0f}));
    contact(level->ball(), level->ball());
    runFor(1.5f);
    EXPECT_EQ(lineCount("is_Ball_move"), 1);
    EXPECT_EQ(level->ball()->getPosition(), scaled({700.0f, 120.0f}));
}

TEST_F(LevelsThirtyTwoToThirtySixRulesTest, LevelThirtyTwoKeepsItsHiddenBoxOutOfSightInTheScene)
{
    ASSERT_NO_FATAL_FAILURE(start(32));
    LHSprite* hidden = sprite("Box_2_13");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());
    runFor(2.0f);
    ASSERT_EQ(sprite("Box_2_13"), hidden);
    EXPECT_FALSE(hidden->isVisible());
    ASSERT_NE(hidden->getBox2dBody(), nullptr);
    EXPECT_TRUE(hidden->getBox2dBody()->IsEnabled());
}

struct MarkerCase {
    int level;
    eng::Vec2 at;
    float scale;
};

TEST_F(LevelsThirtyTwoToThirtySixRulesTest, TheMarkersNothingTestsStandWhereTheirLevelsPutThem)
{
    const MarkerCase cases[] = {{33, {630.0f, 280.0f}, 0.5f}, {34, {630.0f, 280.0f}, 0.5f}};
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        const auto markers = mechanicsOf<HiddenMarker>();
        ASSERT_EQ(markers.size(), 1u);
        const eng::Sprite* marker = markers[0]->marker();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->getPosition(), scaled(c.at));
        EXPECT_FLOAT_EQ(marker->getScaleX(), c.scale * level->scaleX());
        EXPECT_FLOAT_EQ(marker->getScaleY(), c.scale * level->scaleY());
        EXPECT_EQ(marker->getLocalZOrder(), LevelLayout::kMarkerZ);
        pin(level->ball(), scaled(c.at));
        contact(level->ball(), level->ball());
        runFor(1.0f);
        EXPECT_EQ(level->levelState(), 0);
        EXPECT_EQ(level->ball()->getPosition(), scaled(c.at));
    }
}

TEST_F(LevelsThirtyTwoToThirtySixRulesTest, LevelThirtyThreesBombIsArmedSilentlyOnceItMeetsTheCrate)
{
    ASSERT_NO_FATAL_FAILURE(start(33));
    LHSprite* bomb = sprite("Bomb");
    LHSprite* crate = sprite("Box_2_6");
    ASSERT_NE(bomb, nullptr);
    ASSERT_NE(crate, nullptr);
    ASSERT_FALSE(bomb->getBoundingBox().intersectsRect(crate->getBoundingBox()));
    tapOn(bomb);
    EXPECT_EQ(soundCount("blast.mp3"), 0) << "not armed yet";
    EXPECT_NE(node("Bomb"), nullptr);

    // Any delivered contact arms it once the two boxes meet, with no line, sound or effect.
    pin(crate, bomb->getPosition() + eng::Vec2(0.0f, 40.0f));
    logs.clear();
    contact(level->ball(), level->ball());
    EXPECT_EQ(level->board().flag("bomb_Armed"), 1);
    EXPECT_TRUE(engineLines().empty());
    EXPECT_TRUE(effects(LevelLayout::kLowEffectZ).empty());

    const float ballBefore = level->ball()->getBox2dBody()->GetLinearVelocity().x;
    tapOn(bomb);
    EXPECT_EQ(soundCount("blast.mp3"), 1);
    EXPECT_EQ(node("Bomb"), nullptr);
    EXPECT_EQ(node("Box_2_6"), nullptr);
    EXPECT_FLOAT_EQ(level->ball()->getBox2dBody()->GetLinearVelocity().x, ballBefore) << "it pushes nothing";
}

TEST_F(LevelsThirtyTwoToThirtySixRulesTest, LevelThirtyFoursSecondBombWaitsForTheFirstAndTheParkedBox)
{
    ASSERT_NO_FATAL_FAILURE(start(34));
    LHSprite* box = sprite("Box_2_6");
    ASSERT_NE(box, nullptr);
    // Before either: nothing.
    tapOn(sprite("Bomb"));
    EXPECT_EQ(soundCount("blast.mp3"), 0);

    // The first bomb kicks the ball up and left and clears its two nodes.
    const b2Vec2 before = level->ball()->getBox2dBody()->GetLinearVelocity();
    tapOn(sprite("Bomb1"));
    EXPECT_EQ(soundCount("blast.mp3"), 1);
    const b2Vec2 kick = level->ball()->getBox2dBody()->GetLinearVelocity() - before;
    EXPECT_LT(kick.x, 0.0f);
    EXPECT_GT(kick.y, 0.0f);
    EXPECT_EQ(node("Box_4"), nullptr);
    EXPECT_EQ(node("mountain_3"), nullptr);
    EXPECT_EQ(node("Bomb1"), nullptr);
    tapOn(sprite("Bomb"));
    EXPECT_EQ(soundCount("blast.mp3"), 1) << "the ball has not met the box yet";

    // The ball meets the box: parked out of sight with its body off, silently, once.
    pin(level->ball(), box->getPosition());
    logs.clear();
    contact(level->ball(), level->ball());
    EXPECT_EQ(level->board().flag("bomb_Armed"), 1);
    EXPECT_TRUE(engineLines().empty());
    EXPECT_EQ(box->getPosition(), scaled(LevelLayout::kParkAt));
    EXPECT_FALSE(box->getBox2dBody()->IsEnabled());
    contact(level->ball(), level->ball());
    EXPECT_EQ(box->getPosition(), scaled(LevelLayout::kParkAt));

    tapOn(sprite("Bomb"));
    EXPECT_EQ(soundCount("blast.mp3"), 2);
    for (const char* name : {"Bomb", "Box_2_6", "Box_2_2", "Box_1_3"})
        EXPECT_EQ(node(name), nullptr) << name;
}

TEST_F(LevelsThirtyTwoToThirtySixRulesTest, LevelThirtyTwosTapOnBothBombsSetsOffBothInTurn)
{
    ASSERT_NO_FATAL_FAILURE(start(32));
    pin(sprite("Bomb1"), sprite("Bomb")->getPosition());
    tapOn(sprite("Bomb"));
    EXPECT_EQ(soundCount("blast.mp3"), 2);
    EXPECT_EQ(node("Bomb"), nullptr);
    EXPECT_EQ(node("Bomb1"), nullptr);
    EXPECT_EQ(node("Box_2_11"), nullptr);
}

struct TouchEndedCase {
    int level;
    bool rawLocation;
};

TEST_F(LevelsThirtyTwoToThirtySixRulesTest, OnlyLevelThirtyTwoLogsTheTouchWhereTheEngineGaveIt)
{
    const TouchEndedCase cases[] = {{32, true}, {33, false}, {34, false}, {35, false}, {36, false}};
    for (const TouchEndedCase& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        level->getGameWorldNode()->setPosition({100.0f, 50.0f});
        tapAt({300.0f, 95.0f});
        EXPECT_EQ(lineCount(c.rawLocation ? "Toched Ended...:Point(POSX*300,POSY* 95)"
                                          : "Toched Ended...:Point(POSX*200,POSY* 45)"),
                  1);
    }
}

TEST_F(LevelsThirtyTwoToThirtySixRulesTest, LevelThirtyFoursTapOnBothBombsSetsOffOnlyTheFirst)
{
    ASSERT_NO_FATAL_FAILURE(start(34));
    LHSprite* ball = level->ball();
    pin(ball, sprite("Box_2_6")->getPosition());
    contact(ball, ball);
    ASSERT_EQ(level->board().flag("bomb_Armed"), 1);
    pin(sprite("Bomb1"), sprite("Bomb")->getPosition());
    tapOn(sprite("Bomb"));
    EXPECT_EQ(soundCount("blast.mp3"), 1);
    EXPECT_EQ(node("Bomb1"), nullptr);
    EXPECT_NE(node("Bomb"), nullptr) << "tested before its first bomb went off";
}

TEST_F(LevelsThirtyTwoToThirtySixRulesTest, LevelThirtyFivesFanWaitsForTheBombAndPushesAtEverySwitchOn)
{
    ASSERT_NO_FATAL_FAILURE(start(35));
    b2Body* ball = level->ball()->getBox2dBody();
    LHSprite* fan = sprite("Fen_Frent");
    ASSERT_NE(fan, nullptr);
    holdInTheAir();
    const float mass = ball->GetMass();

    tapOn(fan);
    EXPECT_EQ(soundCount("fan_new.mp3"), 0) << "the bomb has not gone off";
    EXPECT_EQ(level->board().flag("fan_On"), 0);

    tapOn(sprite("Bomb"));
    EXPECT_NEAR(ball->GetLinearVelocity().x, -2.0f / mass, 1e-4);
    const float afterBomb = ball->GetLinearVelocity().x;
    for (int switchOn = 1; switchOn <= 2; ++switchOn) {
        SCOPED_TRACE(switchOn);
        tapOn(fan);
        EXPECT_EQ(level->board().flag("fan_On"), 1);
        EXPECT_NE(sprite("Fen_img_1")->getActiveAnimation(), nullptr);
        EXPECT_EQ(soundCount("fan_new.mp3"), switchOn);
        EXPECT_NEAR(ball->GetLinearVelocity().x, afterBomb + switchOn * 2.0f / mass, 1e-4);
        tapOn(fan);
        EXPECT_EQ(level->board().flag("fan_On"), 0);
        EXPECT_NEAR(ball->GetLinearVelocity().x, afterBomb + switchOn * 2.0f / mass, 1e-4)
            << "switching off pushes nothing";
    }
}

TEST_F(LevelsThirtyTwoToThirtySixRulesTest, LevelThirtyFivesBombAndFanAnswerOneTapOnBoth)
{
    ASSERT_NO_FATAL_FAILURE(start(35));
    b2Body* ball = level->ball()->getBox2dBody();
    holdInTheAir();
    const float before = ball->GetLinearVelocity().x;
    sprite("Fen_Frent")->setPosition(sprite("Bomb")->getPosition());
    tapOn(sprite("Bomb"));
    EXPECT_EQ(soundCount("blast.mp3"), 1);
    EXPECT_EQ(soundCount("fan_new.mp3"), 1);
    EXPECT_EQ(level->board().flag("fan_On"), 1);
    EXPECT_NEAR(ball->GetLinearVelocity().x, before, 1e-4) << "(-2, 0) and (2, 0) in the same touch";
}

} // namespace
