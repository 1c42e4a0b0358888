/*
 * Checks two choices a level description makes about its log output. Each test walks a table of
 * cases, starts level 3 with one setting changed, triggers the event with a tap or a winning
 * contact, and compares the recorded lines with the expected text. The log is cleared after the
 * start, so the counts cover the event alone.
 */
#include "app/Globals.h"
#include "levels/scenes/Level_3_Class.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "tests/levels/LevelFixture.h"

#include <string>

namespace {

// The log lines a level's description chooses: which point the touch-ended line shows, and
// whether the level-complete panel writes the counters once the progress rule has run.
class DescribedLogLinesTest : public LevelFixture {
protected:
    // Callers need ASSERT_NO_FATAL_FAILURE, as a failed start returns only from here.
    void start(const LevelDescription& described)
    {
        ASSERT_NE(startTestLevel(described), nullptr);
        tick();
        logs.clear();
    }
};

struct TouchEndedCase {
    const char* what;
    TouchEndedLog log;
    const char* line;
};

TEST_F(DescribedLogLinesTest, TheTouchEndedLineShowsThePointItsLevelAsksFor)
{
    // The game world stands 100 right and 50 up of the screen's corner, so the two points differ.
    const TouchEndedCase cases[] = {
        {"game-world point", TouchEndedLog::GameWorldPoint, "Toched Ended...:Point(POSX*200,POSY* 45)"},
        {"touch location", TouchEndedLog::TouchLocation, "Toched Ended...:Point(POSX*300,POSY* 95)"},
    };
    for (const TouchEndedCase& c : cases) {
        SCOPED_TRACE(c.what);
        LevelDescription described = Level_3_Class::description();
        described.touchEndedLog = c.log;
        ASSERT_NO_FATAL_FAILURE(start(described));
        ASSERT_NE(level->getGameWorldNode(), nullptr);
        // The tap at (300, 95) less this offset of (100, 50) gives (200, 45), the game-world point
        // in the first case.
        level->getGameWorldNode()->setPosition({100.0f, 50.0f});
        tapAt({300.0f, 95.0f});
        EXPECT_EQ(lineCount(c.line), 1);
        EXPECT_EQ(logs.count("Toched Ended"), 1);
    }
}

struct CountersCase {
    const char* what;
    bool logsCounters;
    int defaultLevel, currentLevel; // before the win of level 3
    // Both expected lines are null when no counters should be logged.
    const char* defaultLine;
    const char* currentLine;
};

TEST_F(DescribedLogLinesTest, ThePanelLogsTheCountersAfterTheProgressRuleWhereItsLevelAsks)
{
    // Winning level 3 with both counters at 3 raises them to 4. At 5 and 6 they are already past
    // it and are logged as they were.
    const CountersCase cases[] = {
        {"no counters", false, 3, 3, nullptr, nullptr},
        {"raised by the rule", true, 3, 3, "DEFAULT_LEVEL===4", "CURRENT_LEVEL===4"},
        {"below the frontier, unchanged", true, 5, 6, "DEFAULT_LEVEL===5", "CURRENT_LEVEL===6"},
    };
    for (const CountersCase& c : cases) {
        SCOPED_TRACE(c.what);
        LevelDescription described = Level_3_Class::description();
        described.completeLogsCounters = c.logsCounters;
        ASSERT_NO_FATAL_FAILURE(start(described));
        Loadlevel = 3;
        DEFAULT_LEVEL = c.defaultLevel;
        CURRENT_LEVEL = c.currentLevel;
        contact("Net_2_2", "Ball");
        // The panel opens between 1.45 s and 1.55 s after the win, so the lines must be absent at
        // the first check and present at the second.
        runFor(1.45f);
        EXPECT_EQ(logs.count("DEFAULT_LEVEL==="), 0) << "not before the panel";
        runFor(0.1f);
        ASSERT_TRUE(level->completePanel().isOpen());
        if (!c.logsCounters) {
            EXPECT_EQ(logs.count("DEFAULT_LEVEL==="), 0);
            EXPECT_EQ(logs.count("CURRENT_LEVEL==="), 0);
            // Leaves before the order check, which would otherwise be given null strings.
            continue;
        }
        EXPECT_TRUE(loggedInOrder({c.defaultLine, c.currentLine}));
        EXPECT_EQ(logs.count("DEFAULT_LEVEL==="), 1);
        EXPECT_EQ(logs.count("CURRENT_LEVEL==="), 1);
    }
}

} // namespace
