/*
 * Checks how values stored as texts turn into bools, numbers, points, rectangles and colours when
 * read by key. Small owner objects build a dictionary, hand out a view and release the dictionary
 * when they go, so views must be read before then. The shared rule is that readers report no
 * error: a missing key, a container where a text is due, or a text in another form gives the
 * type's default.
 */
#include "runtime/data/LHDictionary.h"

#include "engine/data/PlistArray.h"
#include "engine/data/PlistDict.h"
#include "engine/data/PlistText.h"
#include "runtime/data/LHArray.h"
#include "runtime/data/LHValue.h"
#include "tests/support/CaseName.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace {

// A dictionary holding one text under "k" (plus a dictionary under "d" and an array under "a").
class OneValue {
public:
    // The three keys let one object serve tests of texts and tests where a container sits under
    // the key being read.
    explicit OneValue(const std::string& text)
    {
        dict_ = eng::PlistDict::make();
        dict_->set("k", eng::PlistText::create(text));
        dict_->set("d", eng::PlistDict::create());
        dict_->set("a", eng::PlistArray::create());
    }
    // make() hands over a reference that this destructor gives back, which is why copying is
    // disabled below.
    ~OneValue() { dict_->release(); }
    OneValue(const OneValue&) = delete;
    OneValue& operator=(const OneValue&) = delete;
    LHDictionary view() const { return dict_; }

private:
    eng::PlistDict* dict_;
};

struct BoolCase {
    const char* text;
    bool expected;
};

class BoolForKey : public ::testing::TestWithParam<BoolCase> {};

TEST_P(BoolForKey, ReadsTheText)
{
    OneValue v(GetParam().text);
    EXPECT_EQ(v.view().boolForKey("k"), GetParam().expected) << GetParam().text;
}

// Reading is lenient towards true: yes and 2 count as well as 1, while the empty text, 0 and false
// give false.
INSTANTIATE_TEST_SUITE_P(Texts, BoolForKey,
                         ::testing::Values(BoolCase{"true", true}, BoolCase{"1", true}, BoolCase{"yes", true},
                                           BoolCase{"2", true}, BoolCase{"", false}, BoolCase{"0", false},
                                           BoolCase{"false", false}),
                         namedBy(&BoolCase::text));

struct IntCase {
    const char* text;
    int expected;
};

class IntForKey : public ::testing::TestWithParam<IntCase> {};

// Leading blanks and a plus sign are passed over, and reading stops at the first character that is
// no digit: 12.7 gives 12 and +42x gives 42, while abc has no digits and gives 0.
TEST_P(IntForKey, ReadsTheLeadingInteger)
{
    OneValue v(GetParam().text);
    EXPECT_EQ(v.view().intForKey("k"), GetParam().expected) << GetParam().text;
}

// Out-of-range texts clamp instead of overflowing.
INSTANTIATE_TEST_SUITE_P(Texts, IntForKey,
                         ::testing::Values(IntCase{"12.7", 12}, IntCase{"-3", -3}, IntCase{"abc", 0},
                                           IntCase{"  +42x", 42}, IntCase{"", 0},
                                           IntCase{"2147483647", INT_MAX}, IntCase{"2147483648", INT_MAX},
                                           IntCase{"-2147483648", INT_MIN},
                                           IntCase{"-99999999999999999999", INT_MIN},
                                           IntCase{"99999999999999999999", INT_MAX}),
                         namedBy(&IntCase::text));

struct FloatCase {
    const char* text;
    double expected;
};

class FloatForKey : public ::testing::TestWithParam<FloatCase> {};

// Digits after the seventh decimal are dropped, not rounded. 1.23456789e5 therefore becomes
// 1.2345678 times 100000, or 123456.78. A bare e without digits is ignored, so 2e is 2, and 1e999
// stops at the largest float.
TEST_P(FloatForKey, ReadsTheLeadingNumberWithSevenFractionDigits)
{
    OneValue v(GetParam().text);
    EXPECT_FLOAT_EQ(v.view().floatForKey("k"), static_cast<float>(GetParam().expected)) << GetParam().text;
}

// An exponent after dropped fraction digits still applies (it used to be cut off with them).
INSTANTIATE_TEST_SUITE_P(Texts, FloatForKey,
                         ::testing::Values(FloatCase{"0.25", 0.25}, FloatCase{"-1.5", -1.5},
                                           FloatCase{"abc", 0.0}, FloatCase{"3abc", 3.0},
                                           FloatCase{".5", 0.5}, FloatCase{"1e3", 1000.0},
                                           FloatCase{"0.123456789", 0.1234567},
                                           FloatCase{"1.23456789e5", 123456.78},
                                           FloatCase{"1.23456789e-2", 0.012345678}, FloatCase{"2e", 2.0},
                                           FloatCase{"1e999", 3.4028235e38}),
                         namedBy(&FloatCase::text));

