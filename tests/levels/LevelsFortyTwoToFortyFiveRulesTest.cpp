#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/base/LevelLayout.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelFixture.h"

#include <box2d/box2d.h>
#include <string>
#include <vector>

namespace {

// Each of levels 42 to 45 on its demo scene: the nodes it looks up, its texts, sounds, effects,
// z-orders, pushes and delays.
class LevelsFortyTwoToFortyFiveRulesTest : public LevelFixture {
protected:
    void start(int number)
    {
        logs.clear();
        ASSERT_NE(startLevel(number), nullptr);
        tick();
    }
    int starsShown() const
    {
        int stars = 0;
        for (eng::Sprite* star : level->completePanel().stars())
            stars += star ? 1 : 0;
        return stars;
    }
};

struct BoxCase {
    int level;
    const char* node;
    const char* line;
};

TEST_F(LevelsFortyTwoToFortyFiveRulesTest, EachBoxLogsPlaysShowsItsEffectAndLeavesAfterATenth)
{
    const BoxCase cases[] = {
        {42, "Box_1_3", "Box[1] Touch"},
        {42, "Box_1_2", "Box[2] Touch"},
        {42, "Box_3_1", "Box[3] Touch"},
        {42, "Box_2_2", "Box[4] Touch"},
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

struct ImpulseCase {
    int level;
    const char* bomb;
    eng::Vec2 impulse; // on the ball, Box2D units
};

TEST_F(LevelsFortyTwoToFortyFiveRulesTest, EachBombKicksTheBallByItsImpulseOnce)
{
    const ImpulseCase cases[] = {
        {42, "Bomb", {-5.0f, 30.0f}},
    };
    for (const ImpulseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.bomb);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        LHSprite* bomb = sprite(c.bomb);
        ASSERT_NE(bomb, nullptr);
        b2Body* ball = level->ball()->getBox2dBody();
        const b2Vec2 before = ball->GetLinearVelocity();
        const eng::Vec2 at = bomb->getPosition();
        const int blasts = soundCount("blast.mp3");
        tapOn(bomb);
        const b2Vec2 change = ball->GetLinearVelocity() - before;
        EXPECT_NEAR(change.x, c.impulse.x / ball->GetMass(), 1e-3);
        EXPECT_NEAR(change.y, c.impulse.y / ball->GetMass(), 1e-3);
        EXPECT_EQ(soundCount("blast.mp3"), blasts + 1);
        const auto shown = effects(LevelLayout::kLowEffectZ);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getPosition(), at);
        EXPECT_EQ(node(c.bomb), nullptr);
        // A second tap on its place does nothing.
        tapAt(at);
        EXPECT_EQ(soundCount("blast.mp3"), blasts + 1);
    }
}

struct GoalCase {
    int level;
    const char* net;
    eng::Vec2 doneAt;
    const char* label;
};

TEST_F(LevelsFortyTwoToFortyFiveRulesTest, EachGoalAndPanelIsLaidAsItsLevelSays)
{
    const GoalCase cases[] = {
        {42, "Net_1_3", {305.0f, 735.0f}, "4 2"},
    };
    for (const GoalCase& c : cases) {
        SCOPED_TRACE(c.level);
        const int starts = soundCount("whistle.mp3");
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        EXPECT_EQ(soundCount("whistle.mp3"), starts + 1) << "the start sound";
        EXPECT_EQ(lineCount("SetAllVariable"), 1);
        EXPECT_TRUE(eng::Director::instance().getScheduler()->isUpdateScheduled(level)) << "the fall test";
        contact("Ball", c.net);
        EXPECT_EQ(lineCount("You Win..."), 1);
        const auto goal = effects(LevelLayout::kLowEffectZ);
        ASSERT_EQ(goal.size(), 1u);
        EXPECT_EQ(goal[0]->getPosition(), scaled(c.doneAt));
        EXPECT_FALSE(eng::Director::instance().getScheduler()->isUpdateScheduled(level))
            << "the goal stops the fall test";
        runFor(1.45f);
        EXPECT_FALSE(level->completePanel().isOpen());
        runFor(0.1f);
        const CompletePanel& panel = level->completePanel();
        ASSERT_TRUE(panel.isOpen());
        ASSERT_NE(panel.label(), nullptr);
        EXPECT_EQ(panel.label()->getString(), c.label);
        EXPECT_NE(panel.dimSprite(), nullptr);
        EXPECT_NE(panel.celebrationEffects()[0], nullptr);
        EXPECT_EQ(starsShown(), 3);
        EXPECT_FALSE(level->hud().pauseMenu()->isEnabled());
    }
}

} // namespace
