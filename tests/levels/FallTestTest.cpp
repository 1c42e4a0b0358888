/*
 * Drives a level through a fall of its ball and checks what the HUD shows and what progress gets
 * stored, both when the fall comes before the goal and when it comes after. The ball is pinned low
 * once the flag reset has run, a later frame notices it and marks the level failed, and the failed
 * panel opens about a second after that. The open panel holds the shared director paused, so a
 * test that wants pending steps to run on afterwards resumes it first.
 */
#include "app/Globals.h"
#include "app/StoredKeys.h"
#include "engine/director/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "levels/scenes/Level_3_Class.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelFixture.h"
#include "tests/levels/MechanicScene.h"

namespace {

class FallTest : public LevelFixture {
protected:
    // Starts the level on a small scene, lets the flag reset run, and holds the ball at height `y`.
    void startWithBallAt(int number, float y)
    {
        ASSERT_NE(startOnMechanicScene(number), nullptr);
        tick();
        dropBallTo(y);
    }
    // Only the height changes; keeping x means the ball does not land on a node it was not already
    // over.
    void dropBallTo(float y) { pin(level->ball(), {level->ball()->getPositionX(), y}); }
    bool failedPanelShown() const { return level->hud().failedPanel() != nullptr; }
    eng::Director& director = eng::Director::instance();
};

TEST_F(FallTest, TheFailedPanelLaysItsPiecesAndTheThreeButtons)
{
    // An ASSERT inside the helper returns from the helper alone, so this wrapper is what ends the
    // test when the level did not start.
    ASSERT_NO_FATAL_FAILURE(startWithBallAt(3, 20.0f));
    runFor(1.2f);
    const LevelHud& hud = level->hud();
    ASSERT_NE(hud.failedPanel(), nullptr);
    ASSERT_NE(hud.dimSprite(), nullptr);
    const eng::Vec2 s(level->scaleX(), level->scaleY());
    // Positions are design coordinates times the level's scale, and (384, 512) is the middle of
    // the 768 by 1024 design space.
    EXPECT_EQ(hud.failedPanel()->getPosition(), eng::Vec2(384.0f * s.x, 512.0f * s.y));
    EXPECT_EQ(hud.dimSprite()->getPosition(), eng::Vec2(384.0f * s.x, 512.0f * s.y));
    ASSERT_NE(hud.homeMenu(), nullptr);
    ASSERT_NE(hud.mapMenu(), nullptr);
    ASSERT_NE(hud.replayMenu(), nullptr);
    EXPECT_EQ(hud.homeMenu()->getPosition(), eng::Vec2(225.0f * s.x, 450.0f * s.y));
    EXPECT_EQ(hud.mapMenu()->getPosition(), eng::Vec2(370.0f * s.x, 450.0f * s.y));
    EXPECT_EQ(hud.replayMenu()->getPosition(), eng::Vec2(520.0f * s.x, 450.0f * s.y));
    EXPECT_FLOAT_EQ(hud.mapItem()->getScaleX(), 0.9f * s.x);
    EXPECT_FLOAT_EQ(hud.homeItem()->getScaleY(), 1.0f * s.y);
    EXPECT_FALSE(hud.pauseMenu()->isEnabled());
    EXPECT_FALSE(hud.retryMenu()->isEnabled());
    EXPECT_EQ(hud.pausePanel(), nullptr);
}

// The level rows of this rule are in LevelRulesTest.cpp; this is the description's field alone.
TEST_F(FallTest, WithoutItsFieldTheFallLeavesTheHudLiveUntilTheFailedPanel)
{
    LevelDescription standard = Level_3_Class::description();
    standard.fallDisablesHud = false;
    ASSERT_NE(startTestLevel(onMechanicScene(standard, data)), nullptr);
    tick();
    dropBallTo(30.0f);
    tick();
    ASSERT_TRUE(level->isLevelFailed());
    EXPECT_TRUE(level->hud().pauseMenu()->isEnabled());
    EXPECT_TRUE(level->hud().retryMenu()->isEnabled());
    runFor(1.2f);
    EXPECT_FALSE(level->hud().pauseMenu()->isEnabled());
    EXPECT_FALSE(level->hud().retryMenu()->isEnabled());
    director.resume();
}

// Regression: a goal reached in the second after the fall opened both panels and stored the
// progress of a failed level.
TEST_F(FallTest, AFallThenAGoalKeepsTheLevelFailedAndStoresNothing)
{
    // With both globals at 3, progress stored by mistake would show up as a 4.
    DEFAULT_LEVEL = CURRENT_LEVEL = 3;
    ASSERT_NO_FATAL_FAILURE(startWithBallAt(3, 40.0f));
    tick();
    ASSERT_TRUE(level->isLevelFailed());
    contact("Ball", "Net_2_2");
    EXPECT_EQ(lineCount("You Win..."), 0);
    EXPECT_EQ(level->levelState(), 0);
    runFor(1.2f);
    EXPECT_TRUE(failedPanelShown());
    // Without resuming, the two seconds below would not run a pending complete panel, and its
    // absence would prove nothing.
    director.resume();
    runFor(2.0f);
    EXPECT_FALSE(level->completePanel().isOpen());
    EXPECT_EQ(DEFAULT_LEVEL, 3);
    EXPECT_EQ(storedInt(kKeyDefaultLevel), -1);
}

TEST_F(FallTest, AGoalThenAFallKeepsTheLevelWon)
{
    DEFAULT_LEVEL = CURRENT_LEVEL = 3;
    Loadlevel = 3;
    ASSERT_NE(startOnMechanicScene(3), nullptr);
    tick();
    contact("Ball", "Net_2_2");
    ASSERT_EQ(level->levelState(), 1);
    // The goal has already set the level state to 1, so this height, lower than those that fail a
    // level above, must no longer count as a fall.
    dropBallTo(10.0f);
    runFor(1.7f);
    EXPECT_EQ(lineCount("Game Over...."), 0);
    EXPECT_FALSE(failedPanelShown());
    EXPECT_TRUE(level->completePanel().isOpen());
    EXPECT_EQ(storedInt(kKeyDefaultLevel), 4);
}

} // namespace
