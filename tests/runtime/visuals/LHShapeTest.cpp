/*
 * Builds a scene holding one shape inside a game world, loads it and checks the node that comes
 * out. The record's triangles feed two results: the vertices, colours and texture coordinates of
 * the shape's draw node, and the fixtures of its Box2D body when the record asks for physics. A
 * separate outline can form the body instead. Images are written to disk before the load, because
 * the texture is looked up while the scene is read. Parameterised suites cover looks, image
 * folders and body kinds; single tests cover placement, texture settings and incomplete input.
 */
#include "runtime/nodes/LHShape.h"

#include "engine/render/Texture2D.h"
#include "runtime/nodes/LHDrawNode.h"
#include "runtime/scene/LHScene.h"
#include "tests/runtime/support/DeviceSuffixCases.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"
#include "tools/scenewriter/ShapeRecord.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using eng::Color4F;
using eng::Vec2;
using sw::BodyRecord;
using sw::NodeRecord;
using sw::ShapeRecord;
using sw::ShapeVertex;

// A right triangle and a square's worth of vertices, y up, around the shape's centre.
const std::vector<ShapeVertex> kTwoTriangles{
    {{0, 0}, {0.1, 0.2}, {1, 0, 0, 1}, 255}, {{64, 0}, {0.3, 0.4}, {0, 1, 0, 1}, 128},
    {{0, 64}, {0.5, 0.6}, {0, 0, 1, 1}, 0},  {{-32, -32}, {0, 0}, {1, 1, 1, 1}, 255},
    {{32, -32}, {1, 0}, {1, 1, 1, 1}, 255},  {{-32, 32}, {0, 1}, {1, 1, 1, 1}, 255}};

// Keeps the loaded scene in a member, since the shape a test works on is a node inside that scene.
// A second load replaces the pointer.
class LHShapeTest : public SceneTestFixture {
protected:
    // The suffix stays empty except in the suite about image folders, so the other tests read
    // images from the plain folder.
    static sw::SceneFile sceneWith(const NodeRecord& record, const std::string& deviceSuffix = "")
    {
        sw::SceneFile file;
        file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, deviceSuffix});
        file.child(NodeRecord::gameWorld().child(record));
        return file;
    }
    // Gives null when the scene fails to load, when no node is called "shape" and when that node
    // is of another class. Records must therefore use that name, and callers assert on the result
    // before using it.
    LHShape* loadShape(const NodeRecord& record, const std::string& deviceSuffix = "")
    {
        scene_ = load(sceneWith(record, deviceSuffix));
        if (!scene_) return nullptr;
        return dynamic_cast<LHShape*>(scene_->getChildNodeWithName("shape"));
    }
    // Box2D keeps a body's fixtures in a linked list, so they are counted by walking it. A null
    // body counts as 0.
    static int fixtureCount(b2Body* body)
    {
        int n = 0;
        for (b2Fixture* f = body ? body->GetFixtureList() : nullptr; f; f = f->GetNext())
            ++n;
        return n;
    }
    LHScene* scene_ = nullptr;
};

// One combination of texture, tiling and alpha with the look it must give. Both vectors need three
// entries, because the test indexes them with 0 to 2.
struct LookCase {
    const char* name;
    bool textured;
    bool tiled;
    bool withAlpha;
    std::vector<Color4F> colors; // of the first triangle
    std::vector<Vec2> texCoords; // of the first triangle
};

class LHShapeLook : public LHShapeTest, public ::testing::WithParamInterface<LookCase> {};

