/*
 * Checks how a Value converts between scalar types, copies itself, answers container reads and is
 * built from a parsed plist. Conversions and reads that do not fit the held type give a neutral
 * result, such as zero, an empty string or an empty container, so callers need not test the type
 * first.
 */
#include "engine/data/Value.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/data/PlistDict.h"
#include "engine/data/PlistReader.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

struct ScalarCase {
    const char* name;
    Value value;
    bool asBool;
    int asInt;
    double asDouble;
    const char* asString;
};

TEST(Value, ScalarConversions)
{
    // Fractions are cut off towards zero, so 2.5 and "12.7" give 2 and 12, and doubles beyond the
    // int range stop at INT_MAX or INT_MIN. A non-empty string is true even when it holds no
    // number, whereas a vector is false even with an element in it.
    const ScalarCase cases[] = {
        {"none", Value(), false, 0, 0.0, ""},
        {"true", Value(true), true, 1, 1.0, "true"},
        {"false", Value(false), false, 0, 0.0, "false"},
        {"int", Value(-12), true, -12, -12.0, "-12"},
        {"float", Value(2.5f), true, 2, 2.5, "2.5"},
        {"double", Value(0.125), true, 0, 0.125, "0.125"},
        {"huge double", Value(1e12), true, INT_MAX, 1e12, "1e+12"},
        {"negative huge double", Value(-1e12), true, INT_MIN, -1e12, "-1e+12"},
        {"numeric string", Value("12.7"), true, 12, 12.7, "12.7"},
        {"word string", Value(std::string("yes")), true, 0, 0.0, "yes"},
        {"empty string", Value(""), false, 0, 0.0, ""},
        {"vector", Value(ValueVector{Value(1)}), false, 0, 0.0, ""},
    };
    for (const ScalarCase& c : cases) {
        EXPECT_EQ(c.value.asBool(), c.asBool) << c.name;
        EXPECT_EQ(c.value.asInt(), c.asInt) << c.name;
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble) << c.name;
        EXPECT_FLOAT_EQ(c.value.asFloat(), static_cast<float>(c.asDouble)) << c.name;
        EXPECT_EQ(c.value.asString(), c.asString) << c.name;
    }
}

TEST(Value, CopiesAreDeep)
{
    Value original(ValueMap{{"list", Value(ValueVector{Value(1), Value("two")})}});
    Value copy = original;
    // Overwriting the source after the copy would show any sharing: the nested list must still be
    // complete in `copy`.
    original = Value(3);
    ASSERT_EQ(copy.getType(), Value::Type::Map);
    const ValueVector& list = copy.asValueMap().at("list").asValueVector();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].asString(), "two");
    EXPECT_TRUE(original.asValueMap().empty());
}

TEST(Value, ContainerReadsOfAScalarAreEmpty)
{
    const Value number(4);
    EXPECT_TRUE(number.asValueMap().empty());
    EXPECT_TRUE(number.asValueVector().empty());
}

TEST(Value, FromPlistKeepsTheShape)
{
    const eng::PlistDict* dict = eng::PlistReader::readText(
        "<plist><dict><key>name</key><string>ball</string><key>shapes</key><array><dict><key>r</key>"
        "<real>0.5</real></dict><true/></array><key>empty</key><dict/></dict></plist>",
        "value-test");
    ASSERT_NE(dict, nullptr);
    // The conversion goes down through nested dicts and arrays: the empty dict stays a map rather
    // than becoming none, and array order is kept.
    const Value value = eng::fromPlist(dict);
    ASSERT_EQ(value.getType(), Value::Type::Map);
    const ValueMap& map = value.asValueMap();
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(map.at("name").getType(), Value::Type::String);
    EXPECT_EQ(map.at("name").asString(), "ball");
    const ValueVector& shapes = map.at("shapes").asValueVector();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_FLOAT_EQ(shapes[0].asValueMap().at("r").asFloat(), 0.5f);
    EXPECT_TRUE(shapes[1].asBool());
    EXPECT_EQ(map.at("empty").getType(), Value::Type::Map);
    // A null plist gives a null Value, so an unsuccessful read can be passed on without a check.
    EXPECT_TRUE(eng::fromPlist(nullptr).isNull());
    // Drained only after the last use of `dict`, which the test does not retain.
    eng::AutoreleasePool::current().drain();
}

} // namespace
