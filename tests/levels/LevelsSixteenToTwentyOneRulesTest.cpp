#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/base/LevelLayout.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelFixture.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

// Each of levels 16 to 21 on its demo scene: the nodes it looks up, its texts, sounds, effects,
// z-orders, delays and the fades of its buttons.
class LevelsSixteenToTwentyOneRulesTest : public LevelFixture {
protected:
    void start(int number)
    {
        logs.clear();
        ASSERT_NE(startLevel(number), nullptr);
        tick();
    }
    // The sounds played since `from` sounds had been played.
    std::vector<std::string> soundsSince(std::size_t from) const
    {
        const std::vector<std::string> all = sounds();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
    }
};

struct BoxCase {
    int level;
    const char* node;
    const char* line;
};

TEST_F(LevelsSixteenToTwentyOneRulesTest, EachTappedBoxLogsPlaysShowsAndIsRemovedByMoveNode)
{
    const BoxCase cases[] = {
        {21, "Box_1_3", "Box[1] Touch"}, {21, "Box_1_4", "Box[2] Touch"}, {21, "Box_2_2", "Box[3] Touch"},
        {21, "Box_3_2", "Box[4] Touch"}, {21, "Box_3_4", "Box[5] Touch"}, {21, "Box_3_3", "Box[6] Touch"},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.node);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        LHSprite* box = sprite(c.node);
        ASSERT_NE(box, nullptr);
        const eng::Vec2 at = box->getPosition();
        const int taps = soundCount("button_tap.mp3");
        tapOn(box);
        tapOn(box);
        EXPECT_EQ(lineCount(c.line), 1);
        EXPECT_EQ(soundCount("button_tap.mp3"), taps + 1);
        const auto shown = effects(LevelLayout::kEffectZ);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getPosition(), at);
        runFor(0.1f - 2 * kFrame);
        EXPECT_NE(node(c.node), nullptr) << "its body stands for a tenth of a second";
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

TEST_F(LevelsSixteenToTwentyOneRulesTest, EachWhistleLogsAndCostsAStarOrNotAsItsLevelSays)
{
    const WhistleCase cases[] = {
        {21, "whistle2", "Whistle...", true},
        {21, "whistle3", "Whistle1...", false},
    };
    for (const WhistleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.node);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        LHSprite* whistle = sprite(c.node);
        ASSERT_NE(whistle, nullptr);
        const std::size_t played = sounds().size();
        pin(level->ball(), whistle->getPosition());
        contact(level->ball(), level->ball());
        EXPECT_EQ(lineCount(c.line), 1);
        EXPECT_EQ(level->starPenalty(), c.costsStar ? 1 : 0);
        EXPECT_EQ(effects(LevelLayout::kEffectZ).size(), 1u);
        EXPECT_EQ(sounds().size(), played) << "no sound";
        EXPECT_EQ(node(c.node), nullptr);
    }
}

struct GoalCase {
    int level;
    const char* net;
    eng::Vec2 doneAt;
    const char* label;
};

TEST_F(LevelsSixteenToTwentyOneRulesTest, EachGoalAndPanelIsLaidAsItsLevelSays)
{
    const GoalCase cases[] = {
        {21, "Net_1_2", {410.0f, 200.0f}, "2 1"},
    };
    for (const GoalCase& c : cases) {
        SCOPED_TRACE(c.level);
        const int starts = soundCount("whistle.mp3");
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        EXPECT_EQ(soundCount("whistle.mp3"), starts + 1) << "the start sound";
        EXPECT_EQ(lineCount("SetAllVariable"), 1);
        EXPECT_TRUE(eng::Director::instance().getScheduler()->isUpdateScheduled(level)) << "the fall test";
        contact(c.net, "Ball");
        contact("Ball", c.net);
        EXPECT_EQ(lineCount("You Win..."), 1);
        const auto goal = effects(LevelLayout::kLowEffectZ);
        ASSERT_EQ(goal.size(), 1u);
        EXPECT_EQ(goal[0]->getPosition(), scaled(c.doneAt));
        EXPECT_FALSE(eng::Director::instance().getScheduler()->isUpdateScheduled(level));
        runFor(1.45f);
        EXPECT_FALSE(level->completePanel().isOpen());
        runFor(0.1f);
        const CompletePanel& panel = level->completePanel();
        ASSERT_TRUE(panel.isOpen());
        ASSERT_NE(panel.label(), nullptr);
        EXPECT_EQ(panel.label()->getString(), c.label);
        EXPECT_NE(panel.dimSprite(), nullptr);
        EXPECT_NE(panel.celebrationEffects()[0], nullptr);
    }
}

struct ReplayCase {
    int level;
    float panelReplayFade;
    bool soundFirst; // "Button.mp3" before the fresh level's start sound
};

TEST_F(LevelsSixteenToTwentyOneRulesTest,
       EachPanelReplayFadesAndSoundsAsItsLevelSaysAndTheRetryAlwaysTakesHalfASecond)
{
    const ReplayCase cases[] = {
        {21, 0.5f, false},
    };
    for (const ReplayCase& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        tapOn(level->hud().pauseItem());
        ASSERT_NE(level->hud().dimSprite(), nullptr);
        const std::size_t played = sounds().size();
        tapOn(level->hud().replayItem());
        const std::vector<std::string> expected = c.soundFirst
                                                      ? std::vector<std::string>{"Button.mp3", "whistle.mp3"}
                                                      : std::vector<std::string>{"whistle.mp3", "Button.mp3"};
        EXPECT_EQ(soundsSince(played), expected);
        eng::TransitionScene* replay = nextTransition();
        ASSERT_NE(replay, nullptr);
        EXPECT_FLOAT_EQ(replay->getDuration(), c.panelReplayFade);
        settledScene();

        ASSERT_NO_FATAL_FAILURE(start(c.level));
        tapOn(level->hud().retryItem());
        eng::TransitionScene* retry = nextTransition();
        ASSERT_NE(retry, nullptr);
        EXPECT_FLOAT_EQ(retry->getDuration(), 0.5f);
        settledScene();
    }
}

struct UnderPanelCase {
    int level;
    const char* box;
    const char* line;
};

TEST_F(LevelsSixteenToTwentyOneRulesTest, ATapUnderThePausePanelStillTakesABoxWhoseExitWaitsForTheDirector)
{
    const UnderPanelCase cases[] = {{21, "Box_1_3", "Box[1] Touch"}};
    for (const UnderPanelCase& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        tapOn(level->hud().pauseItem());
        ASSERT_TRUE(eng::Director::instance().isPaused());
        tapOn(sprite(c.box));
        EXPECT_EQ(lineCount(c.line), 1);
        runFor(0.5f);
        EXPECT_NE(node(c.box), nullptr) << "Move_node waits";
        eng::Director::instance().resume();
        runFor(0.15f);
        EXPECT_EQ(node(c.box), nullptr);
    }
}

} // namespace
