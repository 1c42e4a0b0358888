/*
 * Turns images and plist sheets on disk into textures, frames and sprites, and checks the quads
 * that come out. A test writes its input into the fixture's folder through image() or assets, asks
 * a sprite or a cache for it by relative name, then compares sizes, texture coordinates, nulls and
 * captured log lines. The texture cache, the frame cache and the director are reached through
 * instance(), so what one step loads or sets is seen by the steps after it. Input therefore has to
 * be written before the first request for it.
 */
#include "engine/scene/Sprite.h"

#include "engine/director/Director.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "tests/engine/SceneFixture.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using eng::Rect;
using eng::Size;
using eng::Sprite;
using eng::Vec2;

class SpriteTest : public SceneFixture {
protected:
    // Draws `node` alone and answers the recorded commands.
    const std::vector<eng::RecordingRenderer::Draw>& drawn(eng::Node* node)
    {
        // The identity matrix stands for the parent, so recorded positions show the node's own
        // placement. render() has to follow visit() before the draws are read, and the list comes
        // back by reference from the renderer member, not as a copy.
        node->visit(&renderer, eng::Mat4(), true);
        renderer.render();
        return renderer.draws();
    }
    eng::RecordingRenderer renderer;
};

TEST_F(SpriteTest, ContentSizeComesFromTheImageInPoints)
{
    image("ball.png", 40, 20);
    Sprite* sprite = Sprite::create("ball.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 40, 20));

    // Dropping the cached texture makes the second sprite load the image afresh under factor 2,
    // where 40 x 20 pixels become 20 x 10 points.
    eng::TextureCache::instance().reset();
    eng::Director::instance().setContentScaleFactor(2.0f);
    Sprite* retina = Sprite::create("ball.png");
    ASSERT_NE(retina, nullptr);
    EXPECT_EQ(retina->getContentSize(), Size(20, 10));
}

struct BadImageCase {
    const char* name;
    const char* file;
    const char* contents; // null: the file does not exist
};

// SpriteTest already brings a gtest fixture base, so only the parameter interface is mixed in.
// TestWithParam would add a second testing::Test base.
class BadImageTest : public SpriteTest, public ::testing::WithParamInterface<BadImageCase> {};

TEST_P(BadImageTest, GivesNullAndOneLogLine)
{
    if (GetParam().contents) assets.write(GetParam().file, GetParam().contents);
    EXPECT_EQ(Sprite::create(GetParam().file), nullptr);
    // The count is exact: one failed load may not be reported a second time by another layer.
    EXPECT_EQ(logs.entries().size(), 1u);
    // A failed load leaves no entry behind, not even for the file that exists but cannot be read.
    EXPECT_EQ(eng::TextureCache::instance().size(), 0u);
}

// The lambda makes the case name part of the test name, where gtest accepts only letters, digits
// and underscores. The truncated case ends after six of the eight bytes of a PNG signature.
INSTANTIATE_TEST_SUITE_P(Images, BadImageTest,
                         ::testing::Values(BadImageCase{"Missing", "none.png", nullptr},
                                           BadImageCase{"NotAnImage", "text.png", "hello"},
                                           BadImageCase{"TruncatedHeader", "cut.png", "\x89PNG\r\n"},
                                           BadImageCase{"EmptyName", "", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteTest, TextureCacheLoadsEachImageOnceAndDecodesPixelsOnDemand)
{
    image("box.png", 3, 2, {10, 20, 30, 255});
    eng::Texture2D* first = eng::TextureCache::instance().addImage("box.png");
    // The full path has to lead to the texture already held under the relative name, or one image
    // would be loaded twice.
    eng::Texture2D* again = eng::TextureCache::instance().addImage(assets / "box.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_EQ(eng::TextureCache::instance().getTextureForKey("box.png"), first);
    EXPECT_EQ(first->getPixelsWide(), 3);
    EXPECT_EQ(first->getPixelsHigh(), 2);
    const auto& pixels = first->pixels();
    // Four bytes per pixel in the order red, green, blue, alpha: index 0 is the first pixel's red
    // (10) and index 2 its blue (30).
    ASSERT_EQ(pixels.size(), 3u * 2u * 4u);
    EXPECT_EQ(pixels[0], 10);
    EXPECT_EQ(pixels[2], 30);

    // The two filters differ on purpose in this call, so a swap of the minifying and magnifying
    // one would show.
    first->setTexParameters(eng::TexFilter::Nearest, eng::TexFilter::Linear, eng::TexWrap::Repeat,
                            eng::TexWrap::Repeat);
    EXPECT_EQ(first->getMinFilter(), eng::TexFilter::Nearest);
    EXPECT_EQ(first->getWrapT(), eng::TexWrap::Repeat);
}

TEST_F(SpriteTest, TextureWhoseFileWentAwayGivesNoPixelsAndALogLine)
{
    const std::string path = image("gone.png", 2, 2);
    eng::Texture2D* texture = eng::TextureCache::instance().addImage("gone.png");
    ASSERT_NE(texture, nullptr);
    // The overwrite falls between addImage() and the first pixels() call. Decoding waits for that
    // call, so it meets the spoiled file and answers an empty buffer, while the texture object
    // itself stays usable.
    std::ofstream(path, std::ios::trunc) << "no longer a png";
    EXPECT_TRUE(texture->pixels().empty());
    EXPECT_EQ(logs.count("gone.png"), 1);
}

TEST_F(SpriteTest, DrawsOneQuadWithItsTextureColourAndOpacity)
{
    image("ball.png", 40, 20);
    Sprite* sprite = Sprite::create("ball.png");
    sprite->setPosition(100, 50);
    sprite->setColor({255, 0, 128});
    sprite->setOpacity(100);
    sprite->setGlobalZOrder(3);
    const auto& draws = drawn(sprite);
    ASSERT_EQ(draws.size(), 1u);
    const auto& quad = draws[0];
    EXPECT_EQ(quad.kind, eng::RenderCommand::Kind::Quads);
    EXPECT_EQ(quad.texturePath, assets / "ball.png");
    EXPECT_EQ(quad.globalZ, 3.0f);
    ASSERT_EQ(quad.vertices.size(), 4u);
    // The anchor (0.5, 0.5) centres the 40 x 20 quad on (100, 50): corner 0 is at (100 - 20, 50 -
    // 10) and corner 3, diagonally opposite, at (100 + 20, 50 + 10).
    EXPECT_EQ(quad.vertices[0].position, Vec2(80, 40));
    EXPECT_EQ(quad.vertices[3].position, Vec2(120, 60));
    // V runs downwards from the top of the image, so the lower left corner has v = 1 and the upper
    // right one v = 0.
    EXPECT_EQ(quad.vertices[0].uv, Vec2(0, 1));
    EXPECT_EQ(quad.vertices[3].uv, Vec2(1, 0));
    // Opacity goes into alpha alone. Red stays 255 at opacity 100, which is what the
    // non-premultiplied blend function expects.
    EXPECT_EQ(quad.vertices[1].color, (eng::Color4B{255, 0, 128, 100}));
    EXPECT_EQ(quad.blend, eng::BlendFunc::kAlphaNonPremultiplied);
    EXPECT_EQ(renderer.drawsWithTexture("ball.png").size(), 1u);
    EXPECT_TRUE(renderer.drawsWithTexture("other.png").empty());
}

TEST_F(SpriteTest, FlipsSwapTextureCoordinates)
{
    image("ball.png", 4, 4);
    Sprite* sprite = Sprite::create("ball.png");
    sprite->setFlippedX(true);
    auto quad = sprite->quad();
    // Without a flip corner 0 reads (0, 1). Flipping X turns its u into 1; flipping Y, tried after
    // X is cleared again, turns its v into 0.
    EXPECT_EQ(quad[0].uv, Vec2(1, 1));
    sprite->setFlippedX(false);
    sprite->setFlippedY(true);
    quad = sprite->quad();
    EXPECT_EQ(quad[0].uv, Vec2(0, 0));
}

TEST_F(SpriteTest, TextureRectPicksPartOfTheImage)
{
    image("sheet.png", 100, 50);
    Sprite* sprite = Sprite::create("sheet.png");
    sprite->setTextureRect(Rect(50, 0, 25, 25));
    EXPECT_EQ(sprite->getContentSize(), Size(25, 25));
    const auto quad = sprite->quad();
    // In the 100 x 50 image the rectangle spans u from 50/100 to 75/100 and v from 0/50 to 25/50.
    // Corner 0 takes the left and lower edges, corner 3 the right and upper ones.
    EXPECT_EQ(quad[0].uv, Vec2(0.5f, 0.5f));
    EXPECT_EQ(quad[3].uv, Vec2(0.75f, 0.0f));
}

TEST_F(SpriteTest, EmptySpriteDrawsNothing)
{
    Sprite* sprite = Sprite::create();
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(drawn(sprite).empty());
    // Having no texture is allowed only through the plain create(); the factories that are handed
    // a null texture or frame refuse with null.
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
}

class SpriteFrameCacheTest : public SpriteTest {
protected:
    // Builds a whole plist around `frames`, which holds key and dict pairs, and `metadata`, which
    // lands beside the frames dict in the root. Both are pasted in unescaped, so they must be
    // well-formed XML already.
    static std::string sheet(const std::string& frames, const std::string& metadata = "")
    {
        return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
               "</dict>" + metadata + "</dict></plist>";
    }
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::instance();
};

struct FrameCase {
    const char* name;
    // The inside of one frame's dict as XML; the fields below are what the cache should read from
    // it.
    std::string record;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size original;
};

class FrameFormatTest : public SpriteFrameCacheTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameFormatTest, ReadsTheFrameRecordKeysOfBothSheetStyles)
{
    image("atlas.png", 256, 256);
    assets.write("atlas.plist", sheet("<key>f</key><dict>" + GetParam().record + "</dict>"));
    cache.addSpriteFramesWithFile("atlas.plist");
    eng::SpriteFrame* frame = cache.getSpriteFrameByName("f");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRectInPixels(), GetParam().rect);
    EXPECT_EQ(frame->isRotated(), GetParam().rotated);
    EXPECT_EQ(frame->getOffsetInPixels(), GetParam().offset);
    EXPECT_EQ(frame->getOriginalSizeInPixels(), GetParam().original);
    // The sheet names no texture, so the image is found by the sheet's own name: atlas.plist leads
    // to atlas.png.
    EXPECT_EQ(frame->getTexture()->getPath(), assets / "atlas.png");
}

// The two styles use different keys for the same four facts, and the number lists may contain
// spaces. When only the rectangle is given, the frame is unrotated, has offset zero and takes the
// rectangle's 16 x 16 as its original size.
INSTANTIATE_TEST_SUITE_P(
    Formats, FrameFormatTest,
    ::testing::Values(
        FrameCase{"FrameStyle",
                  "<key>frame</key><string>{{2,4},{30,40}}</string><key>rotated</key><true/>"
                  "<key>offset</key><string>{1,-2}</string><key>sourceSize</key><string>{34,46}</string>",
                  {2, 4, 30, 40},
                  true,
                  {1, -2},
                  {34, 46}},
        FrameCase{"TextureRectStyle",
                  "<key>textureRect</key><string>{{10, 20}, {5, 6}}</string><key>textureRotated</key><false/>"
                  "<key>spriteOffset</key><string>{0.5,0}</string><key>spriteSourceSize</key><string>{8,8}</"
                  "string>",
                  {10, 20, 5, 6},
                  false,
                  {0.5f, 0},
                  {8, 8}},
        FrameCase{"OnlyARectangle",
                  "<key>frame</key><string>{{0,0},{16,16}}</string>",
                  {0, 0, 16, 16},
                  false,
                  {0, 0},
                  {16, 16}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadFrameCase {
    const char* name;
    std::string record;
};

class BadFrameTest : public SpriteFrameCacheTest, public ::testing::WithParamInterface<BadFrameCase> {};

TEST_P(BadFrameTest, SkipsTheFrameWithALogLineAndKeepsTheOthers)
{
    image("atlas.png", 64, 64);
    // The bad record stands before the good one, so a reader that gave up at the first error would
    // lose "good" as well.
    assets.write("atlas.plist",
                 sheet("<key>bad</key><dict>" + GetParam().record +
                       "</dict><key>good</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>"));
    cache.addSpriteFramesWithFile("atlas.plist");
    EXPECT_EQ(cache.getSpriteFrameByName("bad"), nullptr);
    EXPECT_NE(cache.getSpriteFrameByName("good"), nullptr);
    // Counted after the failed lookup too, so loading and lookup together give one line naming the
    // frame.
    EXPECT_EQ(logs.count("bad"), 1);
}

// strtod accepts "nan" as a number, so a successful parse alone is not enough to admit a
// rectangle.
INSTANTIATE_TEST_SUITE_P(
    BadFrames, BadFrameTest,
    ::testing::Values(BadFrameCase{"NoRectangle", ""},
                      BadFrameCase{"TooFewNumbers", "<key>frame</key><string>{{1,2},{3}}</string>"},
                      BadFrameCase{"NegativeSize", "<key>frame</key><string>{{0,0},{-4,4}}</string>"},
                      BadFrameCase{"NotANumber", "<key>frame</key><string>{{0,0},{nan,4}}</string>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteFrameCacheTest, TextureComesFromTheMetadataBesideTheSheet)
{
    image("art/real.png", 32, 32);
    assets.write(
        "art/sheet.plist",
        sheet("<key>f</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>",
              "<key>metadata</key><dict><key>textureFileName</key><string>real.png</string></dict>"));
    cache.addSpriteFramesWithFile("art/sheet.plist");
    ASSERT_NE(cache.getSpriteFrameByName("f"), nullptr);
    // The file name in the metadata is relative to the sheet's folder, so real.png becomes
    // art/real.png.
    EXPECT_EQ(cache.getSpriteFrameByName("f")->getTexture()->getPath(), assets / "art/real.png");
}

TEST_F(SpriteFrameCacheTest, AddingASheetTwiceKeepsTheFirstFrames)
{
    image("atlas.png", 64, 64);
    assets.write("atlas.plist",
                 sheet("<key>f</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>"));
    cache.addSpriteFramesWithFile("atlas.plist");
    eng::SpriteFrame* first = cache.getSpriteFrameByName("f");
    cache.addSpriteFramesWithFile("atlas.plist");
    // This second sheet reuses the name "f" with another rectangle, so the unchanged pointer and
    // the unchanged 8 x 8 rectangle show that the existing frame was neither replaced nor
    // overwritten.
    cache.addSpriteFramesWithFileContent(
        sheet("<key>f</key><dict><key>frame</key><string>{{1,1},{2,2}}</string></dict>"),
        eng::TextureCache::instance().addImage("atlas.png"));
    EXPECT_EQ(cache.getSpriteFrameByName("f"), first);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(first->getRectInPixels(), Rect(0, 0, 8, 8));
}

TEST_F(SpriteFrameCacheTest, SheetWithoutItsImageAddsNoFrame)
{
    assets.write("lonely.plist",
                 sheet("<key>f</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>"));
    cache.addSpriteFramesWithFile("lonely.plist");
    cache.addSpriteFramesWithFile("missing.plist");
    EXPECT_EQ(cache.size(), 0u);
    // One line at least for each failure, the absent image and the absent sheet; more detail in
    // the log is allowed.
    EXPECT_GE(logs.entries().size(), 2u);
}

TEST_F(SpriteFrameCacheTest, SpriteFromATrimmedFrameKeepsTheUntrimmedSize)
{
    image("atlas.png", 64, 64);
    assets.write(
        "atlas.plist",
        sheet("<key>f</key><dict><key>frame</key><string>{{0,0},{10,10}}</string>"
              "<key>offset</key><string>{2,0}</string><key>sourceSize</key><string>{20,10}</string></dict>"));
    cache.addSpriteFramesWithFile("atlas.plist");
    Sprite* sprite = Sprite::createWithSpriteFrameName("f");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    const auto quad = sprite->quad();
    // Centring the 10 wide region in the original 20 leaves (20 - 10) / 2 = 5 on the left, and the
    // offset of 2 moves it to 7, so it ends at 17. The heights are equal, so y runs from 0 to 10.
    // These positions are in the sprite's own space, before the anchor is applied.
    EXPECT_EQ(quad[0].position, Vec2(7, 0));
    EXPECT_EQ(quad[3].position, Vec2(17, 10));
    EXPECT_EQ(quad[3].uv, Vec2(10.0f / 64.0f, 0.0f));
}

TEST_F(SpriteFrameCacheTest, RotatedFrameReadsItsTurnedRegion)
{
    image("atlas.png", 100, 100);
    assets.write("atlas.plist", sheet("<key>f</key><dict><key>frame</key><string>{{0,0},{20,10}}</string>"
                                      "<key>rotated</key><true/></dict>"));
    cache.addSpriteFramesWithFile("atlas.plist");
    Sprite* sprite = Sprite::createWithSpriteFrameName("f");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    const auto quad = sprite->quad();
    // Stored a quarter turn clockwise: 10 pixels wide and 20 high in the image.
    EXPECT_EQ(quad[0].uv, Vec2(0.0f, 0.0f));
    // The stored region covers 10/100 = 0.1 in u and 20/100 = 0.2 in v. The sprite's lower left
    // corner lies at the region's upper left, and its upper right corner at the region's lower
    // right.
    EXPECT_EQ(quad[1].uv, Vec2(0.0f, 0.2f));
    EXPECT_EQ(quad[3].uv, Vec2(0.1f, 0.2f));
}

TEST_F(SpriteFrameCacheTest, UnknownFrameNameGivesNullAndALogLine)
{
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nothing"), nullptr);
    EXPECT_EQ(logs.count("nothing"), 1);
}

} // namespace
