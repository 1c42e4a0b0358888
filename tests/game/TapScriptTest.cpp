#include "game/TapScript.h"

#include "tests/engine/TempFolder.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using game::TapScript;

TEST(TapScript, ReadsTapsInTimeOrderKeepingLineOrderForEqualTimes)
{
    TapScript script;
    ASSERT_TRUE(script.parse("2.5 tap 400 370\n\n  0 tap 1 2  \n2.5 tap 700 65\n1e0 tap -3 4.25", "t"))
        << script.error();
    const auto& taps = script.taps();
    ASSERT_EQ(taps.size(), 4u);
    EXPECT_DOUBLE_EQ(taps[0].time, 0.0);
    EXPECT_EQ(taps[0].point, eng::Vec2(1.0f, 2.0f));
    EXPECT_DOUBLE_EQ(taps[1].time, 1.0);
    EXPECT_EQ(taps[1].point, eng::Vec2(-3.0f, 4.25f));
    EXPECT_EQ(taps[2].point, eng::Vec2(400.0f, 370.0f));
    EXPECT_EQ(taps[3].point, eng::Vec2(700.0f, 65.0f));
}

struct BadLine {
    const char* name;
    std::string text;
    std::string where;
};

class TapScriptRefuses : public ::testing::TestWithParam<BadLine> {};

TEST_P(TapScriptRefuses, NamingTheLine)
{
    TapScript script;
    EXPECT_FALSE(script.parse(GetParam().text, "taps.txt"));
    EXPECT_NE(script.error().find(GetParam().where), std::string::npos) << script.error();
    EXPECT_NE(script.error().find("TIME tap X Y"), std::string::npos);
    EXPECT_TRUE(script.taps().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, TapScriptRefuses,
                         ::testing::Values(BadLine{"NoTime", "tap 1 2", "taps.txt:1:"},
                                           BadLine{"ShortSecondLine", "1 tap 2 3\n2 tap 1", "taps.txt:2:"},
                                           BadLine{"UnknownWordOnLineThree", "1 tap 2 3\n\n2 tip 1 2",
                                                   "taps.txt:3:"},
                                           BadLine{"TooManyNumbers", "1 tap 2 3 4", "taps.txt:1:"},
                                           BadLine{"NegativeTime", "-1 tap 2 3", "taps.txt:1:"},
                                           BadLine{"TimeWithAUnit", "1s tap 2 3", "taps.txt:1:"},
                                           BadLine{"WordForANumber", "1 tap x 3", "taps.txt:1:"},
                                           BadLine{"NotANumber", "1 tap nan 3", "taps.txt:1:"},
                                           BadLine{"InfiniteTime", "inf tap 1 3", "taps.txt:1:"},
                                           BadLine{"HugeNumber", "1 tap 2 1e999", "taps.txt:1:"},
                                           BadLine{"CapitalisedWord", "1 TAP 2 3", "taps.txt:1:"}),
                         namedBy(&BadLine::name));

TEST(TapScript, HandsOutEachTapOnceWhenItsTimeHasCome)
{
    TapScript script;
    ASSERT_TRUE(script.parse("0 tap 1 1\n0.5 tap 2 2\n0.5 tap 3 3\n2 tap 4 4\n", "t"));
    EXPECT_EQ(script.takeDue(0.0).size(), 1u);
    EXPECT_TRUE(script.takeDue(0.49).empty());
    const auto due = script.takeDue(1.0);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].point.x, 2.0f);
    EXPECT_EQ(due[1].point.x, 3.0f);
    EXPECT_TRUE(script.takeDue(1.5).empty());
    EXPECT_EQ(script.takeDue(100.0).size(), 1u);
    EXPECT_TRUE(script.takeDue(200.0).empty());
}

TEST(TapScript, LoadsAFileAndRefusesAMissingOneOrAFolder)
{
    TempFolder folder;
    TapScript script;
    ASSERT_TRUE(script.load(folder.write("taps.txt", "1 tap 10 20\n")));
    EXPECT_EQ(script.taps().size(), 1u);

    EXPECT_FALSE(script.load(folder / "missing.txt"));
    EXPECT_NE(script.error().find("missing.txt"), std::string::npos);
    EXPECT_TRUE(script.taps().empty());

    EXPECT_FALSE(script.load(folder.path().string()));
    EXPECT_FALSE(script.error().empty());

    const std::string bad = folder.write("bad.txt", "1 tap 10 20\nnonsense\n");
    EXPECT_FALSE(script.load(bad));
    EXPECT_NE(script.error().find(bad + ":2:"), std::string::npos) << script.error();
}

} // namespace
