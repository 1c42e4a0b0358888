/*
 * Checks the script of timed taps and drags: its text is parsed or loaded into lines sorted by
 * time, and takeDue(now) then turns those lines into touch events. Calls to takeDue go forward in
 * time and change the script, since what has been handed out does not come again. A tap gives its
 * Began and Ended in one call, while a drag spreads Began, Moved and Ended over several. Text that
 * cannot be read leaves an error and no lines.
 */
#include "game/TapScript.h"

#include "tests/engine/TempFolder.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::TapScript;
using Phase = eng::TouchPhase;

TEST(TapScript, ReadsLinesInTimeOrderKeepingLineOrderForEqualTimes)
{
    TapScript script;
    ASSERT_TRUE(
        script.parse("2.5 tap 400 370\n\n  0 tap 1 2  \n2.5 drag 700 65 100 60 0.5\n1e0 tap -3 4.25", "t"))
        << script.error();
    const auto& lines = script.lines();
    // The checks below index up to 3, so a wrong count has to end the test here.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_DOUBLE_EQ(lines[0].time, 0.0);
    EXPECT_EQ(lines[0].from, eng::Vec2(1.0f, 2.0f));
    // A tap starts and ends at the same point, so `to` repeats `from`.
    EXPECT_EQ(lines[0].to, eng::Vec2(1.0f, 2.0f));
    EXPECT_FALSE(lines[0].drag);
    EXPECT_DOUBLE_EQ(lines[1].time, 1.0);
    EXPECT_EQ(lines[1].from, eng::Vec2(-3.0f, 4.25f));
    EXPECT_EQ(lines[2].from, eng::Vec2(400.0f, 370.0f));
    EXPECT_TRUE(lines[3].drag);
    EXPECT_EQ(lines[3].from, eng::Vec2(700.0f, 65.0f));
    EXPECT_EQ(lines[3].to, eng::Vec2(100.0f, 60.0f));
    EXPECT_DOUBLE_EQ(lines[3].seconds, 0.5);
}

struct BadLine {
    const char* name;
    std::string text;
    std::string where;
};

class TapScriptRefuses : public ::testing::TestWithParam<BadLine> {};

// One bad line refuses the whole text: in the rows whose first line is good, that line must not
// remain either. The error also shows both accepted forms.
TEST_P(TapScriptRefuses, NamingTheLine)
{
    TapScript script;
    EXPECT_FALSE(script.parse(GetParam().text, "taps.txt"));
    EXPECT_NE(script.error().find(GetParam().where), std::string::npos) << script.error();
    EXPECT_NE(script.error().find("TIME tap X Y"), std::string::npos);
    EXPECT_NE(script.error().find("TIME drag X1 Y1 X2 Y2 SECONDS"), std::string::npos);
    EXPECT_TRUE(script.lines().empty());
}

// The words "nan" and "inf" are numbers to the standard C parsing functions, and 1e999 overflows a
// double, so a successful conversion is not enough: the value must be finite as well. Times and
// drag lengths may not be negative, though coordinates may.
INSTANTIATE_TEST_SUITE_P(
    Table, TapScriptRefuses,
    ::testing::Values(BadLine{"NoTime", "tap 1 2", "taps.txt:1:"},
                      BadLine{"ShortSecondLine", "1 tap 2 3\n2 tap 1", "taps.txt:2:"},
                      BadLine{"UnknownWordOnLineThree", "1 tap 2 3\n\n2 tip 1 2", "taps.txt:3:"},
                      BadLine{"TooManyNumbers", "1 tap 2 3 4", "taps.txt:1:"},
                      BadLine{"NegativeTime", "-1 tap 2 3", "taps.txt:1:"},
                      BadLine{"TimeWithAUnit", "1s tap 2 3", "taps.txt:1:"},
                      BadLine{"WordForANumber", "1 tap x 3", "taps.txt:1:"},
                      BadLine{"NotANumber", "1 tap nan 3", "taps.txt:1:"},
                      BadLine{"InfiniteTime", "inf tap 1 3", "taps.txt:1:"},
                      BadLine{"HugeNumber", "1 tap 2 1e999", "taps.txt:1:"},
                      BadLine{"CapitalisedWord", "1 TAP 2 3", "taps.txt:1:"},
                      BadLine{"TimeAlone", "1", "taps.txt:1:"},
                      BadLine{"DragWithoutSeconds", "1 drag 1 2 3 4", "taps.txt:1:"},
                      BadLine{"DragWithTooManyNumbers", "1 drag 1 2 3 4 5 6", "taps.txt:1:"},
                      BadLine{"DragBackInTime", "1 drag 1 2 3 4 -0.5", "taps.txt:1:"},
                      BadLine{"DragForEver", "1 drag 1 2 3 4 inf", "taps.txt:1:"},
                      BadLine{"DragToAWord", "1 tap 2 3\n1 drag 1 2 x 4 1", "taps.txt:2:"}),
    namedBy(&BadLine::name));

TEST(TapScript, HandsOutEachTapOnceWhenItsTimeHasCome)
{
    TapScript script;
    ASSERT_TRUE(script.parse("0 tap 1 1\n0.5 tap 2 2\n0.5 tap 3 3\n2 tap 4 4\n", "t"));
    // The time of a line is inclusive: a tap at 0 is due at 0.0, and both of its events come at
    // once.
    const auto first = script.takeDue(0.0);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].phase, Phase::Began);
    EXPECT_EQ(first[1].phase, Phase::Ended);
    EXPECT_EQ(first[1].point, eng::Vec2(1.0f, 1.0f));
    EXPECT_TRUE(script.takeDue(0.49).empty());
    // Both taps at 0.5 come late but complete, as Began, Ended, Began, Ended; indices 0 and 2 are
    // therefore the two Began events. The tap at 2 waits for the call at 100.
    const auto due = script.takeDue(1.0);
    ASSERT_EQ(due.size(), 4u);
    EXPECT_EQ(due[0].point.x, 2.0f);
    EXPECT_EQ(due[2].point.x, 3.0f);
    EXPECT_NE(due[0].id, due[2].id) << "each line is a touch of its own";
    EXPECT_TRUE(script.takeDue(1.5).empty());
    EXPECT_EQ(script.takeDue(100.0).size(), 2u);
    EXPECT_TRUE(script.takeDue(200.0).empty());
}

