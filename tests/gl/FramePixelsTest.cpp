/*
 * Draws small scenes through the GL renderer into the fixture's offscreen view and checks the
 * pixels that come back. A test writes the PNGs it needs, adds nodes to the shared scene and calls
 * frame(), which ticks the director once and reads the result. Chosen points then go through at()
 * and near(), while drawnPixels() counts whatever differs from the clear colour, so stray drawing
 * shows too. Some tests look at the renderer's batch and vertex counters or at the captured log
 * instead. PNGs must be made before a local named image is declared, because it hides the
 * fixture's helper of that name.
 */
#include "engine/director/GLView.h"
#include "engine/render/GLDevice.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLStateCache.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "tests/gl/GLFixture.h"
#include "tests/support/CaseName.h"

#include <cmath>
#include <vector>

namespace {

using eng::Color4B;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
// Differs from the clear colour, so a letterbox bar can be told from background that was merely
// cleared.
constexpr Color4B kBlack{0, 0, 0, 255};

class FramePixelsTest : public GLFixture {};

TEST_F(FramePixelsTest, EmptySceneClearsTheWholeFrameToTheClearColour)
{
    const eng::Image image = frame();
    // The size is asserted before any pixel is read: at() flips y with image.height, and the fixed
    // coordinates below only make sense in a frame of this size.
    ASSERT_EQ(image.width, 768);
    ASSERT_EQ(image.height, 1024);
    for (int y : {0, 511, 1023})
        for (int x : {0, 383, 767})
            EXPECT_TRUE(near(at(image, x, y), kClear)) << x << "," << y << " " << at(image, x, y);
}

TEST_F(FramePixelsTest, SpriteCoversItsRectangleUprightAndNothingElse)
{
    // 64 x 32, green on top: a frame read upside down would show blue at the top.
    twoTonePng("tone.png", 64, 32, kGreen, kBlue);
    eng::Sprite* sprite = eng::Sprite::create("tone.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(100, 200); // spans x 68..132, y 184..216
    scene->addChild(sprite);
    const eng::Image image = frame();

    // The sprite's middle is y 200, so y 210 lies in the green top half and y 190 in the blue
    // bottom half. The next two points sit one pixel inside opposite corners.
    EXPECT_TRUE(near(at(image, 100, 210), kGreen)) << at(image, 100, 210);
    EXPECT_TRUE(near(at(image, 100, 190), kBlue)) << at(image, 100, 190);
    EXPECT_TRUE(near(at(image, 69, 185), kBlue)) << at(image, 69, 185);
    EXPECT_TRUE(near(at(image, 131, 215), kGreen)) << at(image, 131, 215);
    // Each point lies two pixels outside one edge: left, right, bottom and top.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{66, 200}, {134, 200}, {100, 182}, {100, 218}})
        EXPECT_TRUE(near(at(image, x, y), kClear)) << x << "," << y << " " << at(image, x, y);
    // The count over the whole frame catches strays the single points miss. It compares exactly,
    // without the tolerance of near(), so 2048 pixels must differ from the clear colour and no
    // more.
    EXPECT_EQ(drawnPixels(image, 0, 0, 768, 1024), 64 * 32);
}

struct TintCase {
    // Becomes part of the test's name, so it has to be unique in its table and made of characters
    // a test name may hold.
    const char* name;
    eng::Color3B color;
    std::uint8_t opacity;
    Color4B expected; // over the clear colour
};

class SpriteTintTest : public GLFixture, public ::testing::WithParamInterface<TintCase> {};

TEST_P(SpriteTintTest, ColourAndOpacityReachThePixels)
{
    image("white.png", 16, 16);
    eng::Sprite* sprite = eng::Sprite::create("white.png");
    sprite->setPosition(50, 50);
    sprite->setColor(GetParam().color);
    sprite->setOpacity(GetParam().opacity);
    scene->addChild(sprite);
    const eng::Image image = frame();
    // The tolerance is one step wider than the default, as the blended case rounds. For
    // HalfOpacity, 128/255 is about 0.502: red is 255 * 0.502 + 20 * 0.498 = 138, green ends at
    // 143 and blue at 173.
    EXPECT_TRUE(near(at(image, 50, 50), GetParam().expected, 3)) << at(image, 50, 50);
}

INSTANTIATE_TEST_SUITE_P(Tints, SpriteTintTest,
                         ::testing::Values(TintCase{"Opaque", {255, 255, 255}, 255, {255, 255, 255, 255}},
                                           TintCase{"Coloured", {255, 0, 0}, 255, kRed},
                                           // Straight alpha: half of white over the clear colour.
                                           TintCase{
                                               "HalfOpacity", {255, 255, 255}, 128, {138, 143, 173, 255}},
                                           TintCase{"Invisible", {255, 255, 255}, 0, GLFixture::kClear}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FramePixelsTest, DrawNodeFillsItsTrianglesAndSegments)
{
    eng::DrawNode* node = eng::DrawNode::create();
    // A right angle at (100, 100) with legs of 200, so the hypotenuse is the line x + y = 400. The
    // point (150, 150) sums to 300 and is inside; (250, 250) sums to 500 and is outside, though
    // still within the bounding box.
    node->drawTriangle({100, 100}, {300, 100}, {100, 300}, eng::Color4F{1, 1, 0, 1});
    // The 5 is a radius: the segment covers y 495 to 505, which leaves y 507 clear.
    node->drawSegment({400, 500}, {600, 500}, 5, eng::Color4F{0, 1, 0, 1});
    scene->addChild(node);
    const eng::Image image = frame();

    EXPECT_TRUE(near(at(image, 150, 150), Color4B{255, 255, 0, 255})) << at(image, 150, 150);
    EXPECT_TRUE(near(at(image, 250, 250), kClear)) << "beyond the hypotenuse";
    EXPECT_TRUE(near(at(image, 500, 500), kGreen)) << at(image, 500, 500);
    EXPECT_TRUE(near(at(image, 500, 507), kClear)) << "a segment is as wide as its radius twice";
}

TEST_F(FramePixelsTest, LabelTextCoversPixelsWhereItStandsOnly)
{
    // The test does not write this font, so it relies on the label still drawing its text with
    // some other one.
    eng::Label* label = eng::Label::createWithTTF("HELLO", "missing-font.ttf", 48);
    label->setPosition(384, 600);
    scene->addChild(label);
    const eng::Image image = frame();

    // Read after the frame, because drawing the label can replace its estimated size with the size
    // of the rendered text.
    const eng::Rect box = label->getBoundingBox();
    ASSERT_GT(box.size.width, 48.0f);
    ASSERT_GT(box.size.height, 40.0f);
    // Rounding outwards keeps partly covered edge pixels inside the box; rounding inwards would
    // make them count as drawing outside it.
    const int x0 = static_cast<int>(std::floor(box.getMinX())),
              x1 = static_cast<int>(std::ceil(box.getMaxX()));
    const int y0 = static_cast<int>(std::floor(box.getMinY())),
              y1 = static_cast<int>(std::ceil(box.getMaxY()));
    const int inside = drawnPixels(image, x0, y0, x1, y1);
    EXPECT_GT(inside, (x1 - x0) * (y1 - y0) / 10) << "the glyphs cover a good part of their box";
    // The box is part of the frame, so equal counts mean that no pixel beyond the box has changed.
    EXPECT_EQ(drawnPixels(image, 0, 0, 768, 1024), inside) << "nothing is drawn outside the box";
}

struct ProgressCase {
    float percentage;
    int redColumns; // of a 100-pixel bar filling from the left
};

class ProgressPixelsTest : public GLFixture, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressPixelsTest, BarShowsItsPercentageFromTheLeft)
{
    image("bar.png", 100, 20, kRed);
    eng::ProgressTimer* bar = eng::ProgressTimer::create(eng::Sprite::create("bar.png"));
    // A midpoint at x 0 anchors the fill to the left edge, and the change rate lets only the width
    // follow the percentage. The height stays at its full 20 pixels.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(GetParam().percentage);
    bar->setPosition(250, 110); // spans x 200..300, y 100..120
    scene->addChild(bar);
    const eng::Image image = frame();

    // Counts red columns along the bar's middle row, starting and ending ten pixels beyond the bar
    // so that an overrun on either side is counted as well.
    int red = 0;
    for (int x = 190; x < 310; ++x)
        if (near(at(image, x, 110), kRed)) ++red;
    EXPECT_EQ(red, GetParam().redColumns);
    // The count alone would also accept a bar filling from the right or the middle; the leftmost
    // column being red settles the direction. At 0 percent there is no such column.
    if (GetParam().redColumns > 0) {
        EXPECT_TRUE(near(at(image, 200, 110), kRed));
    }
    // Full-height columns only: at 50 percent this is 50 * 20 = 1000 pixels, so a slanted or
    // shortened fill fails here.
    EXPECT_EQ(drawnPixels(image, 0, 0, 768, 1024), GetParam().redColumns * 20);
}

// The percentage names the test, so two cases must not share one.
INSTANTIATE_TEST_SUITE_P(Percentages, ProgressPixelsTest,
                         ::testing::Values(ProgressCase{0, 0}, ProgressCase{50, 50}, ProgressCase{100, 100}),
                         namedBy(&ProgressCase::percentage));

TEST_F(FramePixelsTest, TwoFramesOfTheSameSceneAreIdentical)
{
    twoTonePng("tone.png", 40, 40, kGreen, kBlue);
    image("bar.png", 100, 20, kRed);
    eng::Sprite* sprite = eng::Sprite::create("tone.png");
    sprite->setPosition(300, 300);
    // Rotation, glyphs and a partly filled bar put edges and fractional coordinates into the
    // frame, where a difference between two draws would be likeliest to show.
    sprite->setRotation(30);
    scene->addChild(sprite);
    eng::Label* label = eng::Label::createWithTTF("Level 12", "missing-font.ttf", 30);
    label->setPosition(384, 700);
    scene->addChild(label);
    eng::ProgressTimer* bar = eng::ProgressTimer::create(eng::Sprite::create("bar.png"));
    bar->setPercentage(37);
    bar->setPosition(384, 400);
    scene->addChild(bar);

    const eng::Image golden = frame();
    const std::string goldenFile = assets / "golden.png";
    std::string error;
    ASSERT_TRUE(eng::writePng(goldenFile, golden, error)) << error;
    // The second frame runs with textures and GL state left by the first. Nothing in the scene
    // moves with time, so the bytes must match exactly and near() is not used.
    const eng::Image again = frame();
    EXPECT_EQ(again.rgba, golden.rgba);

    // The golden image written as PNG reads back the same.
    eng::Texture2D* written = eng::Texture2D::createWithFile(goldenFile);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->pixels(), golden.rgba);
}

TEST_F(FramePixelsTest, LaterGlobalZDrawsOverEarlierWhateverTheTreeOrder)
{
    image("red.png", 50, 50, kRed);
    image("green.png", 50, 50, kGreen);
    eng::Sprite* top = eng::Sprite::create("red.png");
    // The red sprite is added first, so tree order alone would paint green over it. Only the
    // higher global z puts it on top.
    top->setGlobalZOrder(1);
    top->setPosition(100, 100);
    eng::Sprite* under = eng::Sprite::create("green.png");
    under->setPosition(100, 100);
    scene->addChild(top);
    scene->addChild(under);
    EXPECT_TRUE(near(at(frame(), 100, 100), kRed));
}

struct BatchCase {
    const char* name;
    std::vector<const char*> images; // one sprite each, in tree order
    // Expected number of runs of neighbouring sprites with the same texture, not the number of
    // distinct textures: a, b, a makes 3.
    unsigned batches;
};

class BatchCountTest : public GLFixture, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(BatchCountTest, SpritesSharingTextureAndBlendingAreOneDraw)
{
    image("a.png", 8, 8, kRed);
    image("b.png", 8, 8, kGreen);
    float x = 20;
    for (const char* file : GetParam().images) {
        eng::Sprite* sprite = eng::Sprite::create(file);
        // Sprites are 8 wide and 10 apart, so they never overlap. Even then the expected counts
        // keep tree order: the two outer sprites of Alternating are not merged across the middle
        // one.
        sprite->setPosition(x, 20);
        x += 10;
        scene->addChild(sprite);
    }
    // The returned image is dropped; the call is needed because the counters are filled by
    // drawing.
    frame();
    EXPECT_EQ(renderer->drawnBatches(), GetParam().batches);
    // A sprite is two triangles of three vertices each, so the four sprites of Grouped give 24
    // however they are batched.
    EXPECT_EQ(renderer->drawnVertices(), 6u * GetParam().images.size());
}

INSTANTIATE_TEST_SUITE_P(Batches, BatchCountTest,
                         ::testing::Values(BatchCase{"None", {}, 0},
                                           BatchCase{"OneTexture", {"a.png", "a.png", "a.png"}, 1},
                                           BatchCase{"Alternating", {"a.png", "b.png", "a.png"}, 3},
                                           BatchCase{"Grouped", {"a.png", "a.png", "b.png", "b.png"}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A custom command that draws as a scene-runtime draw node does: its own program, state,
// client-side arrays and one triangle-list draw.
TEST_F(FramePixelsTest, CustomCommandDrawsWithTheProgramCacheAndClientArrays)
{
    // Three x, y pairs, and below them blue as RGBA for each corner. As client-side arrays they
    // are read by the draw call itself and must still exist at that point.
    static const float positions[] = {0, 0, 100, 0, 0, 100};
    static const float colours[] = {0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1};
    // Starts as a failure value, so a command that is never run cannot pass the check for 0 below.
    unsigned error = 1;
    eng::Mat4 moved = eng::Mat4::fromAffine(eng::AffineTransform::translation(400, 400));
    // The command runs inside frame(), not here. It captures locals by reference, so they have to
    // live until that call returns.
    renderer->addCommand(eng::RenderCommand::custom(0, [&] {
        eng::GLStateCache::instance().enableVertexAttribs(eng::GLStateCache::POSITION |
                                                          eng::GLStateCache::COLOR);
        const eng::GLProgram& program = eng::GLProgramCache::instance().positionColor();
        program.use();
        program.setUniformsForBuiltins(moved);
        eng::GLDevice& gl = eng::GLDevice::instance();
        // The stride is in bytes: 8 for two floats, and 16 for the four floats of a colour below.
        gl.vertexAttribPointer(eng::GLProgram::VERTEX_ATTRIB_POSITION, 2, eng::GLDevice::AttribType::Float,
                               false, 8, positions);
        gl.vertexAttribPointer(eng::GLProgram::VERTEX_ATTRIB_COLOR, 4, eng::GLDevice::AttribType::Float, true,
                               16, colours);
        gl.drawTriangles(0, 3);
        gl.unbindArrayBuffer();
        // A custom command reports its own work. The totals expected below are exactly these
        // numbers, so leaving the calls out would make the counters miss the draw.
        renderer->addDrawnBatches(1);
        renderer->addDrawnVertices(3);
        error = gl.getError();
    }));
    const eng::Image image = frame();
    EXPECT_EQ(error, 0u);
    // The matrix moves the triangle to (400, 400), (500, 400) and (400, 500). The offset (20, 20)
    // is inside it; the offset (90, 90) sums to 180, beyond the 100 of the slanted edge, and stays
    // clear.
    EXPECT_TRUE(near(at(image, 420, 420), kBlue)) << at(image, 420, 420);
    EXPECT_TRUE(near(at(image, 490, 490), kClear));
    EXPECT_EQ(renderer->drawnBatches(), 1u);
    EXPECT_EQ(renderer->drawnVertices(), 3u);
}

// A node whose draw queues a custom command that changes blending and texture behind the
// renderer's back, through the shared state cache.
class StateChanger : public eng::Node {
public:
    static StateChanger* create() { return eng::createWith<StateChanger>(); }
    void draw(eng::Renderer* renderer, const eng::Mat4&) override
    {
        // The state changes when the renderer reaches the command, not while the scene is being
        // visited. Passing on the node's global z lets the command sort with its neighbours; a
        // change made directly in draw() would not fall between the two sprites.
        renderer->addCommand(eng::RenderCommand::custom(getGlobalZOrder(), [] {
            eng::GLStateCache::instance().blendFunc(eng::BlendFunc::kAdditive);
            eng::GLStateCache::instance().bindTexture2D(nullptr);
        }));
    }
};

TEST_F(FramePixelsTest, CustomCommandBetweenSpritesKeepsTheirTextureAndBlending)
{
    // Half-transparent red, so the blend function in use shows in the result. An opaque colour
    // could hide a wrong one.
    image("a.png", 20, 20, {255, 0, 0, 128});
    eng::Sprite* first = eng::Sprite::create("a.png");
    first->setPosition(50, 50);
    scene->addChild(first);
    // Added between the sprites, because equal global z leaves tree order to decide where the
    // command lands.
    scene->addChild(StateChanger::create());
    eng::Sprite* second = eng::Sprite::create("a.png");
    second->setPosition(150, 50);
    scene->addChild(second);
    const eng::Image image = frame();
    EXPECT_TRUE(near(at(image, 50, 50), at(image, 150, 50))) << at(image, 50, 50) << at(image, 150, 50);
    // Normal blending over the clear colour: red 255 * 0.502 + 20 * 0.498 = 138, green 30 * 0.498
    // = 15, blue 90 * 0.498 = 45. Additive blending left on would not lower green and blue like
    // this. The comparison above alone would pass if both sprites were equally wrong.
    EXPECT_TRUE(near(at(image, 150, 50), {138, 15, 45, 255}, 3)) << at(image, 150, 50);
    // Both sprites share texture and blending and would be one batch if they were neighbours. The
    // command itself adds nothing to the counter.
    EXPECT_EQ(renderer->drawnBatches(), 2u) << "the custom command splits the batch";
}

struct PolicyCase {
    const char* name;
    eng::ResolutionPolicy policy;
    bool bordered; // black bars left and right of a narrow design area
};

class LetterboxTest : public GLFixture, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(LetterboxTest, NarrowDesignAreaIsBorderedOnlyWhenThePolicyFitsIt)
{
    // The design area is half as wide as the frame and just as high. Shown whole at one scale it
    // keeps 384 columns, which leaves 192 on either side.
    view->setDesignResolutionSize(384, 1024, GetParam().policy);
    image("white.png", 384, 1024);
    eng::Sprite* fill = eng::Sprite::create("white.png");
    // Centred, the sprite covers the design area exactly, so whatever is not white in the frame
    // lies outside that area.
    fill->setPosition(192, 512);
    scene->addChild(fill);
    const eng::Image image = frame();
    const Color4B white{255, 255, 255, 255};
    EXPECT_TRUE(near(at(image, 384, 512), white));
    // Samples are frame pixels, not design points. Columns 5 and 762 fall well inside bars 192
    // wide, and are white when the policy fills the width.
    EXPECT_TRUE(near(at(image, 5, 512), GetParam().bordered ? kBlack : white)) << at(image, 5, 512);
    EXPECT_TRUE(near(at(image, 762, 512), GetParam().bordered ? kBlack : white)) << at(image, 762, 512);
}

INSTANTIATE_TEST_SUITE_P(Policies, LetterboxTest,
                         ::testing::Values(PolicyCase{"ShowAll", eng::ResolutionPolicy::SHOW_ALL, true},
                                           PolicyCase{"ExactFit", eng::ResolutionPolicy::EXACT_FIT, false},
                                           PolicyCase{"NoBorder", eng::ResolutionPolicy::NO_BORDER, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FramePixelsTest, UndecodableImageDrawsNothingAndSaysSoOnce)
{
    const std::string path = twoTonePng("broken.png", 8, 8, kRed, kRed);
    eng::Sprite* sprite = eng::Sprite::create("broken.png");
    ASSERT_NE(sprite, nullptr);
    // The header was read; now the data goes bad before the upload.
    std::string bytes = TempFolder::read(path);
    // Forty bytes keep the 8-byte PNG signature and the 25-byte header chunk, then break off 7
    // bytes into the next chunk. The size is still readable but there is no pixel data.
    assets.write("broken.png", bytes.substr(0, 40));
    sprite->setPosition(50, 50);
    scene->addChild(sprite);
    const eng::Image image = frame();
    // A second frame gives the failed upload a chance to be tried and logged again; the count of 1
    // below rules that out.
    frame();
    EXPECT_EQ(drawnPixels(image, 0, 0, 768, 1024), 0);
    EXPECT_EQ(logs.count("cannot decode image"), 1);
}

TEST_F(FramePixelsTest, ScreenshotHoldsTheLastFrameAfterTheSwap)
{
    image("red.png", 30, 30, kRed);
    eng::Sprite* sprite = eng::Sprite::create("red.png");
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    // Has to be set before the frame is drawn. After a swap the back buffer's contents can no
    // longer be relied on, so the screenshot needs a copy kept from the draw.
    renderer->setKeepLastFrame(true);
    const eng::Image drawn = frame();
    view->swapBuffers();
    const std::string shot = assets / "shot.png";
    std::string error;
    ASSERT_TRUE(renderer->writeScreenshot(shot, error)) << error;
    eng::Texture2D* read = eng::Texture2D::createWithFile(shot);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getPixelsWide(), 768);
    EXPECT_EQ(read->pixels(), drawn.rgba);
    // The folder does not exist, so writing must fail and the message must name the path.
    EXPECT_FALSE(renderer->writeScreenshot(assets / "no-such-folder/shot.png", error));
    EXPECT_NE(error.find("no-such-folder"), std::string::npos);
}

} // namespace

namespace {

// Binds a texture and sets repeat wrapping on it directly, as a scene-runtime draw node does.
class RepeatWrapper : public eng::Node {
public:
    static RepeatWrapper* create(eng::Texture2D* texture)
    {
        auto* node = eng::createWith<RepeatWrapper>();
        node->texture_ = texture;
        return node;
    }
    void draw(eng::Renderer* renderer, const eng::Mat4&) override
    {
        // Captures this, so the node must still be alive when the renderer runs the command.
        renderer->addCommand(eng::RenderCommand::custom(getGlobalZOrder(), [this] {
            eng::GLStateCache::instance().bindTexture2D(texture_);
            // Acts on whichever texture is bound, hence the bind just before. It goes round the
            // texture object's own setWrap(), so what the object was told and what GL holds can
            // now differ.
            eng::GLDevice::instance().setBoundTextureWrap(eng::TexWrap::Repeat, eng::TexWrap::Repeat);
        }));
    }

private:
    // A plain pointer that is not retained: something else has to keep the texture alive. In the
    // test below the sprite in the same scene uses it.
    eng::Texture2D* texture_ = nullptr;
};

struct WrapCase {
    const char* name;
    eng::TexWrap wrap;
    bool repeatedBehind; // a custom command set repeat on the texture before the sprite drew
    // Expected at a point in the sprite's lower half, where the sampled row lies past the image
    // and the wrap mode decides the colour.
    Color4B lowerQuarter;
};

class TextureWrapTest : public GLFixture, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TextureWrapTest, WrapParametersOfTheTextureAreWhatTheSpriteShows)
{
    // Green over blue, shown twice as high as it is: the lower half of the sprite samples
    // beyond the image.
    twoTonePng("tone.png", 8, 8, kGreen, kBlue);
    eng::Sprite* sprite = eng::Sprite::create("tone.png");
    // Repeat is set first so that the clamping cases prove setWrap() really replaces it. Nearest
    // filtering keeps green and blue from mixing at the seams.
    sprite->getTexture()->setTexParameters(eng::TexFilter::Nearest, eng::TexFilter::Nearest,
                                           eng::TexWrap::Repeat, eng::TexWrap::Repeat);
    sprite->getTexture()->setWrap(GetParam().wrap, GetParam().wrap);
    sprite->setTextureRect(eng::Rect(0, 0, 8, 16));
    sprite->setPosition(50, 50); // spans y 42..58
    // Added before the sprite, so its command has already set repeat when the sprite draws.
    if (GetParam().repeatedBehind) scene->addChild(RepeatWrapper::create(sprite->getTexture()));
    scene->addChild(sprite);
    frame(); // the first upload, then the frame that counts
    const eng::Image image = frame();
    EXPECT_TRUE(near(at(image, 50, 56), kGreen)) << at(image, 50, 56);
    EXPECT_TRUE(near(at(image, 50, 52), kBlue)) << at(image, 50, 52);
    // The sprite's top is y 58, so y 47 samples about 10.5 rows down an image of 8. Clamping holds
    // the last row, blue; repeating wraps to row 2.5, in the green half. The two points above, at
    // rows 1.5 and 5.5, are within the image.
    EXPECT_TRUE(near(at(image, 50, 47), GetParam().lowerQuarter)) << at(image, 50, 47);
    EXPECT_EQ(sprite->getTexture()->getMinFilter(), eng::TexFilter::Nearest)
        << "the wrap-only setter keeps filters";
}

// The last case expects blue although repeat was set behind the texture's back: the sprite's draw
// must put the texture's own wrap mode in force again.
INSTANTIATE_TEST_SUITE_P(Wraps, TextureWrapTest,
                         ::testing::Values(WrapCase{"Clamp", eng::TexWrap::ClampToEdge, false, kBlue},
                                           WrapCase{"Repeat", eng::TexWrap::Repeat, false, kGreen},
                                           WrapCase{"ClampAfterARepeatingDraw", eng::TexWrap::ClampToEdge,
                                                    true, kBlue}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
