/*
 * Checks how a label turns its text into a texture, and how a texture made from bytes is accepted,
 * replaced and destroyed, using recorded draws instead of pixels. In the label tests
 * director.tick(0) draws one frame without advancing time; it makes a visible label render its
 * text, after which the content size is the texture's size instead of an estimate. The recorded
 * quads then show position and colour. The texture tests use no scene, and drain the autorelease
 * pool themselves to control when references go.
 */
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/ServicesTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using eng::Label;

// Labels drawn by the recording renderer: their glyphs are rendered all the same.
class LabelTextureTest : public ServicesTest {
protected:
    void SetUp() override
    {
        // The asset folder starts empty, so a font named by a test is absent unless that test
        // writes it.
        eng::FileUtils::instance().setAssetRoot(assets.path().string());
        scene = eng::Scene::create();
        director.runWithScene(scene);
    }
    const eng::RecordingRenderer& recorded() const
    {
        // The cast is unchecked and SetUp() installs no renderer here, so it holds only while the
        // director already has a RecordingRenderer.
        return static_cast<const eng::RecordingRenderer&>(*director.getRenderer());
    }

    eng::Director& director = eng::Director::instance();
    TempFolder assets;
    eng::LogCapture logs;
    eng::Scene* scene = nullptr;
};

TEST_F(LabelTextureTest, DrawnLabelTakesTheSizeOfItsRenderedText)
{
    Label* label = Label::createWithTTF("Play", "Supercell.ttf", 30);
    // Taken before the first draw, when the text has not been rendered yet; it is compared with
    // the final size below.
    const eng::Size estimate = label->getContentSize();
    label->setPosition(100, 100);
    scene->addChild(label);
    director.tick(0);

    eng::Texture2D* texture = label->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(label->getContentSize().width, static_cast<float>(texture->getPixelsWide()));
    EXPECT_EQ(label->getContentSize().height, static_cast<float>(texture->getPixelsHigh()));
    EXPECT_NE(label->getContentSize(), estimate);
    EXPECT_GE(label->getContentSize().height, 30.0f) << "a line is at least as high as the font size";

    ASSERT_EQ(recorded().draws().size(), 1u);
    const auto& draw = recorded().draws()[0];
    EXPECT_EQ(draw.texturePath, "<label text>");
    // Centred on its position.
    EXPECT_FLOAT_EQ((draw.vertices[0].position.x + draw.vertices[3].position.x) / 2, 100.0f);
    // Vertices 0 and 3 are opposite corners, so the mean of their coordinates is the middle of the
    // quad on both axes.
    EXPECT_FLOAT_EQ((draw.vertices[0].position.y + draw.vertices[3].position.y) / 2, 100.0f);
}

TEST_F(LabelTextureTest, NewTextAfterTheFirstDrawIsMeasuredAtOnce)
{
    Label* label = Label::createWithTTF("1 %", "Supercell.ttf", 30);
    scene->addChild(label);
    director.tick(0);
    const float narrow = label->getContentSize().width;
    // No tick follows: once the label has been drawn, the next size query must already reflect the
    // new text.
    label->setString("100 %");
    const float wide = label->getContentSize().width;
    Label* fresh = Label::createWithTTF("100 %", "Supercell.ttf", 30);
    // This label is never in the scene. Asking for its texture is what gets the text rendered, so
    // the size read afterwards is the real one; it has to come before the width comparison.
    ASSERT_NE(fresh->getTexture(), nullptr);
    EXPECT_GT(wide, narrow);
    EXPECT_EQ(wide, fresh->getContentSize().width) << "the rendered width, not an estimate";
}

TEST_F(LabelTextureTest, ColourOpacityAndTextColourMultiplyIntoTheQuad)
{
    Label* label = Label::createWithTTF("x", "Supercell.ttf", 20);
    label->setTextColor({255, 128, 0, 255});
    label->setColor({128, 255, 255});
    label->setOpacity(128);
    scene->addChild(label);
    director.tick(0);
    ASSERT_EQ(recorded().draws().size(), 1u);
    // Channels multiply as fractions of 255: red 255 * 128 / 255 = 128, green 128 * 255 / 255 =
    // 128, blue 0, and the opacity gives alpha 128.
    EXPECT_EQ(recorded().draws()[0].vertices[0].color, (eng::Color4B{128, 128, 0, 128}));
}

