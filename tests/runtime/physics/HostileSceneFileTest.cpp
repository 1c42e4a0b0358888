/*
 * Loads scenes with shapes, densities and fixture counts that Box2D cannot handle, and checks that
 * the rest of the scene still runs. Most tests follow one path: build a scene, load it with
 * start(), count what was kept in the world, count the log lines, then tick a few frames to show
 * that stepping works. The first group skips single shapes, the second bounds density, and the
 * rest fill a body, the world, the contact list or a chain beyond its limit.
 */
#include "runtime/box2d/LHBox2dGeometry.h"
#include "tests/runtime/physics/PhysicsSceneTest.h"
#include "tests/support/CaseName.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/ShapeRecord.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Scene files that made Debian's Box2D abort, spin or run out of memory. Each now loads, skips
// what the world cannot simulate with one log line, and steps.
namespace {

using sw::BodyRecord;
using sw::FixtureRecord;
using sw::NodeRecord;
using Shape = BodyRecord::Shape;

// Counts all warnings of a run. Paired with a count of the expected phrase, it shows that nothing
// else was reported.
constexpr const char* kWarning = "WARNING";

// The fixed name matters: the shared tests look the body up as "subject".
NodeRecord subject(sw::Size size, const BodyRecord& body)
{
    return NodeRecord::node("subject").size(size).anchor(0.5, 0.5).at({384, 512}).physics(body);
}

// Box2D's hull walk through these never comes back to its start: it aborted on the ninth point.
const sw::Polygon kFarCorner = {{4, 8}, {25, 2}, {7, 12}, {-1e30, 1e30}, {3, 6}, {5, 24}};

// A scene with one shape that must be skipped, and the text that should report it. The scene is
// built by a function, so that happens when the test runs.
struct HostileCase {
    const char* label;
    std::function<sw::SceneFile()> file;
    const char* logged; // part of the one warning expected
};

using HostileScenes = PhysicsSceneTest;

class HostileSceneFiles : public PhysicsSceneTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileSceneFiles, loadWithOneWarningAndNoFixtureAndStep)
{
    const HostileCase& c = GetParam();
    start(c.file());
    ASSERT_NE(scene_, nullptr);

    EXPECT_EQ(log_.count(c.logged), 1) << c.label;
    EXPECT_EQ(log_.count(kWarning), 1) << c.label;
    ASSERT_NE(body("subject"), nullptr) << c.label;
    // Only the shape is dropped. The body itself must exist without fixtures, so that code holding
    // the node still finds one, and the ticks below must cope with it.
    EXPECT_TRUE(fixtures(body("subject")).empty()) << c.label;
    tick(3);
}

sw::SceneFile withSubject(const NodeRecord& node)
{
    sw::SceneFile file;
    file.aspect(sw::SceneFile::Aspect::Stretch).device({{768.0, 1024.0}, 1.0, ""}).gravity({0.0, -1.0}, 10.0);
    return file.child(NodeRecord::gameWorld().child(node));
}

const char* kBeyond = "reaches beyond";

