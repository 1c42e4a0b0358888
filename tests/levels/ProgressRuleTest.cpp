/*
 * Checks that a win raises and stores the two progress counters only when the level won is the
 * highest unlocked one. The rule is called directly on a table of counters, then reached by
 * winning a level, and last run in a child process that is killed at one system call boundary
 * after another. That last test needs both counters to reach the disk together, whatever the
 * moment of the kill.
 */
#include "levels/base/ProgressRule.h"

#include "app/Globals.h"
#include "app/StoredKeys.h"
#include "engine/data/Settings.h"
#include "engine/scene/Sprite.h"
#include "tests/levels/LevelFixture.h"

#include <csignal>
#include <filesystem>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using ProgressRuleTest = LevelFixture;

TEST_F(ProgressRuleTest, OnlyWinningTheHighestUnlockedLevelUnlocksTheNext)
{
    struct Case {
        int defaultLevel, currentLevel, loadlevel;
        bool unlocks;
        int newDefault, newCurrent;
    };
    // The level played is compared with DEFAULT_LEVEL: with 46, 45 and 45 it equals only
    // CURRENT_LEVEL, and nothing changes. Winning 45 still gives 46, but 46 is the ceiling, so the
    // row with three 46s stays as it is.
    const Case cases[] = {
        {3, 3, 3, true, 4, 4},       {5, 5, 3, false, 5, 5},
        {45, 45, 45, true, 46, 46},  {46, 45, 45, false, 46, 45},
        {46, 46, 46, false, 46, 46}, {3, 7, 3, true, 4, 8}, // each counter rises from its own value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.defaultLevel << "/" << c.loadlevel);
        // Values held in memory are dropped before the folder is emptied, so no row sees what an
        // earlier one stored.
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
        // A win that unlocks nothing must not write at all, not even the unchanged counters; -1
        // stands for no stored value.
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
    // The panel opens between 1.4 s and 1.6 s after the contact, and the counters may rise only
    // then.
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

// A win as a child process stores it, killed at its `stop`-th system call boundary (the
// child is traced and stops at every entry and exit). False once the child finished first.
bool winKilledAt(int stop, const std::string& folder)
{
    // The child asks to be traced and stops itself before touching the settings, so the parent
    // counts system calls from the same point in every run.
    const pid_t child = ::fork();
    if (child == 0) {
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::raise(SIGSTOP);
        // The fork copied the parent's settings in memory; dropping them makes the child work from
        // the folder.
        eng::Settings::instance().reset();
        eng::Settings::instance().setDirectory(folder);
        DEFAULT_LEVEL = CURRENT_LEVEL = Loadlevel = 4;
        applyProgressRule();
        ::_exit(0);
    }
    // This first wait collects the child's own SIGSTOP. The option set next makes the kernel kill
    // the child should the parent end first.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_EXITKILL);
    // Each round lets the child run to its next system call entry or exit, so a stop of 3 means
    // three boundaries passed before the kill.
    for (int i = 0; i < stop; ++i) {
        ::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        ::waitpid(child, &status, 0);
        // The wait has already collected a finished child, so there is nothing left to kill.
        if (WIFEXITED(status) || WIFSIGNALED(status)) return false;
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return true;
}

// A kill between two writes used to keep DEFAULT_LEVEL raised and CURRENT_LEVEL not: the
// level map showed the won level's successor locked, and winning again stored nothing.
TEST_F(ProgressRuleTest, AWinKilledAtAnyMomentOfItsWriteLeavesTheOldOrTheNewProgress)
{
    const std::string folder = data.path().string();
    int kills = 0;
    int newProgress = 0;
    // The upper bound is only a stopper; normally the loop ends when the child gets through its
    // write before the kill.
    for (int stop = 1; stop < 100000; ++stop) {
        eng::Settings::instance().reset();
        std::filesystem::remove_all(data.path());
        std::filesystem::create_directories(data.path());
        eng::Settings::instance().setDirectory(folder);
        eng::Settings::instance().setInt(kKeyDefaultLevel, 4);
        eng::Settings::instance().setInt(kKeyCurrentLevel, 4);
        // The starting progress of 4 and 4 has to be on disk, because the folder is all that
        // parent and child share after the fork.
        ASSERT_TRUE(eng::Settings::instance().flush());

        const bool killed = winKilledAt(stop, folder);
        const int storedDefault = storedInt(kKeyDefaultLevel);
        const int storedCurrent = storedInt(kKeyCurrentLevel);
        EXPECT_EQ(storedDefault, storedCurrent) << "killed at stop " << stop;
        // Equal values alone would also pass if both had been lost, so they must be the old 4 or
        // the new 5.
        EXPECT_TRUE(storedDefault == 4 || storedDefault == 5) << "killed at stop " << stop;
        // Comes after the checks, so the run that finished undisturbed is checked as well.
        if (!killed) break;
        ++kills;
        newProgress += storedDefault == 5 ? 1 : 0;
        if (HasFailure()) break;
    }
    // Without these two counts the test could pass with a child that was hardly ever interrupted,
    // or only before its new progress was in place.
    EXPECT_GT(kills, 4) << "the child was killed at several moments of its write";
    EXPECT_GT(newProgress, 0) << "and some kills came after the rename had landed";
}

} // namespace
