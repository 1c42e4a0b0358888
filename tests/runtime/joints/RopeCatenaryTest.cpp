/*
 * Checks the geometry of a drawn rope from the curve up to the textured triangles.
 * `ropePointsFromPointA` samples a hanging curve between two ends, `shapePointsFromRopePoints`
 * widens that polyline into pairs of edge points, and `drawRopeShape` turns the pairs into
 * triangles with texture coordinates. The fixture loads one rope node, and the tests pass it their
 * own end points, so the positions of its two boxes do not matter to the results. The curve
 * functions and the strip helpers are static and are tested without a scene.
 */
#include "runtime/joints/LHRopeCatenary.h"
#include "runtime/joints/LHRopeJointNode.h"
#include "runtime/nodes/LHDrawNode.h"
#include "tests/runtime/joints/JointSceneTest.h"
#include "tools/scenewriter/JointKeys.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using sw::JointRecord;
using sw::NodeRecord;
using Points = std::vector<eng::Vec2>;

// Starts at the second point, so an empty list or a single point has length 0.
float lengthOf(const Points& points)
{
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    return total;
}

// A rope node to compute with: 4 points thick, texture repeated (2, 3) times, 300 points long.
class RopeCatenary : public JointSceneTest {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up before a scene can be written and loaded.
        JointSceneTest::SetUp();
        sw::SceneFile file = world();
        file.child(NodeRecord::gameWorld()
                       .child(box("a", {100, 600}, sw::BodyRecord::Type::Static))
                       .child(box("b", {400, 600}, sw::BodyRecord::Type::Static))
                       .child(JointRecord::rope("rope", "a", "b", 300, 4, 10)
                                  .point(sw::jointkey::kUvRepetitions, {2, 3})
                                  .node()));
        start(file);
        rope = nodeOf<LHRopeJointNode>("rope");
        ASSERT_NE(rope, nullptr);
    }
    LHRopeJointNode* rope = nullptr;
};

// The sampling stops at a point equal to the one before, and the one before the first is (0, 0).
TEST_F(RopeCatenary, ARopeFromTheOriginStopsAtItsFirstSample)
{
    const Points points = rope->ropePointsFromPointA({0, 0}, {300, 0}, 300, 10, nullptr);
    EXPECT_EQ(points, (Points{{0, 0}, {300, 0}}));
}

TEST_F(RopeCatenary, GravityStraightDownIsAngleZero)
{
    EXPECT_EQ(rope->gravityDirectionAngle(), 0);
}

TEST_F(RopeCatenary, ARopeAsLongAsTheSpanIsDrawnTaut)
{
    // Starts with the opposite of the expected value, so the check fails if the call never writes
    // the flag.
    bool flipped = true;
    // The ends avoid (0, 0), where sampling would stop at the first point.
    const Points points = rope->ropePointsFromPointA({10, 10}, {310, 10}, 300, 10, &flipped);
    EXPECT_FALSE(flipped);
    ASSERT_GE(points.size(), 11u);
    EXPECT_EQ(points.front(), eng::Vec2(10, 10)) << "the first sample lies on A";
    EXPECT_EQ(points.back(), eng::Vec2(310, 10));
    for (const eng::Vec2& p : points)
        EXPECT_NEAR(p.y, 10.0f, 1.5f);
    EXPECT_NEAR(lengthOf(points), 300.0f, 0.05f);
}

TEST_F(RopeCatenary, ALongerRopeHangsBelowItsEndsWithItsOwnLength)
{
    const Points points = rope->ropePointsFromPointA({10, 0}, {210, 0}, 300, 40, nullptr);
    ASSERT_GE(points.size(), 41u);
    // The ends are 200 points apart and the rope is 300 long, so it sags about 100 points, with
    // its lowest point midway at x = 110. Forty segments put the samples 5 points apart, hence the
    // tolerance in x. The chords between samples are slightly shorter than the curve, so the
    // length is not compared exactly.
    const auto lowest = std::min_element(points.begin(), points.end(),
                                         [](const eng::Vec2& p, const eng::Vec2& q) { return p.y < q.y; });
    EXPECT_NEAR(lowest->x, 110.0f, 5.0f);
    EXPECT_LT(lowest->y, -80.0f);
    EXPECT_NEAR(lengthOf(points), 300.0f, 3.0f);
}

TEST_F(RopeCatenary, EndsGivenRightToLeftRunFromB)
{
    bool flipped = false;
    // A lies to the right of B, so sampling starts at B and the given A comes last. The start is a
    // computed sample and is compared with a tolerance; the last point is the given end itself and
    // must match exactly.
    const Points points = rope->ropePointsFromPointA({300, 100}, {100, 100}, 250, 10, &flipped);
    EXPECT_TRUE(flipped);
    ASSERT_FALSE(points.empty());
    EXPECT_NEAR(points.front().x, 100.0f, 0.01f);
    EXPECT_EQ(points.back(), eng::Vec2(300, 100));
}

struct NoSampleCase {
    const char* name;
    eng::Vec2 a, b;
    float segments;
};

class RopeWithoutSamples : public RopeCatenary, public ::testing::WithParamInterface<NoSampleCase> {};

// Nothing to walk: the polyline is B with A put in front (twice, as neither test matches).
TEST_P(RopeWithoutSamples, GivesTheEndsOnly)
{
    const Points points =
        rope->ropePointsFromPointA(GetParam().a, GetParam().b, 300, GetParam().segments, nullptr);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], GetParam().a);
    EXPECT_EQ(points[1], GetParam().a);
    EXPECT_EQ(points[2], GetParam().b);
}