INSTANTIATE_TEST_SUITE_P(
    Files, HostileSceneFiles,
    ::testing::Values(
        HostileCase{"polygon with a corner near 1e30",
                    [] {
                        return withSubject(
                            subject({32, 32}, BodyRecord::dynamic(Shape::Polygons).polygons({kFarCorner})));
                    },
                    kBeyond},
        HostileCase{"traced polygon with a corner near 1e30",
                    [] {
                        // Traced shapes are stored once in the file under an id, and the body
                        // names that id. The corner must be caught on this path as well as for
                        // polygons written in the body itself.
                        return withSubject(
                                   subject({32, 32}, BodyRecord::dynamic(Shape::Traced).fixtureUuid("far")))
                            .tracedFixtures("far", {kFarCorner});
                    },
                    kBeyond},
        HostileCase{"box of node size 5 x 2e29",
                    [] {
                        // One oversized side is enough to refuse the box, even though the other is
                        // 5 points.
                        return withSubject(subject({5, 2e29}, BodyRecord::dynamic(Shape::Rectangle)));
                    },
                    kBeyond},
        HostileCase{"circle of node size 2e29 x 5",
                    [] {
                        // The small height does not rescue the circle; its width alone puts it out
                        // of reach.
                        return withSubject(subject({2e29, 5}, BodyRecord::dynamic(Shape::Circle)));
                    },
                    kBeyond},
        HostileCase{"box of node scale 7e28",
                    [] {
                        // The size is ordinary here and the scale is not: 32 * 7e28 = 2.24e30
                        // points. The limit therefore has to apply to the scaled shape.
                        return withSubject(
                            subject({32, 32}, BodyRecord::dynamic(Shape::Rectangle)).scale(7e28, 7e28));
                    },
                    kBeyond},
        HostileCase{"polygon of node scale 7e28",
                    [] {
                        // Scaled in y only, which takes the corner at (0, 16) to 1.12e30 points
                        // while the x values stay small.
                        return withSubject(subject({32, 32}, BodyRecord::dynamic(Shape::Polygons)
                                                                 .polygons({{{0, 0}, {16, 0}, {0, 16}}}))
                                               .scale(1, 7e28));
                    },
                    kBeyond},
        // 9600 points from the body origin, two points wide: its inertia about its own centre is
        // lost to rounding when Box2D moves it from the origin to the centre.
        HostileCase{
            "small polygon far from its body",
            [] {
                // In numbers: the squared distance is about 9.2e7, while the triangle's own
                // inertia per unit of mass is (4 + 4) / 18 = 0.44. The ratio is near 2e8, and a
                // float resolves only about one part in 1.7e7.
                return withSubject(subject(
                    {32, 32},
                    BodyRecord::dynamic(Shape::Polygons).polygons({{{9600, 0}, {9602, 0}, {9600, 2}}})));
            },
            "too small for its distance"}),
    namedBy(&HostileCase::label));

// A bullet that falls past such a corner used to make time of impact spin on NaN arithmetic.
TEST_F(HostileScenes, bulletBodiesBesideASkippedFarCornerStepNormally)
{
    sw::SceneFile file = tinyWorld();
    NodeRecord layer = NodeRecord::gameWorld();
    // Static, with the corner far below the bullets, so the triangle would lie in their path if it
    // were kept.
    layer.child(NodeRecord::node("far")
                    .size({32, 32})
                    .at({384, 200})
                    .physics(BodyRecord::fixed(Shape::Polygons).polygons({{{0, 0}, {32, 0}, {16, -1e30}}})));
    for (int i = 0; i < 8; ++i) {
        // Bullets take part in Box2D's time-of-impact pass even against other moving bodies, which
        // is the pass this test needs to run.
        layer.child(NodeRecord::node("bullet" + std::to_string(i))
                        .size({8, 8})
                        .at({300.0 + 20.0 * i, 400})
                        .physics(BodyRecord::dynamic(Shape::Circle).bullet(true)));
    }
    start(file.child(layer));

    tick(3);

    EXPECT_EQ(log_.count(kBeyond), 1);
    for (int i = 0; i < 8; ++i) {
        b2Body* bullet = body("bullet" + std::to_string(i));
        ASSERT_NE(bullet, nullptr);
        EXPECT_TRUE(bullet->GetPosition().IsValid());
        // A downward speed proves that the bullets were really simulated; a world that had stopped
        // stepping would also leave valid positions.
        EXPECT_LT(bullet->GetLinearVelocity().y, 0.0f) << "falls";
    }
}

// A density as written in the file and the value the fixture must end up with. It is a plist
// string so that "inf" can be written too.
struct DensityCase {
    const char* label;
    sw::PlistValue density;
    float held; // kg/m^2
};

class HugeDensities : public PhysicsSceneTest, public ::testing::WithParamInterface<DensityCase> {};

// A tiny density gives a mass whose inverse no impulse of a file may multiply without overflow.
TEST_P(HugeDensities, areClampedSoThatMassAndInertiaStayFiniteAndPositive)
{
    const DensityCase& c = GetParam();
    BodyRecord ball = BodyRecord::dynamic(Shape::Circle);
    ball.set("genericFixture", FixtureRecord::named("ball").value().set("density", c.density));
    start(withSubject(subject({48, 48}, ball)));

    b2Body* b = body("subject");
    ASSERT_NE(b, nullptr);
    // Unlike the skipped shapes above, a bad density keeps its fixture; only the number is
    // changed.
    ASSERT_EQ(fixtures(b).size(), 1u) << c.label;
    EXPECT_EQ(fixtures(b)[0]->GetDensity(), c.held) << c.label;
    EXPECT_TRUE(std::isfinite(b->GetMass()) && b->GetMass() > 0.0f) << c.label;
    EXPECT_TRUE(std::isfinite(b->GetInertia()) && b->GetInertia() > 0.0f) << c.label;
    EXPECT_EQ(log_.count("density"), 1) << c.label;
    tick(3);
    EXPECT_TRUE(b->GetPosition().IsValid()) << c.label;
}

