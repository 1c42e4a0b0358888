/*
 * Checks how a label estimates its size, finds its font and keeps its styling when the text
 * changes. Font files are written to, or left out of, the fixture's asset folder, and the captured
 * log shows whether a missing one was reported. Sizes come from the text and the font size, not
 * from the font's glyphs.
 */
#include "engine/scene/Label.h"

#include "engine/data/FileUtils.h"
#include "tests/engine/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

using eng::Label;
using eng::Size;

struct LabelSizeCase {
    const char* name;
    std::string text;
    float fontSize;
    Size expected;
};

class LabelSizeTest : public SceneFixture, public ::testing::WithParamInterface<LabelSizeCase> {};

TEST_P(LabelSizeTest, EstimatesItsSizeFromTheLongestLine)
{
    // The content is no real font, so the size cannot depend on parsing it.
    assets.write("font.ttf", "not really a font");
    Label* label = Label::createWithTTF(GetParam().text, "font.ttf", GetParam().fontSize);
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->getContentSize().width, GetParam().expected.width, 1e-3);
    EXPECT_NEAR(label->getContentSize().height, GetParam().expected.height, 1e-3);
}

// The figures fit 0.6 of the font size per character and 1.2 per line. At size 10, "ab\nabcd" is 4
// * 6 = 24 wide and 2 * 12 = 24 high. The accented word has 5 bytes but 3 characters, so it is 18
// wide.
INSTANTIATE_TEST_SUITE_P(Sizes, LabelSizeTest,
                         ::testing::Values(LabelSizeCase{"OneLine", "Level", 10, {30, 12}},
                                           LabelSizeCase{"TwoLines", "ab\nabcd", 10, {24, 24}},
                                           LabelSizeCase{
                                               "Utf8CountsCharacters", "\xC3\xA9t\xC3\xA9", 10, {18, 12}},
                                           LabelSizeCase{"Empty", "", 10, {0, 0}},
                                           LabelSizeCase{"NegativeSizeIsZero", "abc", -5, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

class LabelTest : public SceneFixture {};

TEST_F(LabelTest, MissingFontFallsBackToTheSystemFontWithALogLine)
{
    Label* label = Label::createWithTTF("Play", "Supercell.ttf", 20);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontFile(), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    EXPECT_EQ(logs.count("Supercell.ttf"), 1);
}

TEST_F(LabelTest, AMissingFontIsReportedOncePerAssetFolder)
{
    // Three labels with the same missing font must add one log line, not three.
    for (int i = 0; i < 3; ++i)
        Label::createWithTTF("1", "Absent.ttf", 20);
    EXPECT_EQ(logs.count("Absent.ttf"), 1);
    // A new asset root makes the earlier report void, so the same name is logged again.
    eng::FileUtils::instance().setAssetRoot(assets / "other");
    Label::createWithTTF("1", "Absent.ttf", 20);
    EXPECT_EQ(logs.count("Absent.ttf"), 2);
}

TEST_F(LabelTest, NewTextResizesAndStylingIsKept)
{
    assets.write("font.ttf", "x");
    Label* label = Label::createWithTTF("1", "font.ttf", 10);
    EXPECT_EQ(label->getFontFile(), assets / "font.ttf");
    label->setString("123");
    // Three characters at size 10 give 3 * 6 = 18.
    EXPECT_NEAR(label->getContentSize().width, 18.0f, 1e-4);
    label->setTextColor({1, 2, 3, 4});
    label->setAlignment(eng::TextHAlignment::CENTER);
    EXPECT_EQ(label->getTextColor(), (eng::Color4B{1, 2, 3, 4}));
    EXPECT_EQ(label->getAlignment(), eng::TextHAlignment::CENTER);
    EXPECT_EQ(label->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_TRUE(logs.entries().empty());
}

} // namespace
