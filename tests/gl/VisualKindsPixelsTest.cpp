/*
 * Draws shapes and a Bezier path from a written scene file and checks the pixels that come out.
 * Records are turned into XML, saved in a temporary assets folder, loaded and drawn, then read
 * back as an image. The first tests go through the fixture's view and its frame(); the last two go
 * through SceneDump::run and the PNG it leaves. Both ways sample in points with y up, just inside
 * and just outside the expected edges.
 */
#include "runtime/scene/LHScene.h"
#include "tests/gl/GLFixture.h"
#include "tools/scene-dump/SceneDump.h"
#include "tools/scenewriter/BezierRecord.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"
#include "tools/scenewriter/ShapeRecord.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using eng::Color4B;
using sw::NodeRecord;

constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

// The pixel at (x, y) in GL points (y up).
Color4B pixel(const eng::Image& image, int x, int y)
{
    // Image rows run from the top down: in a 1024-high image y 700 is row 323. Coordinates are
    // pixels of the image, so a scaled frame needs scaled coordinates.
    return image.at(x, image.height - 1 - y);
}

// A 100-point square around its centre, the whole texture on it, upright.
const std::vector<sw::ShapeVertex> kSquare{{{-50, -50}, {0, 1}}, {{50, -50}, {1, 1}}, {{50, 50}, {1, 0}},
                                           {{-50, -50}, {0, 1}}, {{50, 50}, {1, 0}},  {{-50, 50}, {0, 0}}};

// A scene file with a textured square at (200, 300), a red untextured square at (500, 300) and a
// white straight path across (284..484, 700), on the fixture's clear colour.
sw::SceneFile visualScene()
{
    sw::SceneFile file;
    // The scene takes the fixture's clear colour as its background, bytes brought to the range 0
    // to 1, so a pixel that nothing covers matches kClear.
    const Color4B c = GLFixture::kClear;
    file.aspect(sw::SceneFile::Aspect::Stretch)
        .device({{768, 1024}, 1.0, ""})
        .backgroundColor({c.r / 255.0, c.g / 255.0, c.b / 255.0, 1});
    sw::ShapeRecord textured("textured");
    // The path is relative to the folder of the scene file: from LH2-Published it leads up to the
    // images folder beside it.
    textured.triangles(kSquare).texture("../images/tone.png");
    sw::ShapeRecord plain("plain");
    plain.triangles(kSquare);
    sw::BezierRecord path("path");
    // Points are relative to the node at (384, 700), so the ends fall on x 284 and 484. With no
    // control points the curve is a straight line.
    path.point({{-100, 0}}).point({{100, 0}});
    file.child(
        NodeRecord::gameWorld()
            .child(textured.node().size({100, 100}).anchor(0.5, 0.5).at({200, 300}))
            .child(
                plain.node().size({100, 100}).anchor(0.5, 0.5).color({1, 0, 0, 1}).alpha(255).at({500, 300}))
            .child(path.node().color({1, 1, 1, 1}).alpha(255).at({384, 700})));
    return file;
}

class VisualKindsPixelsTest : public GLFixture {
protected:
    // Green over blue.
    void writeTexture()
    {
        std::filesystem::create_directories(assets.path() / "images");
        twoTonePng("images/tone.png", 8, 8, kGreen, kBlue);
    }
    // Writes the texture first, since the scene refers to it by file. Returns null when loading
    // fails; no scene is replaced then, so a caller must stop before it draws.
    LHScene* loadScene()
    {
        writeTexture();
        assets.write("LH2-Published/visual.lhplist", visualScene().xml());
        LHScene* loaded = LHScene::createWithContentOfFile("LH2-Published/visual.lhplist");
        if (loaded) director.replaceScene(loaded);
        return loaded;
    }
};