// Both ends of the range are covered: 1e39 and inf come down to 1e6, and 1e-30 is raised to 1e-3
// and not to zero, which would leave a dynamic body without mass of its own.
INSTANTIATE_TEST_SUITE_P(Values, HugeDensities,
                         ::testing::Values(DensityCase{"1e39", sw::PlistValue::string("1e39"), 1.0e6f},
                                           DensityCase{"inf", sw::PlistValue::string("inf"), 1.0e6f},
                                           DensityCase{"1e-30", sw::PlistValue::string("1e-30"), 1.0e-3f}),
                         namedBy(&DensityCase::label));

// `count` triangles, 4 points wide, on a grid 8 points apart: none overlaps another.
std::vector<sw::Polygon> separateTriangles(int count)
{
    std::vector<sw::Polygon> list;
    for (int i = 0; i < count; ++i) {
        // Rows of 32: triangle 33 lands at column 1, row 1, so at (8, 8). Legs of 4 on a spacing
        // of 8 leave a gap of 4 points.
        const double x = 8.0 * (i % 32);
        const double y = 8.0 * (i / 32);
        list.push_back({{x, y}, {x + 4, y}, {x, y + 4}});
    }
    return list;
}

// The nodes made here share the id "many", so the scene must supply tracedFixtures("many", ...)
// for them to get any shape.
NodeRecord tracedNode(const std::string& name, sw::Point at)
{
    return NodeRecord::node(name).size({32, 32}).at(at).physics(
        BodyRecord::fixed(Shape::Traced).fixtureUuid("many"));
}

TEST_F(HostileScenes, aBodyTakesAtMostTheFixtureLimitAndSaysSoOnce)
{
    // The file offers 42 triangles, so 10 are left out and reported in a single line.
    const int limit = 32;
    start(tinyWorld()
              .child(NodeRecord::gameWorld().child(tracedNode("subject", {100, 100})))
              .tracedFixtures("many", separateTriangles(limit + 10)));

    EXPECT_EQ(static_cast<int>(fixtures(body("subject")).size()), limit);
    EXPECT_EQ(log_.count("the most allowed"), 1);
    EXPECT_EQ(log_.count(kWarning), 1);
    tick(3);
}

// One traced entry named by many nodes made Box2D's pair buffer wrap.
TEST_F(HostileScenes, aSceneTakesAtMostTheWorldFixtureLimitAndSaysSoOnce)
{
    const int perNode = 32;
    // 32 nodes of 32 fixtures fill the world's 1024 exactly. The two extra nodes bring the request
    // to 1088, so both find the world full, and still only one line is expected.
    const int nodes = 1024 / perNode + 2;
    NodeRecord layer = NodeRecord::gameWorld();
    for (int i = 0; i < nodes; ++i)
        layer.child(tracedNode("n" + std::to_string(i), {100, 100.0 + 10.0 * i}));
    start(tinyWorld().child(layer).tracedFixtures("many", separateTriangles(perNode)));

    int total = 0;
    // Without a world the loop is skipped and the total of 0 fails the check below, instead of the
    // test crashing here.
    for (b2Body* b = world() ? world()->GetBodyList() : nullptr; b; b = b->GetNext())
        total += static_cast<int>(fixtures(b).size());
    EXPECT_EQ(total, 1024);
    EXPECT_EQ(log_.count("the physics world holds"), 1);
    EXPECT_EQ(log_.count(kWarning), 1);
    tick(3);
}

// Overlapping fixtures of bullets made the first step's time-of-impact pass run for minutes.
TEST_F(HostileScenes, ThirtyThreeBulletsNamingOneEntryOfOverlappingPolygonsStep)
{
    // 200 identical squares, so each body meets its own limit of 32 first. 33 bodies would then
    // hold 1056, which is why the total below is the world's 1024.
    const std::vector<sw::Polygon> overlapping(200, sw::Polygon{{0, 0}, {16, 0}, {16, 16}, {0, 16}});
    NodeRecord layer = NodeRecord::gameWorld();
    for (int i = 0; i < 33; ++i) {
        // The offsets give six different spots at most 2 points apart, so the 16-point squares of
        // all the bodies overlap.
        layer.child(NodeRecord::node("n" + std::to_string(i))
                        .size({32, 32})
                        .at({384.0 + i % 3, 512.0 + i % 2})
                        .physics(BodyRecord::dynamic(Shape::Traced).fixtureUuid("many").bullet(true)));
    }
    start(tinyWorld().child(layer).tracedFixtures("many", overlapping));

    tick(2);

    int total = 0;
    for (b2Body* b = world()->GetBodyList(); b; b = b->GetNext()) {
        EXPECT_LE(static_cast<int>(fixtures(b).size()), 32);
        EXPECT_TRUE(b->GetPosition().IsValid());
        total += static_cast<int>(fixtures(b).size());
    }
    EXPECT_EQ(total, 1024);
}

