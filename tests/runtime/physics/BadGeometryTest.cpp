/*
 * Feeds degenerate sizes, points and fixture counts to the code that stands between scene data and
 * Box2D. One group goes through the LHBodyShape creators and checks the fixtures on a body and the
 * captured log; the others call LHBox2dGeometry directly for its chain filter, its polygon check
 * and its fixture limit. The creators take box and circle sizes in metres but triangle and chain
 * points at 32 to the metre, whereas LHBox2dGeometry takes metres throughout.
 */
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "runtime/box2d/LHBox2dGeometry.h"
#include "runtime/box2d/LHBox2dWorld.h"
#include "runtime/physics/LHBodyShape.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

// Debian's Box2D keeps its assertions on: geometry it would abort on must never reach it. Each
// case here used to abort the process; now it makes no fixture and says so on the engine log.
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class Box2dAbortOnBadGeometry : public ::testing::Test {
protected:
    void SetUp() override
    {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        body_ = world_.CreateBody(&definition);
    }
    // Runs before the members are destroyed, so objects waiting in the pool are released while
    // world_ and its body still exist.
    void TearDown() override { eng::AutoreleasePool::current().drain(); }

    int fixtureCount() const
    {
        int n = 0;
        for (const b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
            ++n;
        return n;
    }

    LHBox2dWorld world_{b2Vec2(0.0f, -10.0f), nullptr};
    b2Body* body_ = nullptr;
    eng::LogCapture log_;
};

// The density must not be zero: the mass check in BadShapes needs fixtures that weigh something.
const eng::ValueMap kDense = {
    {"name", eng::Value("s")}, {"density", eng::Value(1.0f)}, {"mask", eng::Value(0xFFFF)}};

// The label is only printed on failure. The suite names its cases by index, because test names may
// not contain the spaces that these labels have.
struct BadShapeCase {
    const char* label;
    std::function<void(b2Body*)> create;
    int fixtures;
    const char* logged; // a part of the expected log line, or null for none
};

class BadShapes : public Box2dAbortOnBadGeometry, public ::testing::WithParamInterface<BadShapeCase> {};

TEST_P(BadShapes, makeNoFixtureOfZeroSizeAndAbsoluteSizesOtherwise)
{
    const BadShapeCase& c = GetParam();
    c.create(body_);

    EXPECT_EQ(fixtureCount(), c.fixtures) << c.label;
    if (c.logged) {
        EXPECT_TRUE(log_.contains(c.logged)) << c.label;
    } else {
        // A case without an expected line must leave the log empty, so a valid mirrored size may
        // not cause even a warning.
        EXPECT_EQ(log_.entries().size(), 0u) << c.label;
    }
    // A dynamic body with dense fixtures must get a positive mass, never a negative one.
    if (c.fixtures > 0) {
        // Box2D derives mass from the signed area, so a mirrored size passed on with its sign
        // could turn the corners clockwise and the mass negative.
        EXPECT_GT(body_->GetMass(), 0.0f) << c.label;
    }
}

// Takes the full width and height in metres; a negative one stands for a mirrored node.
void box(b2Body* b, float w, float h)
{
    LHBodyShape::createRectangleWithDictionary(kDense, b, nullptr, nullptr, eng::Size(w, h));
}

void circle(b2Body* b, float w)
{
    LHBodyShape::createCircleWithDictionary(kDense, b, nullptr, nullptr, eng::Size(w, w));
}

// Each three points in a row form one triangle. With a scale of 1, a coordinate of 32 becomes 1 m.
void triangles(b2Body* b, std::vector<eng::Vec2> points)
{
    LHBodyShape::createWithDictionaryAndTriangles(kDense, points, b, nullptr, nullptr, 1, 1);
}

void chain(b2Body* b, std::vector<eng::Vec2> points, bool closed)
{
    LHBodyShape::createChainWithDictionaryAndPoints(kDense, points, closed, b, nullptr, nullptr, 1, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BadShapes,
    ::testing::Values(BadShapeCase{"zero box", [](b2Body* b) { box(b, 0, 0); }, 0, "box"},
                      BadShapeCase{"box of zero height", [](b2Body* b) { box(b, 2, 0); }, 0, "box"},
                      BadShapeCase{"mirrored box", [](b2Body* b) { box(b, -2, 1); }, 1, nullptr},
                      BadShapeCase{"box of NaN size", [](b2Body* b) { box(b, kNaN, 1); }, 0, "box"},
                      BadShapeCase{"zero circle", [](b2Body* b) { circle(b, 0); }, 0, "circle"},
                      BadShapeCase{"mirrored circle", [](b2Body* b) { circle(b, -2); }, 1, nullptr},
                      BadShapeCase{"collinear triangle",
                                   [](b2Body* b) {
                                       // All three points lie on y = 0, so the triangle has no
                                       // area although its corners are a metre apart.
                                       triangles(b, {{0, 0}, {32, 0}, {64, 0}});
                                   },
                                   0, "degenerate"},
                      BadShapeCase{"triangle with a doubled corner",
                                   [](b2Body* b) {
                                       triangles(b, {{0, 0}, {0, 0}, {32, 32}});
                                   },
                                   0, "degenerate"},
                      BadShapeCase{"good triangle beside a bad one",
                                   [](b2Body* b) {
                                       // The first triple is a right triangle with legs of 1 m,
                                       // the second a single point three times over. The bad one
                                       // is logged and skipped without losing the good one.
                                       triangles(b, {{0, 0}, {32, 0}, {0, 32}, {5, 5}, {5, 5}, {5, 5}});
                                   },
                                   1, "degenerate"},
                      BadShapeCase{"chain of one point",
                                   [](b2Body* b) {
                                       chain(b, {{10, 10}}, false);
                                   },
                                   0, "chain"},
                      BadShapeCase{"chain whose points all coincide",
                                   [](b2Body* b) {
                                       // 0.1 points are about 0.003 m, below Box2D's linear slop
                                       // of 0.005 m, so only the first point survives and closing
                                       // the chain cannot make an edge from it.
                                       chain(b, {{10, 10}, {10.1f, 10}, {10, 10.1f}}, true);
                                   },
                                   0, "chain"},
                      BadShapeCase{"empty chain", [](b2Body* b) { chain(b, {}, true); }, 0, "chain"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

struct ChainCase {
    const char* label;
    std::vector<b2Vec2> points; // metres
    bool closed;
    // The points expected back, including the repeated first point where the list has to be
    // closed.
    std::vector<b2Vec2> kept;
};

class ChainVertices : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainVertices, closerThanTheLinearSlopToTheLastPointKeptAreDropped)
{
    const ChainCase& c = GetParam();
    const std::vector<b2Vec2> kept = LHBox2dGeometry::chainPoints(c.points, c.closed);

    ASSERT_EQ(kept.size(), c.kept.size()) << c.label;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // Exact equality is right here: points are kept or dropped, never moved.
        EXPECT_EQ(kept[i].x, c.kept[i].x) << c.label << " point " << i;
        EXPECT_EQ(kept[i].y, c.kept[i].y) << c.label << " point " << i;
    }
}

// In the dense run 0.003 is dropped, 0.006 is kept, 0.009 is dropped for lying 0.003 m from 0.006,
// and 0.012 is kept. Comparing with the previous input point instead would drop the whole run
// after its start. In the last closed case (0.003, 0) is far from (1, 1) and stays, but the first
// point is not added after it, as that edge would be too short.
INSTANTIATE_TEST_SUITE_P(
    Lists, ChainVertices,
    ::testing::Values(
        ChainCase{"open, far apart", {{0, 0}, {1, 0}, {2, 0}}, false, {{0, 0}, {1, 0}, {2, 0}}},
        ChainCase{"a point 0.004 m from the one before goes",
                  {{0, 0}, {0.004f, 0}, {1, 0}},
                  false,
                  {{0, 0}, {1, 0}}},
        // Far from the dropped point but 0.002 m from the kept one: Box2D would abort on it.
        ChainCase{"compared with the last point kept",
                  {{0, 0}, {0.004f, 0}, {-0.002f, 0}, {1, 0}},
                  false,
                  {{0, 0}, {1, 0}}},
        ChainCase{"a dense run keeps points a slop apart",
                  {{0, 0}, {0.003f, 0}, {0.006f, 0}, {0.009f, 0}, {0.012f, 0}},
                  false,
                  {{0, 0}, {0.006f, 0}, {0.012f, 0}}},
        ChainCase{"closed, far from the first: closed again",
                  {{0, 0}, {1, 0}, {1, 1}},
                  true,
                  {{0, 0}, {1, 0}, {1, 1}, {0, 0}}},
        ChainCase{"closed, ending on the first: no extra point",
                  {{0, 0}, {1, 0}, {1, 1}, {0, 0}},
                  true,
                  {{0, 0}, {1, 0}, {1, 1}, {0, 0}}},
        ChainCase{"closed, last kept point within the slop of the first",
                  {{0, 0}, {1, 0}, {1, 1}, {0.003f, 0}},
                  true,
                  {{0, 0}, {1, 0}, {1, 1}, {0.003f, 0}}},
        ChainCase{"non-finite points are left out", {{0, 0}, {kNaN, 0}, {1, 0}}, false, {{0, 0}, {1, 0}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

struct AcceptCase {
    const char* label;
    std::vector<b2Vec2> points;
    bool accepted;
};

class PolygonsBox2dTakes : public ::testing::TestWithParam<AcceptCase> {};

// The check is about what Box2D can build, not about the order of the points: Box2D computes a
// hull itself, so a clockwise triangle passes here, while LHBodyShape::LHValidateCentroid turns
// clockwise lists down.
TEST_P(PolygonsBox2dTakes, areThoseWithAHullOfThreePointsAndAPositiveArea)
{
    const AcceptCase& c = GetParam();
    EXPECT_EQ(LHBox2dGeometry::isPolygonAcceptable(c.points.data(), static_cast<int>(c.points.size())),
              c.accepted)
        << c.label;
}

// In the welded case the last two points are about 0.0014 m apart and merge, which leaves two. The
// sliver has three distinct points, but its area of 0.5 * 1 * 1e-7 = 5e-8 is below the float
// epsilon of about 1.2e-7 that Box2D demands. Nine points exceed Box2D's limit of eight per
// polygon.
INSTANTIATE_TEST_SUITE_P(
    Lists, PolygonsBox2dTakes,
    ::testing::Values(
        AcceptCase{"triangle", {{0, 0}, {1, 0}, {0, 1}}, true},
        AcceptCase{"clockwise triangle", {{0, 0}, {0, 1}, {1, 0}}, true},
        AcceptCase{"collinear", {{0, 0}, {1, 0}, {2, 0}}, false},
        AcceptCase{"welded to two points", {{0, 0}, {1, 0}, {1.001f, 0.001f}}, false},
        AcceptCase{"sliver", {{0, 0}, {1, 0}, {0.5f, 1e-7f}}, false},
        AcceptCase{"NaN", {{0, 0}, {1, 0}, {kNaN, 1}}, false},
        AcceptCase{"infinite", {{0, 0}, {1, 0}, {0, std::numeric_limits<float>::infinity()}}, false},
        AcceptCase{
            "nine points", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {3, 1}, {2, 1}, {0, 1}}, false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Box2dAbortOnBadGeometry, aChainClosedOnAPointNearItsStartIsStillMade)
{
    // Closing would add the first point 0.003 m after the last one, which Box2D refuses.
    chain(body_, {{0, 0}, {32, 0}, {32, 32}, {0.1f, 0}}, true);

    // Box2D's chains collide from one side only, so the reversed copy covers the other side.
    EXPECT_EQ(fixtureCount(), 2) << "a chain and its reversed twin";
}

// The world counts its fixtures again once its running count reaches the limit, so fixtures freed
// with their bodies make room again, and only that room.
TEST_F(Box2dAbortOnBadGeometry, aFullWorldTakesFixturesAgainOnceBodiesWent)
{
    using Outcome = LHBox2dGeometry::FixtureOutcome;
    b2PolygonShape square;
    square.SetAsBox(0.5f, 0.5f);
    b2FixtureDef definition;
    // One definition serves for every fixture, since Box2D clones the shape when it makes one;
    // square only has to outlive the calls.
    definition.shape = &square;
    definition.density = 1.0f;
    b2BodyDef dynamic;
    dynamic.type = b2_dynamicBody;
    std::vector<b2Body*> bodies;
    // One fixture per body, so that destroying a body later frees exactly one place. body_ holds
    // none yet, which makes these 1024 the whole count.
    for (int i = 0; i < 1024; ++i) {
        bodies.push_back(world_.CreateBody(&dynamic));
        ASSERT_EQ(LHBox2dGeometry::createFixture(bodies.back(), definition), Outcome::Made) << i;
    }
    EXPECT_EQ(LHBox2dGeometry::createFixture(body_, definition), Outcome::WorldFull);

    // Three places become free, so the next three attempts succeed and the fourth is refused. The
    // destroyed bodies' pointers stay in the vector and must not be used again.
    for (int i = 0; i < 3; ++i)
        world_.DestroyBody(bodies[i]);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(LHBox2dGeometry::createFixture(body_, definition), Outcome::Made) << i;
    EXPECT_EQ(LHBox2dGeometry::createFixture(body_, definition), Outcome::WorldFull);
}

} // namespace