// Without a texture the vertices take the node's colour and zero coordinates; with one they take
// their own colours. Coordinates then come from the record, or from the positions when tiled.
TEST_P(LHShapeLook, VertexColoursAndTextureCoordinatesFollowTheTextureAndTiling)
{
    const LookCase& c = GetParam();
    // Written for the untextured cases too: there the image exists but the record doesn't refer to
    // it.
    writePng("images/tile.png", 64, 64);
    ShapeRecord shape("shape");
    shape.triangles(kTwoTriangles);
    if (c.textured) shape.texture("../images/tile.png");
    if (c.tiled) shape.tiled({1, 1});
    NodeRecord record = shape.node().size({128, 128}).color({0, 0.6, 1, 1}).at({300, 300});
    // 127.5 of 255 is exactly 0.5, a value that whole 8-bit steps can't hold.
    if (c.withAlpha) record.alpha(127.5);
    LHShape* loaded = loadShape(record);
    ASSERT_NE(loaded, nullptr);
    LHDrawNode* draw = loaded->getDrawNode();
    // Must stop the test on a mismatch, since the loop below reads the arrays by index.
    ASSERT_EQ(draw->getVertexCount(), 6);
    EXPECT_EQ(draw->getTexture() != nullptr, c.textured);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(draw->getColors()[i].r, c.colors[i].r, 1e-3) << i;
        EXPECT_NEAR(draw->getColors()[i].g, c.colors[i].g, 1e-3) << i;
        EXPECT_NEAR(draw->getColors()[i].b, c.colors[i].b, 1e-3) << i;
        // The tolerance is finer than half an 8-bit step (about 0.002), so rounding 127.5 to 127,
        // which gives 0.498, would fail here.
        EXPECT_NEAR(draw->getColors()[i].a, c.colors[i].a, 1e-3) << i;
        EXPECT_NEAR(draw->getTexCoords()[i].x, c.texCoords[i].x, 1e-5) << i;
        EXPECT_NEAR(draw->getTexCoords()[i].y, c.texCoords[i].y, 1e-5) << i;
    }
}

// The record's colour with alpha 127.5 / 255. Its partner below is the same colour when the record
// sets no alpha, which counts as 0.
const Color4F kFillHalf{0, 0.6f, 1, 0.5f};
const Color4F kFillNone{0, 0.6f, 1, 0};