// One takeDue call and the exact events it must return, in order; an empty list means that nothing
// is due.
struct Step {
    double now;
    std::vector<TapScript::Touch> touches;
};

struct DragCase {
    const char* name;
    std::string script;
    std::vector<Step> steps;
};

class TapScriptDrags : public ::testing::TestWithParam<DragCase> {};

// All steps of a case run on one script, so each result depends on the calls before it. The size
// is asserted first because the loop indexes both lists. Points are compared with a tolerance, as
// those along a drag are computed.
TEST_P(TapScriptDrags, OneTouchMovedInStepsAndLiftedAtItsEnd)
{
    TapScript script;
    ASSERT_TRUE(script.parse(GetParam().script, "t")) << script.error();
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(step.now);
        const auto due = script.takeDue(step.now);
        ASSERT_EQ(due.size(), step.touches.size());
        for (std::size_t i = 0; i < due.size(); ++i) {
            EXPECT_EQ(due[i].phase, step.touches[i].phase) << i;
            EXPECT_EQ(due[i].id, step.touches[i].id) << i;
            EXPECT_NEAR(due[i].point.x, step.touches[i].point.x, 1e-4) << i;
            EXPECT_NEAR(due[i].point.y, step.touches[i].point.y, 1e-4) << i;
        }
    }
}

// A drag moves in a straight line by the share of its time gone: from (600, 300) to (200, 500) in
// 2 s, begun at 1, it is a quarter done at 1.5, at (500, 350). A call after its end stops on the
// last point, first Moved, then Ended. A drag of 0 s still begins alone and ends at the next call.
// Ids follow the order of the lines, and within one call the events of the earlier line come
// first.
INSTANTIATE_TEST_SUITE_P(
    Table, TapScriptDrags,
    ::testing::Values(
        DragCase{"StepsAtEachCallAndEndsOnTheLastPoint",
                 "1 drag 600 300 200 500 2",
                 {{0.5, {}},
                  {1.0, {{Phase::Began, 0, {600, 300}}}},
                  {1.5, {{Phase::Moved, 0, {500, 350}}}},
                  {2.0, {{Phase::Moved, 0, {400, 400}}}},
                  {3.5, {{Phase::Moved, 0, {200, 500}}, {Phase::Ended, 0, {200, 500}}}},
                  {4.0, {}}}},
        DragCase{"OfNoTimeEndsAtTheNextStep",
                 "0 drag 10 10 90 10 0",
                 {{0.0, {{Phase::Began, 0, {10, 10}}}},
                  {0.1, {{Phase::Moved, 0, {90, 10}}, {Phase::Ended, 0, {90, 10}}}},
                  {0.2, {}}}},
        DragCase{"ATapDuringADragIsATouchOfItsOwn",
                 "0 drag 0 0 100 0 1\n0.5 tap 7 8",
                 {{0.0, {{Phase::Began, 0, {0, 0}}}},
                  {0.5, {{Phase::Moved, 0, {50, 0}}, {Phase::Began, 1, {7, 8}}, {Phase::Ended, 1, {7, 8}}}},
                  {1.0, {{Phase::Moved, 0, {100, 0}}, {Phase::Ended, 0, {100, 0}}}}}},
        DragCase{
            "TwoDragsOverlapping",
            "0 drag 0 0 10 0 1\n0.5 drag 0 100 0 200 1",
            {{0.0, {{Phase::Began, 0, {0, 0}}}},
             {0.5, {{Phase::Moved, 0, {5, 0}}, {Phase::Began, 1, {0, 100}}}},
             {1.0, {{Phase::Moved, 0, {10, 0}}, {Phase::Ended, 0, {10, 0}}, {Phase::Moved, 1, {0, 150}}}},
             {1.5, {{Phase::Moved, 1, {0, 200}}, {Phase::Ended, 1, {0, 200}}}}}}),
    namedBy(&DragCase::name));

TEST(TapScript, LoadsAFileAndRefusesAMissingOneOrAFolder)
{
    TempFolder folder;
    TapScript script;
    ASSERT_TRUE(script.load(folder.write("taps.txt", "1 tap 10 20\n2 drag 1 2 3 4 0.5\n")));
    EXPECT_EQ(script.lines().size(), 2u);

    // The script still holds two lines from the good load, so this also checks that a failed load
    // drops them.
    EXPECT_FALSE(script.load(folder / "missing.txt"));
    EXPECT_NE(script.error().find("missing.txt"), std::string::npos);
    EXPECT_TRUE(script.lines().empty());

    // On Linux a folder can be opened for reading and fails only when read, so a successful open
    // does not prove there is a file.
    EXPECT_FALSE(script.load(folder.path().string()));
    EXPECT_FALSE(script.error().empty());

    const std::string bad = folder.write("bad.txt", "1 tap 10 20\nnonsense\n");
    EXPECT_FALSE(script.load(bad));
    // The error carries the path as it was given to load, followed by the line number.
    EXPECT_NE(script.error().find(bad + ":2:"), std::string::npos) << script.error();
}

} // namespace
