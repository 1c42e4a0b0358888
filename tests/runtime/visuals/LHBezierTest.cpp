/*
 * Checks how a path node turns its recorded main points into a line of samples, into drawn
 * segments and, with a chain body, into Box2D chain fixtures. Each test builds a record, loads it
 * as the node "path" inside a game world and reads the results off that node. The expected counts
 * rest on one rule: a curve between two neighbouring main points gives 25 samples, and closing the
 * path adds a curve from the last point back to the first. The later groups cover the spacing of
 * chain vertices and the limit on main points.
 */
#include "runtime/nodes/LHBezier.h"

#include "runtime/scene/LHScene.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tools/scenewriter/BezierRecord.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using eng::Vec2;
using sw::BezierPoint;
using sw::BezierRecord;
using sw::BodyRecord;
using sw::NodeRecord;

class LHBezierTest : public SceneTestFixture {
protected:
    // Finds the node by the name "path", which path() gives its record, so a record built in
    // another way must carry that name too. Null means that the scene did not load, or that the
    // node is missing or of another type.
    LHBezier* loadPath(const NodeRecord& record)
    {
        sw::SceneFile file;
        file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, ""});
        file.child(NodeRecord::gameWorld().child(record));
        scene_ = load(file);
        return scene_ ? dynamic_cast<LHBezier*>(scene_->getChildNodeWithName("path")) : nullptr;
    }
    // Returns the record still open for changes: callers go through node() to add a position, a
    // colour or a body before loading. An empty list is allowed and gives a path without main
    // points.
    static BezierRecord path(const std::vector<BezierPoint>& points, bool closed)
    {
        BezierRecord record("path");
        for (const BezierPoint& p : points)
            record.point(p);
        record.closed(closed);
        return record;
    }
    LHScene* scene_ = nullptr;
};

// Each entry is a position and two optional control points. The middle point has both, the first
// has one and the last has none, so the paths mix curves with and without controls.
const std::vector<BezierPoint> kThree{{{0, 0}, std::nullopt, {{20, 40}}},
                                      {{100, 0}, {{80, -40}}, {{120, 40}}},
                                      {{200, 0}, std::nullopt, std::nullopt}};

struct SamplingCase {
    const char* name;
    std::vector<BezierPoint> points;
    bool closed;
    std::size_t linePoints;
    std::size_t segments;
};

class LHBezierSampling : public LHBezierTest, public ::testing::WithParamInterface<SamplingCase> {};

TEST_P(LHBezierSampling, EveryCurveGivesTwentyFiveJoinedSamples)
{
    const SamplingCase& c = GetParam();
    LHBezier* bezier = loadPath(path(c.points, c.closed).node());
    ASSERT_NE(bezier, nullptr);
    EXPECT_EQ(bezier->linePoints().size(), c.linePoints);
    EXPECT_EQ(bezier->segments().size(), c.segments);
}