TEST_F(LabelTextureTest, UnusableFontFileFallsBackWithOneLine)
{
    // The file exists but cannot be parsed, which takes a different path from a missing font.
    assets.write("Supercell.ttf", "not a font at all");
    Label* label = Label::createWithTTF("Play", "Supercell.ttf", 20);
    scene->addChild(label);
    director.tick(0);
    // The second tick shows that the failure is logged once and not per frame. The single draw
    // expected below also means that the recorder holds only the latest frame.
    director.tick(0);
    EXPECT_NE(label->getTexture(), nullptr);
    // The label reports the font it really used, so this expects that font to be installed on the
    // machine.
    EXPECT_EQ(label->getFontFile(), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    EXPECT_EQ(logs.count("cannot render with font"), 1);
    EXPECT_EQ(recorded().draws().size(), 1u);
}

TEST_F(LabelTextureTest, EmptyTextHasNoTextureSizeOrDraw)
{
    Label* label = Label::createWithTTF("", "Supercell.ttf", 20);
    scene->addChild(label);
    director.tick(0);
    EXPECT_EQ(label->getTexture(), nullptr);
    // Empty text must not keep a line's height either: both dimensions are zero.
    EXPECT_EQ(label->getContentSize(), eng::Size());
    EXPECT_TRUE(recorded().draws().empty());
}

TEST_F(LabelTextureTest, HiddenLabelIsNotRenderedUntilShown)
{
    Label* label = Label::createWithTTF("Play", "Supercell.ttf", 20);
    const eng::Size estimate = label->getContentSize();
    label->setVisible(false);
    scene->addChild(label);
    director.tick(0);
    // Still the estimate after a tick, which shows that the hidden label was not rendered.
    EXPECT_EQ(label->getContentSize(), estimate);
    label->setVisible(true);
    director.tick(0);
    EXPECT_NE(label->getContentSize(), estimate);
}

struct ImageCase {
    const char* name;
    int width;
    int height;
    // Accepted only when equal to width * height * 4, so 2 x 3 needs 24. The last two cases pass
    // no bytes and are refused for their dimensions.
    std::size_t bytes;
    bool accepted;
};

class TextureImageTest : public ::testing::TestWithParam<ImageCase> {};

TEST_P(TextureImageTest, ImageBytesMustMatchTheSize)
{
    // This suite has no fixture to capture the log, so the capture must be in place before the
    // texture is made.
    eng::LogCapture logs;
    eng::Texture2D* texture = eng::Texture2D::createWithImage(
        "made", GetParam().width, GetParam().height, std::vector<unsigned char>(GetParam().bytes, 7));
    EXPECT_EQ(texture != nullptr, GetParam().accepted);
    EXPECT_EQ(logs.count("Texture2D: image made"), GetParam().accepted ? 0 : 1);
    if (texture) {
        EXPECT_EQ(texture->pixels().size(), GetParam().bytes);
        EXPECT_EQ(texture->getPixelsWide(), GetParam().width);
    }
    // The texture belongs to the autorelease pool. Draining here ends it within its own test, and
    // the pointer must not be used afterwards.
    eng::AutoreleasePool::current().drain();
}

INSTANTIATE_TEST_SUITE_P(Images, TextureImageTest,
                         ::testing::Values(ImageCase{"Fits", 2, 3, 24, true},
                                           ImageCase{"TooFewBytes", 2, 3, 23, false},
                                           ImageCase{"TooManyBytes", 2, 3, 25, false},
                                           ImageCase{"NoWidth", 0, 3, 0, false},
                                           ImageCase{"NegativeHeight", 2, -3, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class CountingObserver : public eng::Texture2D::Observer {
public:
    void textureDestroyed(const eng::Texture2D& texture) override { gone.push_back(&texture); }
    // Addresses for comparison only: the textures are being destroyed when they are noted, so
    // these must not be dereferenced later.
    std::vector<const eng::Texture2D*> gone;
};

TEST(TextureLifeTest, NewPixelsRaiseTheRevisionAndTheObserverHearsOfTheEnd)
{
    CountingObserver observer;
    eng::Texture2D::setObserver(&observer);
    eng::Texture2D* texture = eng::Texture2D::createWithImage("made", 1, 1, {1, 2, 3, 4});
    // A reference of the test's own, so that draining the pool below does not destroy the texture.
    texture->retain();
    const unsigned first = texture->getRevision();
    EXPECT_TRUE(texture->updateImage(2, 1, {1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_GT(texture->getRevision(), first);
    EXPECT_EQ(texture->getPixelsWide(), 2);
    const unsigned second = texture->getRevision();
    // 2 x 2 needs 16 bytes and gets one, so the call is refused and the earlier image stays.
    EXPECT_FALSE(texture->updateImage(2, 2, {1}));
    EXPECT_EQ(texture->getRevision(), second) << "refused pixels change nothing";
    eng::AutoreleasePool::current().drain();
    EXPECT_TRUE(observer.gone.empty());
    const eng::Texture2D* address = texture;
    // The pool's reference is already gone, so this drops the last one and the observer is called
    // during this line.
    texture->release();
    // The observer is a local registered globally, so it is taken out before it goes out of scope.
    // This comes ahead of the ASSERT below, which would return early and leave a dangling pointer.
    eng::Texture2D::setObserver(nullptr);
    ASSERT_EQ(observer.gone.size(), 1u);
    EXPECT_EQ(observer.gone[0], address);
}

} // namespace
