#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelRulesFixture.h"

#include <cmath>

namespace {

// What levels 22 to 26 have of their own, each on its demo scene; the rules they share with
// other levels are checked in LevelRulesTest.cpp.
class LevelsTwentyTwoToTwentySixRulesTest : public LevelRulesFixture {};

TEST_F(LevelsTwentyTwoToTwentySixRulesTest,
       LevelTwentyFoursBombLeavesItsBoxAndTapsOnTheBoxOrBallSetNothingOff)
{
    ASSERT_NO_FATAL_FAILURE(start(24));
    const int blasts = soundCount("blast.mp3");
    tapOn(sprite("Bomb"));
    ASSERT_EQ(soundCount("blast.mp3"), blasts + 1);
    EXPECT_NE(node("Box_2_4"), nullptr) << "the bomb clears nothing";
    for (const char* quiet : {"Box_2_4", "Ball"}) {
        tapOn(sprite(quiet));
        EXPECT_EQ(soundCount("blast.mp3"), blasts + 1) << quiet;
        EXPECT_EQ(soundCount("button_tap.mp3"), 0) << "level 24 has no box tap";
    }
}

TEST_F(LevelsTwentyTwoToTwentySixRulesTest, LevelTwentySixsRingMarksItselfUsedAndSpinsTheBallAsItGrows)
{
    ASSERT_NO_FATAL_FAILURE(start(26));
    LHSprite* ball = level->ball();
    pin(ball, scaled({140.0f, 280.0f}));
    contact(ball, ball);
    EXPECT_EQ(level->board().flag("ring_Used"), 1);
    runFor(0.55f);
    ASSERT_EQ(lineCount("is_Ball_move"), 1);
    // The grow and its spin take 0.3 s after their own delay of 0.1 s.
    runFor(0.05f + 0.1f + 0.3f);
    EXPECT_NEAR(std::remainder(ball->getRotation() + 150.0f, 360.0f), 0.0f, 1e-3);
}

} // namespace