TEST_F(VisualKindsPixelsTest, ATexturedShapeShowsItsTextureUprightWhereItStands)
{
    ASSERT_NE(loadScene(), nullptr);
    const eng::Image image = frame();
    // Green is the top half of the image file, so finding it above the centre shows that the
    // texture is not upside down.
    EXPECT_TRUE(near(at(image, 200, 330), kGreen)) << at(image, 200, 330);
    EXPECT_TRUE(near(at(image, 200, 270), kBlue)) << at(image, 200, 270);
    // The square spans 150..250 by 250..350. This sample and the next sit two points inside
    // opposite corners, and the loop after them looks two or three points beyond each side.
    EXPECT_TRUE(near(at(image, 152, 252), kBlue)) << at(image, 152, 252);
    EXPECT_TRUE(near(at(image, 248, 348), kGreen)) << at(image, 248, 348);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{148, 300}, {252, 300}, {200, 247}, {200, 353}})
        EXPECT_TRUE(near(at(image, x, y), kClear)) << x << "," << y << " " << at(image, x, y);
    // The counted box leaves ten points of margin around the square, so a row of pixels missing or
    // spilling over changes the exact count.
    EXPECT_EQ(drawnPixels(image, 140, 240, 260, 360), 100 * 100);
}

TEST_F(VisualKindsPixelsTest, AnUntexturedShapeIsFilledWithItsColour)
{
    ASSERT_NE(loadScene(), nullptr);
    const eng::Image image = frame();
    EXPECT_TRUE(near(at(image, 500, 300), kRed)) << at(image, 500, 300);
    // The square spans 450..550 across; its margin in the counted box is ten points here too.
    EXPECT_EQ(drawnPixels(image, 440, 240, 560, 360), 100 * 100);
}

TEST_F(VisualKindsPixelsTest, ABezierPathIsStrokedTwoPointsWideAlongItsCurve)
{
    ASSERT_NE(loadScene(), nullptr);
    const eng::Image image = frame();
    // A stroke two points wide around y 700 covers y 699 to 701, which is the pixel rows 699 and
    // 700. Rows 696 and 703 are clear of it on either side.
    for (int x : {300, 384, 470}) {
        EXPECT_TRUE(near(at(image, x, 700), kWhite, 8)) << x << " " << at(image, x, 700);
        EXPECT_TRUE(near(at(image, x, 699), kWhite, 8)) << x << " " << at(image, x, 699);
        EXPECT_TRUE(near(at(image, x, 703), kClear)) << x << " " << at(image, x, 703);
        EXPECT_TRUE(near(at(image, x, 696), kClear)) << x << " " << at(image, x, 696);
    }
    // The ends are at x 284 and 484, so these two samples lie four points beyond them and would
    // catch a stroke that runs on.
    EXPECT_TRUE(near(at(image, 280, 700), kClear)) << "before the path's start";
    EXPECT_TRUE(near(at(image, 488, 700), kClear)) << "after the path's end";
}

