/*
 * Checks the text forms the scene writer uses for numbers, points, sizes, rectangles, colours and
 * device keys. A parameterised table covers single numbers, and the composite forms are then
 * checked on top of them, since a brace form is its numbers joined by commas.
 */
#include "tools/scenewriter/ValueText.h"

#include "tests/support/CaseName.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct NumberCase {
    double value;
    const char* text;
};

class NumberTextTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, WritesFixedNotationWithoutTrailingZeros)
{
    EXPECT_EQ(sw::numberText(GetParam().value), GetParam().text);
}

// Seven decimals are kept, so 2/3 rounds up to 0.6666667, and large values such as 1234567.25 must
// not switch to an exponent. Values that round to zero lose their minus sign, and NaN and infinity
// become "0", as neither has a plain decimal form.
INSTANTIATE_TEST_SUITE_P(Numbers, NumberTextTest,
                         ::testing::Values(NumberCase{0.0, "0"}, NumberCase{0.5, "0.5"},
                                           NumberCase{-2.5, "-2.5"}, NumberCase{100.0, "100"},
                                           NumberCase{768.0, "768"}, NumberCase{1.0 / 3.0, "0.3333333"},
                                           NumberCase{2.0 / 3.0, "0.6666667"}, NumberCase{-0.0, "0"},
                                           NumberCase{-1e-9, "0"}, NumberCase{1e-9, "0"},
                                           NumberCase{1234567.25, "1234567.25"},
                                           NumberCase{std::numeric_limits<double>::quiet_NaN(), "0"},
                                           NumberCase{std::numeric_limits<double>::infinity(), "0"}),
                         namedBy(&NumberCase::value));

TEST(ValueTextTest, BraceFormsJoinTheirNumbers)
{
    EXPECT_EQ(sw::pointText({0.25, 0.5}), "{0.25,0.5}");
    EXPECT_EQ(sw::sizeText({768, 1024}), "{768,1024}");
    EXPECT_EQ(sw::rectText({{0, 0}, {1, 1}}), "{{0,0},{1,1}}");
    EXPECT_EQ(sw::rectText({{-0.5, 0.25}, {2, 0.125}}), "{{-0.5,0.25},{2,0.125}}");
    // Colours are written as rectangles: {{r,g},{b,a}}.
    EXPECT_EQ(sw::colorText({1, 0.5, 0, 1}), "{{1,0.5},{0,1}}");
}

TEST(ValueTextTest, FrameSizeKeyTruncatesBothSides)
{
    EXPECT_EQ(sw::frameSizeKey({1536, 2048}), "1536x2048");
    // Rounding would give 1536x2049, a different key.
    EXPECT_EQ(sw::frameSizeKey({1535.9, 2048.99}), "1535x2048");
    EXPECT_EQ(sw::frameSizeKey({768, 1024}), "768x1024");
}

} // namespace
