/*
 * Checks the Box2D debug drawer, which turns shapes given in metres into fill triangles and border
 * segments in points on a draw node. The tests call its drawing operations directly or let a world
 * call them, then read the node's two lists, which grow in the order of the calls. The drawer is
 * fetched from the node, so the node has to stay alive for as long as the drawer is used.
 */
#include "runtime/box2d/LHBox2dDebug.h"

#include "runtime/box2d/LHBox2dDebugDrawNode.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

using eng::Vec2;

class LHBox2dDebugTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        node = LHBox2dDebugDrawNode::create();
        // Balanced by the release in TearDown. The drawer is not retained separately and must not
        // be used after that release.
        node->retain();
        debug = node->getDebug();
    }
    void TearDown() override { node->release(); }

    static void expectNear(Vec2 a, Vec2 b)
    {
        EXPECT_NEAR(a.x, b.x, 1e-4);
        EXPECT_NEAR(a.y, b.y, 1e-4);
    }

    LHBox2dDebugDrawNode* node = nullptr;
    LHBox2dDebug* debug = nullptr;
};

TEST_F(LHBox2dDebugTest, TheDrawerIsMadeOnceAtThirtyTwoPointsPerMetre)
{
    ASSERT_NE(debug, nullptr);
    EXPECT_EQ(node->getDebug(), debug);
    EXPECT_EQ(debug->getRatio(), 32.0f);
}

// A circle of 1 m at the origin: 16 points on a circle of 32 points, the first at (32, 0).
TEST_F(LHBox2dDebugTest, ACircleIsASixteenSidedPolygonInPoints)
{
    debug->DrawCircle(b2Vec2(0, 0), 1.0f, b2Color(1, 0, 0));
    // A convex polygon of n corners is filled by n - 2 triangles, here 16 - 2 = 14, and bordered
    // by n segments.
    ASSERT_EQ(node->triangles().size(), 14u);
    ASSERT_EQ(node->segments().size(), 16u);
    expectNear(node->triangles()[0].a, {32, 0});
    // The border is closed, so each corner is the start of one segment, and checking the starts
    // covers all 16 corners.
    for (const eng::DrawNode::Segment& s : node->segments())
        EXPECT_NEAR(s.from.length(), 32.0f, 1e-3);
    EXPECT_EQ(node->triangles()[0].color, (eng::Color4F{1, 0, 0, 0.5f}));
    EXPECT_EQ(node->segments()[0].color, (eng::Color4F{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(node->segments()[0].radius, 0.5f) << "border width 1";
}

TEST_F(LHBox2dDebugTest, ASolidCircleAddsItsAxisFromTheCentreToTheRim)
{
    debug->DrawSolidCircle(b2Vec2(1, 1), 1.0f, b2Vec2(0, 1), b2Color(0, 1, 0));
    // 16 borders plus the axis, which is drawn last. The centre (1, 1) m becomes (32, 32), and the
    // axis (0, 1) over a radius of 1 m ends at (32, 64).
    ASSERT_EQ(node->segments().size(), 17u);
    expectNear(node->segments().back().from, {32, 32});
    expectNear(node->segments().back().to, {32, 64});
    EXPECT_FLOAT_EQ(node->segments().back().radius, 1.0f);
}

TEST_F(LHBox2dDebugTest, PolygonsAndSegmentsAreScaledByTheRatio)
{
    debug->setRatio(10);
    const b2Vec2 square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    debug->DrawSolidPolygon(square, 4, b2Color(0, 0, 1));
    debug->DrawSegment(b2Vec2(0, 0), b2Vec2(2, 0), b2Color(1, 1, 1));
    // Four corners give 2 triangles and 4 borders, and the separate segment is the fifth. At ratio
    // 10 the corner (1, 1) lands on (10, 10).
    ASSERT_EQ(node->triangles().size(), 2u);
    expectNear(node->triangles()[0].c, {10, 10});
    ASSERT_EQ(node->segments().size(), 5u);
    expectNear(node->segments().back().to, {20, 0});
}

// A world drawing itself through the drawer: Box2D 2.4 calls its required operations only.
TEST_F(LHBox2dDebugTest, AWorldDrawsItsCirclesPolygonsAndEdges)
{
    b2World world(b2Vec2(0, 0));
    world.SetDebugDraw(debug);
    // A b2Draw starts with no flags set, and without the shape flag DebugDraw() would draw none of
    // the fixtures.
    debug->SetFlags(b2Draw::e_shapeBit);
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    b2Body* body = world.CreateBody(&definition);
    b2CircleShape circle;
    circle.m_radius = 1;
    body->CreateFixture(&circle, 1);
    b2PolygonShape box;
    box.SetAsBox(1, 1, b2Vec2(5, 0), 0);
    body->CreateFixture(&box, 1);
    b2EdgeShape edge;
    edge.SetTwoSided(b2Vec2(-5, -5), b2Vec2(5, -5));
    body->CreateFixture(&edge, 0);
    world.DebugDraw();
    // 14 + 2 fill triangles; 16 + 4 borders, the circle's axis and the edge.
    EXPECT_EQ(node->triangles().size(), 16u);
    EXPECT_EQ(node->segments().size(), 22u);
    world.SetDebugDraw(nullptr);
}

} // namespace
