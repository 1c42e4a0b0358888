#include "levels/base/ProgressRule.h"

#include "app/Globals.h"
#include "app/StoredKeys.h"
#include "engine/data/Settings.h"
#include "engine/scene/Sprite.h"
#include "tests/levels/LevelFixture.h"

#include <filesystem>

namespace {

using ProgressRuleTest = LevelFixture;

TEST_F(ProgressRuleTest, OnlyWinningTheHighestUnlockedLevelUnlocksTheNext)
{
    struct Case {
        int defaultLevel, currentLevel, loadlevel;
        bool unlocks;
        int newDefault, newCurrent;
    };
    const Case cases[] = {
        {3, 3, 3, true, 4, 4},       {5, 5, 3, false, 5, 5},
        {45, 45, 45, true, 46, 46},  {46, 45, 45, false, 46, 45},
        {46, 46, 46, false, 46, 46}, {3, 7, 3, true, 4, 8}, // each counter rises from its own value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.defaultLevel << "/" << c.loadlevel);
        eng::Settings::instance().reset();
        std::filesystem::remove_all(data.path());
        std::filesystem::create_directories(data.path());
        eng::Settings::instance().setDirectory(data.path().string());
        DEFAULT_LEVEL = c.defaultLevel;
        CURRENT_LEVEL = c.currentLevel;
        Loadlevel = c.loadlevel;
        EXPECT_EQ(applyProgressRule(), c.unlocks);
        EXPECT_EQ(DEFAULT_LEVEL, c.newDefault);
        EXPECT_EQ(CURRENT_LEVEL, c.newCurrent);
        EXPECT_EQ(storedInt(kKeyDefaultLevel), c.unlocks ? c.newDefault : -1);
        EXPECT_EQ(storedInt(kKeyCurrentLevel), c.unlocks ? c.newCurrent : -1);
    }
}

TEST_F(ProgressRuleTest, TheRuleRunsOnceWhenThePanelOpens)
{
    DEFAULT_LEVEL = CURRENT_LEVEL = 2;
    ASSERT_NE(startLevel(2), nullptr);
    tick();
    contact("Ball", "Net_1_2");
    runFor(1.4f);
    EXPECT_EQ(DEFAULT_LEVEL, 2) << "not before the panel";
    runFor(0.2f);
    ASSERT_TRUE(level->completePanel().isOpen());
    EXPECT_EQ(DEFAULT_LEVEL, 3);
    EXPECT_EQ(CURRENT_LEVEL, 3);
    EXPECT_EQ(storedInt(kKeyDefaultLevel), 3);
    logs.clear();
    tapOn(level->completePanel().button(CompletePanel::Button::Next));
    EXPECT_EQ(lineCount("DEFAULT_LEVEL===3"), 1);
    EXPECT_EQ(lineCount("CURRENT_LEVEL===3"), 1);
    EXPECT_EQ(DEFAULT_LEVEL, 3);
    EXPECT_EQ(storedInt(kKeyDefaultLevel), 3);
}

} // namespace