// In the tiled case the positions are divided by the 64-point texture and y changes sign: (64, 0)
// gives (1, 0) and (0, 64) gives (0, -1). The vertex alpha of 128 becomes 128 / 255, about 0.502,
// and the node's own alpha of 0.5 is not multiplied in.
INSTANTIATE_TEST_SUITE_P(Kinds, LHShapeLook,
                         ::testing::Values(LookCase{"UntexturedTakesTheFillColourAndNoCoordinates",
                                                    false,
                                                    false,
                                                    true,
                                                    {kFillHalf, kFillHalf, kFillHalf},
                                                    {{0, 0}, {0, 0}, {0, 0}}},
                                           LookCase{"UntexturedWithoutAlphaIsInvisible",
                                                    false,
                                                    false,
                                                    false,
                                                    {kFillNone, kFillNone, kFillNone},
                                                    {{0, 0}, {0, 0}, {0, 0}}},
                                           LookCase{"TexturedTakesTheVertexColoursAndTheEditorsCoordinates",
                                                    true,
                                                    false,
                                                    true,
                                                    {{1, 0, 0, 1}, {0, 1, 0, 128 / 255.0f}, {0, 0, 1, 0}},
                                                    {{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f}}},
                                           LookCase{"TiledComputesCoordinatesFromThePositions",
                                                    true,
                                                    true,
                                                    true,
                                                    {{1, 0, 0, 1}, {0, 1, 0, 128 / 255.0f}, {0, 0, 1, 0}},
                                                    {{0, 0}, {1, 0}, {0, -1}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Vertices are given around the centre, so the draw node is shifted by half the content size: 128
// x 64 puts it at (64, 32) in the shape's own space.
TEST_F(LHShapeTest, TheDrawNodeSitsAtTheCentreOfTheContent)
{
    LHShape* shape = loadShape(ShapeRecord("shape").triangles(kTwoTriangles).node().size({128, 64}));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->getDrawNode()->getPosition(), Vec2(64, 32));
    EXPECT_EQ(shape->getDrawNode()->getParent(), shape);
}

// The points are compared without any sign change or offset; turning y over is left to the texture
// coordinates. The type check must also accept a null node and answer false.
TEST_F(LHShapeTest, PointsAreKeptInFileOrderWithYUp)
{
    LHShape* shape = loadShape(ShapeRecord("shape")
                                   .triangles(kTwoTriangles)
                                   .outline({{-10, -10}, {10, -10}, {0, 20}})
                                   .node()
                                   .size({64, 64}));
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(shape->trianglePoints().size(), 6u);
    EXPECT_EQ(shape->trianglePoints()[1], Vec2(64, 0));
    EXPECT_EQ(shape->trianglePoints()[2], Vec2(0, 64));
    EXPECT_EQ(shape->outlinePoints(), (std::vector<Vec2>{{-10, -10}, {10, -10}, {0, 20}}));
    EXPECT_TRUE(shape->isShape());
    EXPECT_TRUE(LHShape::isLHShape(shape));
    EXPECT_FALSE(LHShape::isLHShape(nullptr));
}

// Tile scale (2, 3) on a 64 x 64 texture: a vertex at (64, -64) samples (2, 3).
TEST_F(LHShapeTest, TilingMapsTheTextureSizeToOneTileScale)
{
    writePng("images/tile.png", 64, 64);
    // The coordinates (9, 9) are markers: if the record's values were used instead of computed
    // ones, they would show up in the result.
    LHShape* shape = loadShape(ShapeRecord("shape")
                                   .triangles({{{0, 0}, {9, 9}}, {{64, -64}, {9, 9}}, {{0, -64}, {9, 9}}})
                                   .texture("../images/tile.png")
                                   .tiled({2, 3})
                                   .node()
                                   .size({64, 64}));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->getDrawNode()->getTexCoords()[1], Vec2(2, 3));
    EXPECT_TRUE(shape->isTileTexture());
    EXPECT_EQ(shape->getDrawNode()->getTexture()->getWrapT(), eng::TexWrap::Repeat);
}

// Repeat wrapping is not reserved for tiled shapes: a plain texture gets it too, together with
// nearest filtering in both directions.
TEST_F(LHShapeTest, ANotTiledTextureIsFilteredNearestAndRepeated)
{
    writePng("images/tile.png", 64, 64);
    LHShape* shape = loadShape(
        ShapeRecord("shape").triangles(kTwoTriangles).texture("../images/tile.png").node().size({64, 64}));
    ASSERT_NE(shape, nullptr);
    eng::Texture2D* texture = shape->getDrawNode()->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getMinFilter(), eng::TexFilter::Nearest);
    EXPECT_EQ(texture->getMagFilter(), eng::TexFilter::Nearest);
    EXPECT_EQ(texture->getWrapS(), eng::TexWrap::Repeat);
}

class LHShapeSuffix : public LHShapeTest, public ::testing::WithParamInterface<DeviceSuffixCase> {};

// The image is put in the folder of the case while the device always asks for "-hd". A folder that
// is not searched still gives a shape, just without a texture, so the shape is asserted in both
// outcomes.
TEST_P(LHShapeSuffix, TheDeviceSuffixFollowsTheImageFolderDirectly)
{
    writePng(std::string(GetParam().folder) + "/tile.png", 64, 64);
    LHShape* shape = loadShape(
        ShapeRecord("shape").triangles(kTwoTriangles).texture("../images/tile.png").node().size({64, 64}),
        "-hd");
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->getDrawNode()->getTexture() != nullptr, GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LHShapeSuffix, ::testing::ValuesIn(deviceSuffixCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A texture that can't be found puts the shape on the untextured path: zero coordinates and the
// node's own alpha, here 255 / 255 = 1.
TEST_F(LHShapeTest, AMissingImageLeavesTheShapeUntextured)
{
    LHShape* shape = loadShape(ShapeRecord("shape")
                                   .triangles(kTwoTriangles)
                                   .texture("../images/none.png")
                                   .node()
                                   .size({64, 64})
                                   .alpha(255));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->getDrawNode()->getTexture(), nullptr);
    // Vertex 1 carries (0.3, 0.4) in the record, so a zero here shows that those coordinates were
    // dropped.
    EXPECT_EQ(shape->getDrawNode()->getTexCoords()[1], Vec2());
    EXPECT_NEAR(shape->getDrawNode()->getColors()[0].a, 1.0f, 1e-6);
}

// Seven vertices are two triangles and one left over. The extra vertex must be missing from the
// stored points, the drawing and the body alike, and must be reported once although several
// results depend on the same list.
TEST_F(LHShapeTest, ATrailingIncompleteTriangleIsSkippedWithOneLine)
{
    std::vector<ShapeVertex> seven = kTwoTriangles;
    seven.push_back({{5, 5}, {0, 0}, {1, 1, 1, 1}, 255});
    LHShape* shape = loadShape(ShapeRecord("shape").triangles(seven).node().size({64, 64}).physics(
        BodyRecord::fixed(BodyRecord::Shape::Triangles)));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->trianglePoints().size(), 6u);
    EXPECT_EQ(shape->getDrawNode()->getVertexCount(), 6);
    EXPECT_EQ(log_.count("not a multiple of 3"), 1);
    EXPECT_EQ(fixtureCount(shape->getBox2dBody()), 2);
}

// A body kind with the geometry offered to it and the number of fixtures expected.
struct BodyCase {
    const char* name;
    BodyRecord::Shape kind;
    std::vector<ShapeVertex> triangles;
    std::vector<sw::Point> outline;
    int fixtures; // a two-sided chain is two chain fixtures
};

class LHShapeBody : public LHShapeTest, public ::testing::WithParamInterface<BodyCase> {};

// The body must exist even where no fixture can be made, so a count of 0 means an empty body and
// not a missing one.
TEST_P(LHShapeBody, TrianglesOrTheClosedOutlineMakeTheBody)
{
    const BodyCase& c = GetParam();
    ShapeRecord shape("shape");
    shape.triangles(c.triangles);
    // With an empty outline the setter is not called, so those cases load a record that was never
    // given one.
    if (!c.outline.empty()) shape.outline(c.outline);
    LHShape* loaded =
        loadShape(shape.node().size({64, 64}).at({300, 300}).physics(BodyRecord::fixed(c.kind)));
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->getBox2dBody(), nullptr);
    EXPECT_EQ(fixtureCount(loaded->getBox2dBody()), c.fixtures);
}

