/*
 * Checks by pixels where water is filled and how parallax layers move. Each test adds nodes to an
 * empty scene file, which show() saves, loads and hands to the director before frame() draws it.
 * The water test compares samples with edges worked out from the records. The parallax test needs
 * two frames: the first gives the layers' starting places, and the second, drawn after the target
 * has moved, is measured against them.
 */
#include "runtime/scene/LHScene.h"
#include "tests/gl/GLFixture.h"
#include "tools/scenewriter/CameraRecord.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"
#include "tools/scenewriter/ShapeRecord.h"
#include "tools/scenewriter/WaterRecord.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace {

using eng::Color4B;
using sw::NodeRecord;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

sw::SceneFile emptyScene()
{
    sw::SceneFile file;
    // Same background as the fixture's clear colour, so whatever a test leaves uncovered reads as
    // kClear and stays out of the pixel counts.
    const Color4B c = GLFixture::kClear;
    file.aspect(sw::SceneFile::Aspect::Stretch)
        .device({{768, 1024}, 1.0, ""})
        .backgroundColor({c.r / 255.0, c.g / 255.0, c.b / 255.0, 1});
    return file;
}

// A 40-point square of one colour, centred on its node.
NodeRecord square(const std::string& name, sw::Color colour)
{
    const std::vector<sw::ShapeVertex> corners{{{-20, -20}, {0, 1}}, {{20, -20}, {1, 1}},
                                               {{20, 20}, {1, 0}},   {{-20, -20}, {0, 1}},
                                               {{20, 20}, {1, 0}},   {{-20, 20}, {0, 0}}};
    sw::ShapeRecord shape(name);
    shape.triangles(corners);
    // The two scales differ: colour parts run from 0 to 1, alpha from 0 to 255. No texture is set,
    // so the node's colour fills the square.
    return shape.node().size({40, 40}).anchor(0.5, 0.5).color(colour).alpha(255);
}

class WaterAndParallaxPixelsTest : public GLFixture {
protected:
    // Returns null, with no scene replaced, when the file does not load; callers assert on it
    // before drawing.
    LHScene* show(const sw::SceneFile& file)
    {
        assets.write("LH2-Published/scene.lhplist", file.xml());
        LHScene* loaded = LHScene::createWithContentOfFile("LH2-Published/scene.lhplist");
        if (loaded) director.replaceScene(loaded);
        return loaded;
    }
};

// A still red water from y 250 to 350 below a water with a sine surface 20 points high around
// y 750: lowest a quarter of the way across (x 284), highest three quarters across (x 484).
TEST_F(WaterAndParallaxPixelsTest, WaterFillsItsRectangleUpToItsSurface)
{
    sw::SceneFile file = emptyScene();
    // Centred on (384, 300), this covers x 284..484 and y 250..350. It is given no turbulence, so
    // its top edge is flat.
    sw::WaterRecord still("still", {200, 100}, 10);
    sw::WaterRecord wavy("wavy", {400, 100}, 40);
    // A wave scale of 200 / pi makes the 400-point width exactly 2 pi, one full wave. With a
    // height of 20 around y 750 the surface runs between 730 and 770.
    wavy.turbulence(200 / std::numbers::pi, 20, 0, 0);
    file.child(NodeRecord::gameWorld()
                   .child(still.node().color({1, 0, 0, 1}).alpha(255).at({384, 300}))
                   .child(wavy.node().color({1, 0, 0, 1}).alpha(255).at({384, 700})));
    ASSERT_NE(show(file), nullptr);
    const eng::Image image = frame();
    // These lie five or six points inside the edges of the still water; the next loop looks four
    // or five points outside them.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{384, 345}, {384, 255}, {290, 300}, {478, 300}})
        EXPECT_TRUE(near(at(image, x, y), kRed)) << x << "," << y << " " << at(image, x, y);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{384, 355}, {384, 245}, {280, 300}, {488, 300}})
        EXPECT_TRUE(near(at(image, x, y), kClear)) << x << "," << y << " " << at(image, x, y);
    // The box ends at y 360, far below the wavy water that starts at y 650, so only the still one
    // is counted.
    EXPECT_EQ(drawnPixels(image, 270, 240, 500, 360), 200 * 100);

    // Each pair straddles the surface by five points: 730 at the trough, 770 at the crest, 750 in
    // the middle.
    EXPECT_TRUE(near(at(image, 284, 725), kRed)) << at(image, 284, 725);
    EXPECT_TRUE(near(at(image, 284, 735), kClear)) << at(image, 284, 735);
    EXPECT_TRUE(near(at(image, 484, 765), kRed)) << at(image, 484, 765);
    EXPECT_TRUE(near(at(image, 484, 775), kClear)) << at(image, 484, 775);
    EXPECT_TRUE(near(at(image, 384, 745), kRed)) << at(image, 384, 745);
    EXPECT_TRUE(near(at(image, 384, 755), kClear)) << at(image, 384, 755);
}