// Fixtures overlapping by the hundred: each pair whose boxes overlap is a contact.
struct ContactCase {
    const char* label;
    int bodies;
    // Categories this box may collide with; 0 means none.
    int mask;
    int contacts;  // after the first step
    bool saidFull; // the one line of a full world
};

class OverlappingBoxes : public PhysicsSceneTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(OverlappingBoxes, makeContactsUpToTheWorldLimit)
{
    const ContactCase& c = GetParam();
    FixtureRecord f;
    f.name = "box";
    f.density = 1.0;
    f.mask = c.mask;
    NodeRecord layer = NodeRecord::gameWorld();
    for (int i = 0; i < c.bodies; ++i) {
        // All boxes share one spot, so each pair overlaps and n boxes make n * (n - 1) / 2
        // contacts: 45 for ten, 4950 for a hundred.
        layer.child(NodeRecord::node("box" + std::to_string(i))
                        .size({16, 16})
                        .at({384, 512})
                        .physics(BodyRecord::dynamic(Shape::Rectangle).fixture(f)));
    }
    start(tinyWorld().child(layer));

    tick(1);

    ASSERT_NE(world(), nullptr);
    EXPECT_EQ(world()->GetContactCount(), c.contacts) << c.label;
    EXPECT_EQ(log_.count("contacts, the most allowed"), c.saidFull ? 1 : 0) << c.label;
    tick(2);
    // Only an upper bound from here on, because overlapping boxes push each other apart and pairs
    // may end.
    EXPECT_LE(world()->GetContactCount(), 1024) << c.label;
    // Counted again after three frames in total: a world that stays full must not repeat its line
    // at each step.
    EXPECT_EQ(log_.count(kWarning), c.saidFull ? 1 : 0) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Boxes, OverlappingBoxes,
                         ::testing::Values(ContactCase{"ten", 10, 0xFFFF, 45, false},
                                           // 4950 pairs: the world stops at 1024 contacts.
                                           ContactCase{"a hundred", 100, 0xFFFF, 1024, true},
                                           // Box2D's own filtering still decides first.
                                           ContactCase{"a hundred colliding with nothing", 100, 0, 0, false}),
                         namedBy(&ContactCase::label));

// `count` points on a circle of 300 points, each farther than the linear slop from the next.
sw::Polygon circleOf(int count)
{
    sw::Polygon points;
    for (int i = 0; i < count; ++i) {
        // For the 4596 points used below the spacing is 2 * pi * 300 / 4596 = 0.41 points, or
        // 0.0128 m at 32 points per metre. Box2D's linear slop is 0.005 m, and chain vertices
        // closer than that are not accepted.
        const double a = 6.283185307179586 * i / count;
        points.push_back({300.0 * std::cos(a), 300.0 * std::sin(a)});
    }
    return points;
}

TEST_F(HostileScenes, AChainTakesAtMostTheVertexLimitAndSaysSoOnce)
{
    sw::ShapeRecord outline("subject");
    // 500 points more than a chain may take, so the tail of the outline is cut off.
    outline.outline(circleOf(4096 + 500));
    start(tinyWorld().child(NodeRecord::gameWorld().child(
        outline.node().at({384, 512}).physics(BodyRecord::fixed(Shape::Chain)))));

    const std::vector<b2Fixture*> chains = fixtures(body("subject"));
    // A Box2D chain collides from one side only, so the outline becomes two fixtures. Both must be
    // cut to the same 4096 vertices, and the cut is still reported once.
    ASSERT_EQ(chains.size(), 2u) << "two-sided";
    for (b2Fixture* f : chains)
        EXPECT_EQ(static_cast<const b2ChainShape*>(f->GetShape())->m_count, 4096);
    EXPECT_EQ(log_.count("vertices; the rest are left out"), 1);
    EXPECT_EQ(log_.count(kWarning), 1);
    tick(3);
}

} // namespace