TEST(LHDictionary, MissingKeysAndNonTextValuesReadAsDefaults)
{
    OneValue v("x");
    const LHDictionary d = v.view();
    // The last two keys exist but hold containers, so the typed readers must treat them like the
    // absent one.
    for (const char* key : {"missing", "d", "a"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(d.boolForKey(key));
        EXPECT_EQ(d.intForKey(key), 0);
        EXPECT_EQ(d.floatForKey(key), 0.0f);
        EXPECT_EQ(d.stringForKey(key), "");
        EXPECT_EQ(d.sizeForKey(key), eng::Size());
        EXPECT_EQ(d.rectForKey(key), eng::Rect());
        EXPECT_EQ(d.colorForKey(key), eng::Color3B::BLACK);
        EXPECT_EQ(d.pointForKey(key), eng::Vec2());
    }
    EXPECT_FALSE(d.dictForKey("missing"));
    EXPECT_FALSE(d.arrayForKey("missing"));
    EXPECT_TRUE(d.dictForKey("d"));
    EXPECT_TRUE(d.arrayForKey("a"));
    EXPECT_TRUE(d.hasKey("d"));
}

// A default-constructed view has no dictionary behind it, and callers may read from it without
// testing it first.
TEST(LHDictionary, NullViewReadsEverythingAsMissing)
{
    const LHDictionary d;
    EXPECT_FALSE(d.hasKey("k"));
    EXPECT_EQ(d.stringForKey("k"), "");
    EXPECT_TRUE(d.allKeys().empty());
    EXPECT_FALSE(d.dictForKey("k"));
    EXPECT_EQ(LHArray().count(), 0u);
    EXPECT_EQ(LHArray().stringAtIndex(0), "");
}

struct FormCase {
    const char* name;
    const char* text;
    eng::Rect rect;     // as a rectangle
    eng::Vec2 point;    // as a point
    eng::Color3B color; // as a colour
};

class TypedForms : public ::testing::TestWithParam<FormCase> {};

// One text goes through all four readers. A text that fits one form must give zero or black in the
// others, except that rectangles and colours share the form with two inner pairs. The size reader
// is held to the point column, as both take a single pair.
TEST_P(TypedForms, ReadTheirForm)
{
    const FormCase& c = GetParam();
    OneValue v(c.text);
    EXPECT_EQ(v.view().rectForKey("k"), c.rect) << c.text;
    EXPECT_EQ(v.view().pointForKey("k"), c.point) << c.text;
    EXPECT_EQ(v.view().sizeForKey("k"), eng::Size(c.point.x, c.point.y)) << c.text;
    EXPECT_EQ(v.view().colorForKey("k"), c.color) << c.text;
}

// A colour takes red, green and blue from the first three numbers, times 255; the fourth plays no
// part. 0.5 gives 127.5, cut to 127, and 10 gives 2550, whose low 8 bits are 246. A product as
// large as 1e30 times 255 comes out as 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedForms,
    ::testing::Values(
        FormCase{"Point", "{0.25,0.5}", {}, {0.25f, 0.5f}, {}},
        FormCase{"WholeNumberPoint", "{768,1024}", {}, {768, 1024}, {}},
        FormCase{"SizeText", "768x1024", {}, {}, {}}, FormCase{"ThreeNumbers", "{1,2,3}", {}, {}, {}},
        FormCase{"UnitRect", "{{0,0},{1,1}}", {0, 0, 1, 1}, {}, {0, 0, 255}},
        FormCase{"HalfRect", "{{1,0.5},{0,1}}", {1, 0.5f, 0, 1}, {}, {255, 127, 0}},
        // 1.5 x 255 = 382.5: the low 8 bits of 382 are 126; a negative product is 0.
        FormCase{"ColourWrapsAndClamps", "{{1.5,-0.2},{0.2,1}}", {1.5f, -0.2f, 0.2f, 1}, {}, {126, 0, 51}},
        FormCase{"HugeRect", "{{1e30,-1e30},{0,0}}", {1e30f, -1e30f, 0, 0}, {}, {0, 0, 0}},
        FormCase{"Spaces", " { {10, 20} , {30,40} } ", {10, 20, 30, 40}, {}, {246, 236, 226}},
        FormCase{"PointInsteadOfSize", "{{1,2},3}", {}, {}, {}}, FormCase{"Empty", "", {}, {}, {}}),
    namedBy(&FormCase::name));

TEST(LHDictionary, StringAndContainersAreTheStoredValues)
{
    eng::PlistDict* dict = eng::PlistDict::make();
    eng::PlistArray* items = eng::PlistArray::create();
    items->add(eng::PlistText::create("first"));
    items->add(eng::PlistDict::create());
    dict->set("items", items);
    const LHDictionary d = dict;
    const LHArray a = d.arrayForKey("items");
    EXPECT_EQ(a.plist(), items);
    ASSERT_EQ(a.count(), 2u);
    EXPECT_EQ(a.stringAtIndex(0), "first");
    EXPECT_EQ(a.stringAtIndex(1), "");
    // Index 0 holds a text and index 2 lies past the end of two items; both give an empty
    // dictionary view.
    EXPECT_FALSE(a.dictAtIndex(0));
    EXPECT_TRUE(a.dictAtIndex(1));
    EXPECT_FALSE(a.dictAtIndex(2));
    EXPECT_EQ(d.stringForKey("items"), "");
    dict->release();
}

TEST(LHValue, BoxesAPointOrAColourAndLeavesTheOtherZero)
{
    const LHValue* point = LHValue::create(eng::Vec2(3, 4));
    const LHValue* color = LHValue::create(eng::Color4F{0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(point->getPoint(), eng::Vec2(3, 4));
    EXPECT_EQ(point->getColor4F(), (eng::Color4F{0, 0, 0, 0}));
    EXPECT_EQ(color->getPoint(), eng::Vec2());
    EXPECT_EQ(color->getColor4F(), (eng::Color4F{0.1f, 0.2f, 0.3f, 0.4f}));
}

} // namespace