// The green layer follows the target fully, the blue one not at all.
TEST_F(WaterAndParallaxPixelsTest, ParallaxLayersShiftByTheirRatios)
{
    sw::SceneFile file = emptyScene();
    sw::ParallaxRecord parallax("parallax");
    // The target is named by its uuid, not by its node name.
    parallax.follow("target-id")
        .node()
        .child(sw::ParallaxRecord::layer("full", 1, 1)
                   .offsetFromParent({-100, 0})
                   .child(square("green", {0, 1, 0, 1})))
        .child(sw::ParallaxRecord::layer("none", 0, 0)
                   .offsetFromParent({100, 0})
                   .child(square("blue", {0, 0, 1, 1})));
    file.child(NodeRecord::gameWorld()
                   .child(NodeRecord::node("target").uuid("target-id").at({384, 200}))
                   .child(parallax.node().at({384, 512})));
    LHScene* scene = show(file);
    ASSERT_NE(scene, nullptr);
    eng::Image image = frame();
    // Asked of the nodes after a frame has been drawn, since the parallax node may already have
    // shifted its layers. The zero vector stands for the anchor point, here the middle of the
    // square.
    const eng::Vec2 green = scene->getChildNodeWithName("green")->convertToWorldSpaceAR(eng::Vec2());
    const eng::Vec2 blue = scene->getChildNodeWithName("blue")->convertToWorldSpaceAR(eng::Vec2());
    const int gx = static_cast<int>(std::lround(green.x));
    const int gy = static_cast<int>(std::lround(green.y));
    const int bx = static_cast<int>(std::lround(blue.x));
    const int by = static_cast<int>(std::lround(blue.y));
    ASSERT_TRUE(near(at(image, gx, gy), kGreen)) << at(image, gx, gy);
    ASSERT_TRUE(near(at(image, bx, by), kBlue)) << at(image, bx, by);

    eng::Node* target = scene->getChildNodeWithName("target");
    // The two steps differ in sign and size, so swapped axes or a wrong direction would miss the
    // samples below.
    target->setPosition(target->getPosition() + eng::Vec2(-60, 80));
    image = frame();
    EXPECT_TRUE(near(at(image, gx - 60, gy + 80), kGreen)) << at(image, gx - 60, gy + 80);
    // The square reaches 20 points from its centre and has moved by 60 and 80, so its old middle
    // must be clear.
    EXPECT_TRUE(near(at(image, gx, gy), kClear)) << at(image, gx, gy);
    EXPECT_TRUE(near(at(image, bx, by), kBlue)) << at(image, bx, by);
    // The box reaches 30 points around the new centre, so the whole square must have arrived.
    EXPECT_EQ(drawnPixels(image, gx - 90, gy + 50, gx - 30, gy + 110), 40 * 40);
}

} // namespace
