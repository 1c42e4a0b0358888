/*
 * Checks the helpers of LHUtils against fixed inputs and outputs: path splitting, segment
 * crossing, angle wrapping, rectangle overlap, point arithmetic, random numbers, the clock and
 * property-list conversion. Helpers with many edge cases run from tables, where a small struct
 * holds one row, a parameterised suite hands it to a single test body, and namedBy labels the row
 * by one of its fields. The remaining helpers have plain tests. No test leaves state for another,
 * so they can run in any order.
 */
#include "runtime/util/LHUtils.h"

#include "engine/data/PlistArray.h"
#include "engine/data/PlistDict.h"
#include "engine/data/PlistReader.h"
#include "engine/data/PlistText.h"
#include "runtime/data/LHValue.h"
#include "tests/support/CaseName.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {

// In each row rest followed by last spells path again, so splitting loses no character. A new row
// should keep that.
struct PathCase {
    const char* path;
    const char* last;
    const char* rest;
};

class PathComponents : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathComponents, SplitLikeTheLoaderExpects)
{
    // A trailing slash stays with the last component: "a/b/" splits into "a/" and "b/", and "ab/"
    // has nothing before it. A lone "/" goes wholly to the rest and leaves the last component
    // empty.
    const PathCase& c = GetParam();
    EXPECT_EQ(LHUtils::getLastPathComponent(c.path), c.last) << c.path;
    EXPECT_EQ(LHUtils::removeLastPathComponent(c.path), c.rest) << c.path;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathComponents,
    ::testing::Values(PathCase{"LH2-Published/Level_1.lhplist", "Level_1.lhplist", "LH2-Published/"},
                      PathCase{"a/b/c.png", "c.png", "a/b/"}, PathCase{"plain", "plain", ""},
                      PathCase{"a/b/", "b/", "a/"}, PathCase{"ab/", "ab/", ""}, PathCase{"a/", "a/", ""},
                      PathCase{"/", "", "/"}),
    namedBy(&PathCase::path));

TEST(LHUtils, ImagePathPutsTheSuffixRightAfterTheFolder)
{
    EXPECT_EQ(LHUtils::getImagePathWithFilename("ball.png", "images", "-hd"), "images-hd/ball.png");
    EXPECT_EQ(LHUtils::getImagePathWithFilename("ball.png", "images", ""), "images/ball.png");
}

struct LinesCase {
    const char* name;
    eng::Vec2 a1, a2, b1, b2;
    std::optional<eng::Vec2> crossing;
};

class LinesIntersection : public ::testing::TestWithParam<LinesCase> {};

TEST_P(LinesIntersection, FindsTheCrossingInsideBothSegments)
{
    const LinesCase& c = GetParam();
    const LHValue* found = LHUtils::LHLinesIntersection(c.a1, c.a2, c.b1, c.b2);
    // A null result means no crossing. The assertion ends the test on a mismatch, so the optional
    // below is not read when it is empty.
    ASSERT_EQ(found != nullptr, c.crossing.has_value());
    if (found) {
        EXPECT_FLOAT_EQ(found->getPoint().x, c.crossing->x);
        EXPECT_FLOAT_EQ(found->getPoint().y, c.crossing->y);
    }
}

