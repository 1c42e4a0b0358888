/*
 * Checks how PlistText converts its stored text to int, double, float and bool. Leaves are built
 * with PlistText::create, converted and compared, mostly from tables of text and expected value.
 * Text that holds no number gives zero or false instead of an error, and values out of range stop
 * at the limit of the type. The fixture drains the autorelease pool after a test, so the tests
 * delete nothing themselves.
 */
#include "engine/data/PlistText.h"

#include "engine/core/AutoreleasePool.h"

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using eng::PlistText;

class PlistTextTest : public ::testing::Test {
protected:
    ~PlistTextTest() override { eng::AutoreleasePool::current().drain(); }
};

struct IntCase {
    const char* text;
    int expected;
};

TEST_F(PlistTextTest, IntValueReadsTheLeadingIntegerClamped)
{
    // Reading stops at the first character that cannot belong to an integer, so "12.7" gives 12
    // and "1e3" gives 1. One past either limit is clamped: 2147483648 gives INT_MAX. The 26-digit
    // texts do not fit 64 bits either, so clamping after reading into a wider integer would not be
    // enough.
    const IntCase cases[] = {
        {"42", 42},
        {"-3", -3},
        {"+8", 8},
        {"  17", 17},
        {"12.7", 12},
        {"7px", 7},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"1e3", 1},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"99999999999999999999999999", INT_MAX},
        {"-99999999999999999999999999", INT_MIN},
    };
    for (const IntCase& c : cases)
        EXPECT_EQ(PlistText::create(c.text)->intValue(), c.expected) << c.text;
}

struct FloatCase {
    const char* text;
    double expected;
};

TEST_F(PlistTextTest, FloatAndDoubleReadTheLeadingNumber)
{
    // Here an exponent counts, so "1e3" is 1000, but "1e" has no exponent digits and is read as 1.
    // Overflow gives DBL_MAX instead of infinity, underflow gives 0, and "nan" gives 0, so callers
    // get a finite number.
    const FloatCase cases[] = {
        {"0.5", 0.5},     {"-2.25", -2.25},     {"1e3", 1000.0},   {"1.5E-2", 0.015},  {"-4e+2", -400.0},
        {"  3.75", 3.75}, {".5", 0.5},          {"12.7abc", 12.7}, {"1e", 1.0},        {"abc", 0.0},
        {"", 0.0},        {"0.1250000", 0.125}, {"nan", 0.0},      {"1e400", DBL_MAX}, {"-1e400", -DBL_MAX},
        {"1e-400", 0.0},
    };
    for (const FloatCase& c : cases) {
        const PlistText* text = PlistText::create(c.text);
        EXPECT_DOUBLE_EQ(text->doubleValue(), c.expected) << c.text;
        // Casting a double beyond the float range is undefined, so the two DBL_MAX rows skip the
        // float check. FloatValueStaysFiniteBeyondFloatRange covers such values.
        if (c.expected >= -FLT_MAX && c.expected <= FLT_MAX) {
            EXPECT_FLOAT_EQ(text->floatValue(), static_cast<float>(c.expected)) << c.text;
        }
    }
}

// Plain decimals are read without strtod: each must still be the nearest double to the text,
// bit for bit (EXPECT_EQ, no tolerance), on both sides of the fifteen digits read that way.
TEST_F(PlistTextTest, DecimalsReadAsTheNearestDouble)
{
    // 123456789012.345 has fifteen digits and 1234567890123456 has sixteen, one on either side of
    // the limit. 9007199254740993 is 2^53 + 1, which a double cannot hold; it lies halfway between
    // two doubles and rounds to the even one, ending in 992.
    const FloatCase cases[] = {
        {"0", 0.0},
        {"+5", 5.0},
        {"007.50", 7.5},
        {"5.", 5.0},
        {"+.25", 0.25},
        {"0.1", 0.1},
        {"0.3", 0.3},
        {"2.675", 2.675},
        {"-12.125", -12.125},
        {"768.4", 768.4},
        {"0.000000000000001", 1e-15},
        {"999999999999999", 999999999999999.0},
        {"123456789012.345", 123456789012.345},
        {"1234567890123456", 1234567890123456.0},
        {"0.12345678901234567", 0.12345678901234567},
        {"1.7976931348623157", 1.7976931348623157},
        {"9007199254740993", 9007199254740992.0},
        {"1.5.5", 1.5},
        {"2.5}", 2.5},
        {" 4.5", 4.5},
    };
    for (const FloatCase& c : cases)
        EXPECT_EQ(PlistText::create(c.text)->doubleValue(), c.expected) << c.text;
    const double negativeZero = PlistText::create("-0.0")->doubleValue();
    // Passes for 0.0 and -0.0 alike, since they compare equal; the sign needs the signbit check
    // that follows.
    EXPECT_EQ(negativeZero, 0.0);
    EXPECT_TRUE(std::signbit(negativeZero)) << "-0.0 keeps its sign, as strtod reads it";
}

TEST_F(PlistTextTest, FloatValueStaysFiniteBeyondFloatRange)
{
    // 1e39 fits a double but exceeds FLT_MAX, about 3.4e38, so plain narrowing would not give a
    // finite float.
    EXPECT_EQ(PlistText::create("1e39")->floatValue(), FLT_MAX);
    EXPECT_EQ(PlistText::create("-1e39")->floatValue(), -FLT_MAX);
    EXPECT_EQ(PlistText::create("inf")->floatValue(), FLT_MAX);
    EXPECT_EQ(PlistText::create("-nan")->floatValue(), 0.0f);
}

TEST_F(PlistTextTest, NumbersIgnoreTheUserLocale)
{
    // A locale writing decimal commas must not turn "0.5" into 0.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because the string setlocale returns may be overwritten by the next call.
    const std::string saved = previous ? previous : "C";
    // A failed setlocale changes nothing, so leaving the test here needs no restore.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr)
        << "the locale de_DE.UTF-8 is missing (bash scripts/deps makes it)";
    const double value = PlistText::create("0.5")->doubleValue();
    // Restored before the check, so the tests that follow run in the earlier locale whatever the
    // result.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_DOUBLE_EQ(value, 0.5);
}

struct BoolCase {
    const char* text;
    bool expected;
};

TEST_F(PlistTextTest, BoolValueAcceptsWordsAndNonZeroNumbers)
{
    // Words match in either case, and other text is true if its number is not zero. "0.5" must be
    // true, so the number cannot be read through intValue, which would give 0.
    const BoolCase cases[] = {
        {"true", true}, {"TRUE", true}, {"yes", true}, {"YES", true},    {"1", true},
        {"2", true},    {"-1", true},   {"0.5", true}, {"false", false}, {"no", false},
        {"0", false},   {"0.0", false}, {"", false},   {"abc", false},   {"NO", false},
    };
    for (const BoolCase& c : cases)
        EXPECT_EQ(PlistText::create(c.text)->boolValue(), c.expected) << c.text;
}

} // namespace