// The first triangle has no area, and Box2D asserts when a polygon's points all lie on one line.
// The second covers 32 x 32 / 2 points and must still become a fixture.
const std::vector<ShapeVertex> kFlatAndGood{
    {{0, 0}, {0, 0}}, {{10, 0}, {0, 0}}, {{20, 0}, {0, 0}}, // all on one line
    {{0, 0}, {0, 0}}, {{32, 0}, {0, 0}}, {{0, 32}, {0, 0}}};

// The chain cases carry triangles as well; those expecting 0 show that triangles don't stand in
// for an outline. In the last case (0.1, 0) lies about 0.003 m from its neighbour at 32 points per
// metre, under Box2D's linear slop of 0.005 m, which its chain shape asserts against. The final
// point repeats the first, which closing the loop would join anyway.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LHShapeBody,
    ::testing::Values(
        BodyCase{"TwoTrianglesAreTwoFixtures", BodyRecord::Shape::Triangles, kTwoTriangles, {}, 2},
        BodyCase{"ADegenerateTriangleNeverReachesBox2d", BodyRecord::Shape::Triangles, kFlatAndGood, {}, 1},
        BodyCase{"TheOutlineIsAClosedChain",
                 BodyRecord::Shape::Chain,
                 kTwoTriangles,
                 {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}},
                 2},
        BodyCase{"NoOutlineMakesNoChain", BodyRecord::Shape::Chain, kTwoTriangles, {}, 0},
        BodyCase{"AOnePointOutlineMakesNoChain", BodyRecord::Shape::Chain, kTwoTriangles, {{3, 3}}, 0},
        BodyCase{"RepeatedOutlinePointsAreDropped",
                 BodyRecord::Shape::Chain,
                 kTwoTriangles,
                 {{0, 0}, {0, 0}, {0.1, 0}, {20, 0}, {20, 20}, {20, 20}, {0, 0}},
                 2}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