// scene-dump draws the same scene with its own offscreen view.
TEST(SceneDumpScreenshotTest, TheScreenshotShowsTheLoadedScene)
{
    TempFolder assets;
    {
        eng::Image tone{8, 8, {}};
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // Rows are stored from the top, so the first four make the upper half green, like
                // the picture the fixture's tests use.
                const Color4B c = y < 4 ? kGreen : kBlue;
                tone.rgba.insert(tone.rgba.end(), {c.r, c.g, c.b, c.a});
            }
        std::string error;
        std::filesystem::create_directories(assets.path() / "images");
        ASSERT_TRUE(eng::writePng(assets / "images/tone.png", tone, error)) << error;
    }
    assets.write("LH2-Published/visual.lhplist", visualScene().xml());
    const std::string png = assets / "shot.png";
    std::ostringstream out, err;
    ASSERT_EQ(SceneDump::run({assets / "LH2-Published/visual.lhplist", "--screenshot", png}, out, err), 0)
        << err.str();
    // The listing is still printed when a screenshot is asked for, with the name and the class in
    // neighbouring tab-separated columns.
    EXPECT_NE(out.str().find("\ttextured\tLHShape\t"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\tpath\tLHBezier\t"), std::string::npos) << out.str();
    eng::Texture2D* shot = eng::Texture2D::createWithFile(png);
    ASSERT_NE(shot, nullptr);
    const eng::Image image{shot->getPixelsWide(), shot->getPixelsHigh(), shot->pixels()};
    // Without --frame the picture has the design size, one pixel to a point, so design points can
    // be passed to pixel() as they are.
    ASSERT_EQ(image.width, 768);
    EXPECT_TRUE(near(pixel(image, 200, 330), kGreen)) << pixel(image, 200, 330);
    EXPECT_TRUE(near(pixel(image, 500, 300), kRed)) << pixel(image, 500, 300);
    EXPECT_TRUE(near(pixel(image, 384, 700), kWhite, 8)) << pixel(image, 384, 700);
    // Comes last because the loaded texture belongs to the pool and must not be used after the
    // drain.
    eng::AutoreleasePool::current().drain();
}

// A frame other than the design size is drawn whole: each quadrant shows its own square.
TEST(SceneDumpScreenshotTest, AFrameOfAnotherSizeIsDrawnWhole)
{
    struct Square {
        const char* name;
        sw::Point at; // design points
        Color4B colour;
    };
    // Each centre is the middle of a quadrant (192 = 768 / 4, 256 = 1024 / 4) and each colour
    // differs, so a cropped, mirrored or unscaled picture fails.
    const Square squares[] = {{"lowerLeft", {192, 256}, kRed},
                              {"lowerRight", {576, 256}, kGreen},
                              {"upperLeft", {192, 768}, kBlue},
                              {"upperRight", {576, 768}, kWhite}};
    sw::SceneFile file;
    const Color4B c = GLFixture::kClear;
    file.aspect(sw::SceneFile::Aspect::Stretch)
        .device({{768, 1024}, 1.0, ""})
        .backgroundColor({c.r / 255.0, c.g / 255.0, c.b / 255.0, 1});
    NodeRecord world = NodeRecord::gameWorld();
    for (const Square& square : squares) {
        sw::ShapeRecord shape(square.name);
        shape.triangles(kSquare);
        const Color4B k = square.colour;
        world.child(shape.node()
                        .size({100, 100})
                        .anchor(0.5, 0.5)
                        .color({k.r / 255.0, k.g / 255.0, k.b / 255.0, 1})
                        .alpha(255)
                        .at(square.at));
    }
    file.child(world);
    TempFolder assets;
    assets.write("LH2-Published/quadrants.lhplist", file.xml());
    const std::string png = assets / "shot.png";
    std::ostringstream out, err;
    ASSERT_EQ(SceneDump::run(
                  {assets / "LH2-Published/quadrants.lhplist", "--frame", "1152x1536", "--screenshot", png},
                  out, err),
              0)
        << err.str();
    eng::Texture2D* shot = eng::Texture2D::createWithFile(png);
    ASSERT_NE(shot, nullptr);
    const eng::Image image{shot->getPixelsWide(), shot->getPixelsHigh(), shot->pixels()};
    // Both sizes are checked before sampling, since the coordinates below would fall outside a
    // smaller image.
    ASSERT_EQ(image.width, 1152);
    ASSERT_EQ(image.height, 1536);
    // Stretched by 1.5 on both axes.
    for (const Square& square : squares) {
        // For the lower left square (192, 256) becomes pixel (288, 384).
        const int x = static_cast<int>(square.at.x * 1.5);
        const int y = static_cast<int>(square.at.y * 1.5);
        EXPECT_TRUE(near(pixel(image, x, y), square.colour)) << square.name << " " << pixel(image, x, y);
        // Half a side is 50 x 1.5 = 75 pixels, so 90 to the right is 15 past the edge and well
        // short of the next square.
        EXPECT_TRUE(near(pixel(image, x + 90, y), GLFixture::kClear)) << square.name << " beside";
    }
    eng::AutoreleasePool::current().drain();
}

} // namespace