// Ends with the same x leave no horizontal distance to step across, and a segment count of zero or
// less gives no steps.
const NoSampleCase kNoSampleCases[] = {
    {"VerticalEnds", {100, 0}, {100, 200}, 10},
    {"NoSegments", {10, 20}, {200, 20}, 0},
    {"NegativeSegments", {10, 20}, {200, 20}, -5},
};

INSTANTIATE_TEST_SUITE_P(Ropes, RopeWithoutSamples, ::testing::ValuesIn(kNoSampleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RopeCatenaryFunctions, SolveTheCurve)
{
    EXPECT_DOUBLE_EQ(LHRopeCatenary::asinh(0.0), 0.0);
    EXPECT_NEAR(LHRopeCatenary::asinh(1.0), 0.881373587, 1e-9);
    EXPECT_EQ(LHRopeCatenary::f(1.0, nullptr), 0.0);
    EXPECT_EQ(LHRopeCatenary::fcat(1.0, nullptr), 0.0);
    // Without data `f` is 0 everywhere, and the search returns the lower end of its interval.
    EXPECT_EQ(LHRopeCatenary::bisection(0.0, 1.0, 1e-6, LHRopeCatenary::f, nullptr), 0.0);
    // sinh(K) / K = 2 for a rope twice as long as its level span.
    const LHRopeCatenary::Input rope{0, 0, 1, 0, 2};
    // The interval must enclose the root: sinh(K) / K is about 1.002 at 0.1 and about 14.8 at 5,
    // so it passes 2 in between, near K = 2.18. It starts above 0 because the quotient is 0 / 0
    // there.
    const double k = LHRopeCatenary::bisection(0.1, 5.0, 1e-9, LHRopeCatenary::f, &rope);
    EXPECT_NEAR(std::sinh(k) / k, 2.0, 1e-6);
    const LHRopeCatenary::Curve curve{5, 1, 2};
    EXPECT_DOUBLE_EQ(LHRopeCatenary::fcat(5, &curve), 1.0);
}

TEST(RopeStrip, AThickSegmentHasItsLeftEdgeLeftOfItsDirection)
{
    // Each edge lies half the thickness from the line. The end's two points come before the
    // start's, and the right one before the left.
    EXPECT_EQ(LHRopeJointNode::thickLinePointsFrom({0, 0}, {10, 0}, 4),
              (Points{{10, -2}, {10, 2}, {0, -2}, {0, 2}}));
    // A segment without length has no direction, so all four corners fall on the point itself.
    EXPECT_EQ(LHRopeJointNode::thickLinePointsFrom({5, 5}, {5, 5}, 4),
              (Points{{5, 5}, {5, 5}, {5, 5}, {5, 5}}));
}

TEST(RopeStrip, PairsAreLeftThenRightSeenFromAnchorA)
{
    // Three points give two pairs, at x = 0 and x = 20: one pair fewer than there are points. The
    // flag swaps the two points within each pair, and a single point gives no pairs.
    const Points line{{0, 0}, {10, 0}, {20, 0}};
    EXPECT_EQ(LHRopeJointNode::shapePointsFromRopePoints(line, 2, false),
              (Points{{0, 1}, {0, -1}, {20, 1}, {20, -1}}));
    EXPECT_EQ(LHRopeJointNode::shapePointsFromRopePoints(line, 2, true),
              (Points{{0, -1}, {0, 1}, {20, -1}, {20, 1}}));
    EXPECT_TRUE(LHRopeJointNode::shapePointsFromRopePoints({{3, 3}}, 2, false).empty());
}

struct StripCase {
    const char* name;
    eng::Vec2 a, b;
    float firstV, lastV; // texture v at the start and at the end of the strip
};

class RopeStripTexture : public RopeCatenary, public ::testing::WithParamInterface<StripCase> {};

// Two triangles per pair after the first; v runs along the rope's length times its repetitions.
TEST_P(RopeStripTexture, RunsAlongTheRope)
{
    LHDrawNode* shape = LHDrawNode::create();
    rope->drawRopeShape(shape, GetParam().a, GetParam().b, 300, 10);
    bool flipped = false;
    // Samples the same curve again to learn how many points the drawn strip was built from.
    const Points points = rope->ropePointsFromPointA(GetParam().a, GetParam().b, 300, 10, &flipped);
    const std::size_t pairs = points.size() - 1;
    // Each pair after the first closes a quad of two triangles, so 12 points would give 11 pairs
    // and 60 vertices.
    ASSERT_EQ(shape->getVertexCount(), static_cast<int>(6 * (pairs - 1)));
    const std::vector<eng::Vec2>& uv = shape->getTexCoords();
    EXPECT_FLOAT_EQ(uv.front().x, 2.0f);
    EXPECT_FLOAT_EQ(uv.front().y, GetParam().firstV);
    // Fifth from the end is the second vertex of the last six, which lies at the far end of the
    // strip.
    EXPECT_NEAR(uv[uv.size() - 5].y, GetParam().lastV, 0.05f);
}

// With 3 repetitions v covers a range of 3 either way: from 0 up to 3, or, when the ends are
// flipped, from 1 down to 1 - 3 = -2.
const StripCase kStripCases[] = {
    {"LeftToRight", {10, 10}, {310, 10}, 0.0f, 3.0f},
    {"RightToLeftRunsFromOneDown", {310, 10}, {10, 10}, 1.0f, -2.0f},
};

INSTANTIATE_TEST_SUITE_P(Ropes, RopeStripTexture, ::testing::ValuesIn(kStripCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
