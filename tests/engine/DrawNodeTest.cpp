/*
 * Checks the geometry that DrawNode collects and what it hands to the renderer. Shape calls store
 * triangles and segments in the node, where tests read them directly, while drawn() visits the
 * node, renders and returns the recorded draws. Shapes, position and opacity must therefore be set
 * before drawn() is called.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/RecordingRenderer.h"
#include "tests/engine/SceneFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using eng::Color4F;
using eng::DrawNode;
using eng::Vec2;

const Color4F red{1, 0, 0, 1};
const Color4F blue{0, 0, 1, 0.5f};

class DrawNodeTest : public SceneFixture {
protected:
    // The result belongs to renderer, so read it before the next render().
    const std::vector<eng::RecordingRenderer::Draw>& drawn()
    {
        node->visit(&renderer, eng::Mat4(), true);
        renderer.render();
        return renderer.draws();
    }
    DrawNode* node = DrawNode::create();
    eng::RecordingRenderer renderer;
};

// A fan over n points has n - 2 triangles and its closed outline has n segments: the square gives
// 2 and 4. A border width of 0 adds no segments.
struct PolygonCase {
    const char* name;
    std::vector<Vec2> points;
    float borderWidth;
    std::size_t triangles;
    std::size_t segments;
};

class PolygonTest : public DrawNodeTest, public ::testing::WithParamInterface<PolygonCase> {};

TEST_P(PolygonTest, FillsAFanAndOutlinesWhenAsked)
{
    const PolygonCase& c = GetParam();
    node->drawPolygon(c.points.data(), static_cast<int>(c.points.size()), red, c.borderWidth, blue);
    EXPECT_EQ(node->triangles().size(), c.triangles);
    EXPECT_EQ(node->segments().size(), c.segments);
    // Without geometry, not even an empty command may reach the renderer.
    if (c.triangles == 0 && c.segments == 0) {
        EXPECT_TRUE(drawn().empty());
    }
}

// One such coordinate rejects the whole polygon, its border included.
const float nan = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Polygons, PolygonTest,
    ::testing::Values(PolygonCase{"Triangle", {{0, 0}, {1, 0}, {0, 1}}, 0, 1, 0},
                      PolygonCase{"SquareWithBorder", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2, 2, 4},
                      PolygonCase{"TwoPointsDrawNothing", {{0, 0}, {1, 0}}, 1, 0, 0},
                      PolygonCase{"NoPoints", {}, 1, 0, 0},
                      PolygonCase{"NotFinitePointDrawsNothing", {{0, 0}, {nan, 0}, {0, 1}}, 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawNodeTest, FanTrianglesKeepThePolygonsPoints)
{
    const Vec2 square[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    node->drawPolygon(square, 4, red, 0, red);
    ASSERT_EQ(node->triangles().size(), 2u);
    // The fan turns around point 0, so its second triangle takes points 0, 2 and 3.
    EXPECT_EQ(node->triangles()[1].a, Vec2(0, 0));
    EXPECT_EQ(node->triangles()[1].b, Vec2(4, 4));
    EXPECT_EQ(node->triangles()[1].c, Vec2(0, 4));
    EXPECT_EQ(node->triangles()[1].color, red);
}

TEST_F(DrawNodeTest, DrawsOneTriangleListWithOpacityApplied)
{
    node->drawTriangle({0, 0}, {1, 0}, {0, 1}, red);
    node->drawSegment({0, 0}, {10, 0}, 1, blue);
    node->setPosition(5, 5);
    node->setOpacity(128);
    const auto& draws = drawn();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].kind, eng::RenderCommand::Kind::Triangles);
    ASSERT_EQ(draws[0].vertices.size(), 3u + 6u);
    // Recorded vertices already include the node's position, and opacity 128 turns red's full
    // alpha into 128.
    EXPECT_EQ(draws[0].vertices[0].position, Vec2(5, 5));
    EXPECT_EQ(draws[0].vertices[0].color, (eng::Color4B{255, 0, 0, 128}));
    // The segment is a rectangle of its width around the line.
    EXPECT_EQ(draws[0].vertices[3].position, Vec2(5, 4));
    // The 1 given to drawSegment reaches to either side of the line, so y = 5 spans 4 to 6. Two
    // triangles cover it with 6 vertices.
    EXPECT_EQ(draws[0].vertices[5].position, Vec2(15, 6));
    EXPECT_EQ(renderer.drawnVertices(), 9u);
}

TEST_F(DrawNodeTest, DotsAndRectanglesAreFilledPolygons)
{
    node->drawDot({0, 0}, 2, red);
    const std::size_t dot = node->triangles().size();
    EXPECT_GT(dot, 8u);
    // The centre is the origin, so the length of a rim point is its distance from the centre, the
    // radius 2.
    for (const auto& t : node->triangles())
        EXPECT_NEAR(t.b.length(), 2.0f, 1e-4);
    node->drawSolidRect({0, 0}, {3, 2}, blue);
    EXPECT_EQ(node->triangles().size(), dot + 2);
    // A negative radius and a zero width add nothing, so the count stays at the dot plus the
    // rectangle's two triangles.
    node->drawDot({0, 0}, -1, red);
    node->drawSegment({0, 0}, {1, 1}, 0, red);
    EXPECT_EQ(node->triangles().size(), dot + 2);
    EXPECT_TRUE(node->segments().empty());
}

TEST_F(DrawNodeTest, ClearForgetsAllGeometry)
{
    node->drawTriangle({0, 0}, {1, 0}, {0, 1}, red);
    node->drawSegment({0, 0}, {1, 0}, 1, red);
    node->clear();
    EXPECT_TRUE(node->triangles().empty());
    EXPECT_TRUE(node->segments().empty());
    EXPECT_TRUE(drawn().empty());
}

} // namespace
