#include "app/Globals.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/base/LevelLayout.h"
#include "levels/mechanics/TeleportRing.h"
#include "runtime/nodes/LHSprite.h"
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
        {36, "Box_4", "Box[1] Touch"},   {36, "Box_1_4", "Box[2] Touch"}, {36, "Box_1_5", "Box[3] Touch"},
        {36, "Box_2_2", "Box[4] Touch"},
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
    {32, "Net_1_2", {164.0f, 512.0f}, "3 2"},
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
        LevelScene* old = level;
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
        EXPECT_NE(again, old);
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
        LevelScene* old = level;
        tapOn(level->hud().replayItem());
        EXPECT_EQ(old->hud().pausePanel()->getPosition(), scaled({1384.0f, 512.0f}));
        runFor(0.6f);
        EXPECT_EQ(old->hud().failedPanel(), nullptr);
        auto* again = dynamic_cast<LevelScene*>(settledScene());
        ASSERT_NE(again, nullptr);
        EXPECT_NE(again, old);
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
    EXPECT_EQ(marker->getLocalZOrder(), LevelLayout::kMarkerZ);
    pin(level->ball(), scaled({700.0f, 120.0f}));
    contact(level->ball(), level->ball());
    runFor(0.45f);
    EXPECT_LT(level->ball()->getScaleX(), 1.0f);
    runFor(1.0f);
    EXPECT_EQ(lineCount("is_Ball_move"), 1);
    EXPECT_NEAR(level->ball()->getPositionX(), scaled({600.0f, 650.0f}).x, 1e-3);
    EXPECT_NEAR(level->ball()->getPositionY(), scaled({600.0f, 650.0f}).y, 1e-3);
    runFor(1.0f);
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

} // namespace