// In ApartBeyondTheEnds the endless lines do meet, at (1, 1), but the second segment starts at (2,
// 0) and runs away from that point. In ZeroLengthSegment the point (5, 5) lies on the other
// segment, and still no crossing is expected.
INSTANTIATE_TEST_SUITE_P(
    Segments, LinesIntersection,
    ::testing::Values(LinesCase{"Crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, eng::Vec2(1, 1)},
                      LinesCase{"Parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1}, std::nullopt},
                      LinesCase{"ApartBeyondTheEnds", {0, 0}, {1, 1}, {2, 0}, {3, -1}, std::nullopt},
                      // An end point on the other segment counts.
                      LinesCase{"EndPointOnTheOther", {0, 0}, {2, 0}, {2, -1}, {2, 1}, eng::Vec2(2, 0)},
                      LinesCase{"ZeroLengthSegment", {5, 5}, {5, 5}, {0, 0}, {9, 9}, std::nullopt}),
    namedBy(&LinesCase::name));

struct AngleCase {
    double degrees;
    double normal;
};

class NormalAbsoluteAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(NormalAbsoluteAngle, LiesInZeroTo360)
{
    // Whole turns are added or removed: -90 + 360 = 270 and 725 - 720 = 5. Exactly 360 becomes 0,
    // so the upper end is excluded.
    EXPECT_DOUBLE_EQ(LHUtils::LHNormalAbsoluteAngleDegrees(GetParam().degrees), GetParam().normal);
}

INSTANTIATE_TEST_SUITE_P(Angles, NormalAbsoluteAngle,
                         ::testing::Values(AngleCase{-90, 270}, AngleCase{360, 0}, AngleCase{725, 5},
                                           AngleCase{-720, 0}, AngleCase{45.5, 45.5}),
                         namedBy(&AngleCase::degrees));

TEST(LHUtils, RectanglesTouchingAlongAnEdgeOverlap)
{
    // The first rectangle ends at x = 10, where the second begins, and that shared edge counts.
    // Starting at 10.5 leaves a gap. A y range of -6 to -1 ends before 0. Full containment counts
    // as overlap too.
    EXPECT_TRUE(LHUtils::LHRectOverlapsRect({0, 0, 10, 10}, {10, 0, 5, 5}));
    EXPECT_FALSE(LHUtils::LHRectOverlapsRect({0, 0, 10, 10}, {10.5f, 0, 5, 5}));
    EXPECT_FALSE(LHUtils::LHRectOverlapsRect({0, 0, 10, 10}, {0, -6, 5, 5}));
    EXPECT_TRUE(LHUtils::LHRectOverlapsRect({0, 0, 10, 10}, {2, 2, 1, 1}));
}

TEST(LHUtils, PointHelpers)
{
    EXPECT_FLOAT_EQ(LHUtils::LHPointLength({3, 4}), 5.0f);
    EXPECT_EQ(LHUtils::LHPointNormalize({3, 4}), eng::Vec2(0.6f, 0.8f));
    EXPECT_EQ(LHUtils::LHPointScaled({3, -4}, 0.5f), eng::Vec2(1.5f, -2.0f));
}

TEST(LHUtils, RandomFloatStaysWithinItsBounds)
{
    // A fixed seed makes the drand48 family give the same sequence on each run.
    srand48(7);
    for (int i = 0; i < 200; ++i) {
        const float r = LHUtils::LHRandomFloat(-2.0f, 3.0f);
        EXPECT_GE(r, -2.0f);
        EXPECT_LE(r, 3.0f);
    }
}

TEST(LHUtils, MillisecondClockMovesForward)
{
    const auto first = LHUtils::LHMillisecondNow();
    // The bound is large enough to tell milliseconds since the Unix epoch from seconds, which
    // would be a thousand times smaller.
    EXPECT_GT(first, 1600000000000ull);
    // Equality is allowed because both calls can fall within the same millisecond.
    EXPECT_GE(LHUtils::LHMillisecondNow(), first);
}

TEST(LHUtils, PropertyListsConvertToValuesRecursively)
{
    const eng::PlistDict* dict = eng::PlistReader::readText(
        "<plist><dict><key>a</key><string>1</string><key>b</key><array><string>x</string>"
        "<dict><key>c</key><true/></dict></array><key></key><string>dropped</string></dict></plist>",
        "test");
    ASSERT_NE(dict, nullptr);
    const eng::ValueMap map = LHUtils::Dictionary_To_ValueMap(dict);
    // Three keys go in and two come out, since the entry under the empty key is dropped.
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at("a").getType(), eng::Value::Type::String);
    EXPECT_EQ(map.at("a").asString(), "1");
    const eng::ValueVector& b = map.at("b").asValueVector();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].asString(), "x");
    EXPECT_TRUE(b[1].asValueMap().at("c").asBool());
    // A null source gives an empty container, so callers can convert an absent entry without
    // checking first.
    EXPECT_TRUE(LHUtils::Dictionary_To_ValueMap(nullptr).empty());
    EXPECT_TRUE(LHUtils::Array_To_ValueVector(nullptr).empty());
}

} // namespace
