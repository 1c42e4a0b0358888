#include "engine/director/Director.h"
#include "engine/scene/MenuItemImage.h"
#include "levels/scenes/Level_2_Class.h"
#include "levels/scenes/Level_3_Class.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelFixture.h"

namespace {

class LeavingAndPanelTapsTest : public LevelFixture {
protected:
    // A level whose HUD stays live after a fall, as in the later levels.
    LevelScene* startWithLiveHud()
    {
        LevelDescription live = Level_3_Class::description();
        live.fallDisablesHud = false;
        LevelScene* started = startTestLevel(live);
        if (started) tick();
        return started;
    }
    void fall()
    {
        pin(level->ball(), {level->ball()->getPositionX(), 30.0f});
        tick();
    }
    eng::Director& director = eng::Director::instance();
};

TEST_F(LeavingAndPanelTapsTest, LeavingCancelsThePendingFailedPanelAndOnlyIt)
{
    // Retry and the pause panel's buttons in the second after a fall.
    enum class Way { Retry, PauseHome, PauseMap, PauseReplay };
    for (Way way : {Way::Retry, Way::PauseHome, Way::PauseMap, Way::PauseReplay}) {
        SCOPED_TRACE(static_cast<int>(way));
        ASSERT_NE(startWithLiveHud(), nullptr);
        fall();
        ASSERT_TRUE(level->isScheduled("level_Faild"));
        LevelScene* old = level;
        old->retain();
        if (way == Way::Retry) {
            tapOn(level->hud().retryItem());
        } else {
            tapOn(level->hud().pauseItem());
            ASSERT_TRUE(director.isPaused());
            tapOn(way == Way::PauseHome  ? level->hud().homeItem()
                  : way == Way::PauseMap ? level->hud().mapItem()
                                         : level->hud().replayItem());
        }
        EXPECT_TRUE(old->isLeaving());
        EXPECT_FALSE(old->isScheduled("level_Faild"));
        EXPECT_EQ(old->hud().failedPanel(), nullptr);
        old->release();
        level = nullptr;
        settledScene();
        runFor(1.5f);
        EXPECT_FALSE(director.isPaused()) << "the next scene runs";
        EXPECT_EQ(soundCount("Popup.mp3"), 0);
    }

    // A goal's pending panel is another step: leaving leaves it as it is.
    ASSERT_NE(startWithLiveHud(), nullptr);
    contact("Ball", "Net_2_2");
    ASSERT_TRUE(level->isScheduled("level_Complite"));
    LevelScene* old = level;
    old->retain();
    tapOn(level->hud().retryItem());
    EXPECT_TRUE(old->isLeaving());
    EXPECT_TRUE(old->isScheduled("level_Complite"));
    old->release();
}

struct PanelTapCase {
    int level;
    const char* box;
    const char* line; // the box's log text
    bool underPanels; // the level's own taps act under its panels
    bool leavesAtOnce;
};

TEST_F(LeavingAndPanelTapsTest, TapsUnderTheFailedPanelActAsDuringPlayFromLevelFourOn)
{
    for (const PanelTapCase& c : {PanelTapCase{2, "Box_1_3", "Box[1] Touch", false, false},
                                  PanelTapCase{7, "Box_3_1", "Box[1] Touch", true, false}}) {
        SCOPED_TRACE(c.level);
        ASSERT_NE(startLevel(c.level), nullptr);
        tick();
        fall();
        runFor(1.1f);
        ASSERT_NE(level->hud().failedPanel(), nullptr);
        logs.clear();
        tapOn(sprite(c.box));
        EXPECT_EQ(lineCount(c.line), c.underPanels ? 1 : 0);
        EXPECT_EQ(lineCount("Move_node"), 0) << "the box tap's step waits for the director";
        // The replay resumes it for the fade, under which the old level runs the step.
        tapOn(level->hud().replayItem());
        level = nullptr;
        runFor(0.15f);
        EXPECT_EQ(lineCount("Move_node"), c.underPanels ? 1 : 0);
        settledScene();
        EXPECT_FALSE(director.isPaused());
    }
}

} // namespace