// Three open points make 2 curves, so 2 x 25 = 50 samples, joined by 49 segments. Closing adds a
// third curve: 75 samples and 74 segments. A single point makes no curve even when closed, and an
// empty path must load as well.
INSTANTIATE_TEST_SUITE_P(Records, LHBezierSampling,
                         ::testing::Values(SamplingCase{"ThreeOpen", kThree, false, 50, 49},
                                           SamplingCase{"ThreeClosed", kThree, true, 75, 74},
                                           SamplingCase{"TwoOpen", {kThree[0], kThree[1]}, false, 25, 24},
                                           SamplingCase{"OneOpen", {kThree[0]}, false, 0, 0},
                                           SamplingCase{"OneClosed", {kThree[0]}, true, 0, 0},
                                           SamplingCase{"None", {}, true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without controls a curve is the straight line, sampled at start + (end - start)(3t^2 - 2t^3).
TEST_F(LHBezierTest, AStraightCurveIsSampledUnevenlyAlongItsLine)
{
    LHBezier* bezier = loadPath(path({{{0, 0}}, {{24, 0}}}, false).node());
    ASSERT_NE(bezier, nullptr);
    const std::vector<Vec2> line = bezier->linePoints();
    ASSERT_EQ(line.size(), 25u);
    // 25 samples span 24 steps, so sample 6 lies at t = 6 / 24 = 0.25. There 3t^2 - 2t^3 = 0.1875
    // - 0.03125 = 0.15625, and 24 times that is 3.75, where even spacing would give 6. At t = 0.5
    // both agree on 12.
    EXPECT_NEAR(line[6].x, 3.75f, 1e-4);
    EXPECT_NEAR(line[12].x, 12.0f, 1e-4);
    EXPECT_NEAR(line[24].x, 24.0f, 1e-3);
    EXPECT_FLOAT_EQ(line[12].y, 0.0f);
}

TEST_F(LHBezierTest, MainPointsComeOutWithYUpAndTheStrokeTakesTheRecordsColour)
{
    // (10, 20) in the file, y down.
    LHBezier* bezier =
        loadPath(path({{{10, -20}}, {{50, -20}}}, false).node().color({1, 0, 0, 1}).alpha(51).size({99, 99}));
    ASSERT_NE(bezier, nullptr);
    EXPECT_EQ(bezier->linePoints().front(), Vec2(10, -20));
    // The record asks for 99 by 99, but a path takes no content size from it.
    EXPECT_EQ(bezier->getContentSize(), eng::Size());
    ASSERT_FALSE(bezier->segments().empty());
    const eng::DrawNode::Segment& s = bezier->segments().front();
    EXPECT_FLOAT_EQ(s.radius, 1.0f);
    EXPECT_FLOAT_EQ(s.color.r, 1.0f);
    // The record's alpha runs to 255, so 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(s.color.a, 0.2f);
    EXPECT_TRUE(LHBezier::isLHBezier(bezier));
    EXPECT_TRUE(bezier->isBezier());
}

TEST(LHPointOnCurveTest, IsTheCubicBezierPoint)
{
    // At t = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8. That gives x = 3/8 x 10 + 1/8 x 10 =
    // 5 and y = 3/8 x 10 + 3/8 x 10 = 7.5.
    const Vec2 p = LHPointOnCurve({0, 0}, {0, 10}, {10, 10}, {10, 0}, 0.5f);
    EXPECT_FLOAT_EQ(p.x, 5.0f);
    EXPECT_FLOAT_EQ(p.y, 7.5f);
}

struct ChainCase {
    const char* name;
    std::vector<BezierPoint> points;
    bool closed;
    int fixtures; // a two-sided chain is two chain fixtures
};

class LHBezierChain : public LHBezierTest, public ::testing::WithParamInterface<ChainCase> {};

// The samples repeat where curves join and crowd at the ends of a straight curve: only points
// far enough apart may reach Box2D, which aborts on too-close chain vertices.
TEST_P(LHBezierChain, TheSamplesMakeAnOpenChain)
{
    const ChainCase& c = GetParam();
    LHBezier* bezier = loadPath(
        path(c.points, c.closed).node().at({300, 500}).physics(BodyRecord::fixed(BodyRecord::Shape::Chain)));
    ASSERT_NE(bezier, nullptr);
    b2Body* body = bezier->getBox2dBody();
    // The body is required in every case, also when the path is too short for a chain and ends up
    // with no fixtures.
    ASSERT_NE(body, nullptr);
    int fixtures = 0;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        ++fixtures;
        EXPECT_EQ(f->GetShape()->GetType(), b2Shape::e_chain);
        const auto* chain = static_cast<const b2ChainShape*>(f->GetShape());
        // Compares squares to save the root. The bound is strict because Box2D asserts that
        // neighbouring vertices are more than b2_linearSlop apart. Vertices are in metres here,
        // not in points.
        for (int i = 1; i < chain->m_count; ++i)
            EXPECT_GT(b2DistanceSquared(chain->m_vertices[i - 1], chain->m_vertices[i]),
                      b2_linearSlop * b2_linearSlop);
    }
    EXPECT_EQ(fixtures, c.fixtures);
}

// A closed path still gives the two fixtures of one two-sided chain. TinyCurve is 0.05 points
// long, at 32 points per metre about 0.0016 m and so below Box2D's slop of 0.005 m: no two of its
// samples are far enough apart, and no chain is made.
INSTANTIATE_TEST_SUITE_P(Paths, LHBezierChain,
                         ::testing::Values(ChainCase{"ThreeRecords", kThree, false, 2},
                                           ChainCase{"ClosedPath", kThree, true, 2},
                                           ChainCase{"TinyCurve", {{{0, 0}}, {{0.05, 0}}}, false, 0},
                                           ChainCase{"OneRecord", {kThree[0]}, false, 0},
                                           ChainCase{"NoRecords", {}, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// `count` main points along a zigzag 10 points apart.
std::vector<BezierPoint> zigzag(int count)
{
    // The points run (0, 0), (10, 10), (20, 0) and so on, so neighbours never coincide and the
    // path does not collapse into a straight line.
    std::vector<BezierPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back({{10.0 * i, i % 2 ? 10.0 : 0.0}});
    return points;
}

struct LimitCase {
    const char* name;
    bool closed;
    // An open path has one curve fewer than it has points, a closed one has as many curves as
    // points: 159 and 160 for 160 points.
    std::size_t curves; // at the limit of main points
};

class LHBezierPointLimit : public LHBezierTest, public ::testing::WithParamInterface<LimitCase> {};

// A static path of 10,000 points made 240,000 chain vertices twice over: seconds and gigabytes.
TEST_P(LHBezierPointLimit, APathOfMorePointsEndsAtTheLimitWithOneLine)
{
    const std::size_t limit = 160;
    // 40 points too many, 200 in all. The path is cut to its first 160 and not rejected.
    LHBezier* bezier = loadPath(path(zigzag(static_cast<int>(limit) + 40), GetParam().closed)
                                    .node()
                                    .at({100, 500})
                                    .physics(BodyRecord::fixed(BodyRecord::Shape::Chain)));
    ASSERT_NE(bezier, nullptr);
    // The open path gives 159 x 25 = 3975 samples. The closed one gives 160 x 25 = 4000, because
    // its closing curve starts from the last point kept.
    EXPECT_EQ(bezier->linePoints().size(), 25 * GetParam().curves);
    EXPECT_EQ(log_.count("has " + std::to_string(limit + 40) + " points"), 1);
    // Counts warnings of any wording, so the shortened path must not set off a second, different
    // one.
    EXPECT_EQ(log_.count("WARNING"), 1);
    EXPECT_NE(bezier->getBox2dBody()->GetFixtureList(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Paths, LHBezierPointLimit,
                         ::testing::Values(LimitCase{"Open", false, 160 - 1},
                                           LimitCase{"ClosedBackToTheFirst", true, 160}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
