/*
 * Runs scenes with a water and, where needed, bodies in it, then checks the surface, the waves and
 * the motion of the bodies. A test describes the water in a record, starts the scene and advances
 * it with ticks. A tick steps the waves, rebuilds the triangles and lets the water act on bodies,
 * so results are read after a tick and exact numbers depend on how many have passed. Turbulence is
 * one lasting wave, while a splash is a pair of waves that expires. Later suites feed zero, huge
 * and non-finite values.
 */
#include "runtime/water/LHWater.h"

#include "engine/director/Director.h"
#include "runtime/nodes/LHDrawNode.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/physics/LHPhysicsProtocol.h"
#include "runtime/scene/LHScene.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tests/support/CaseName.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"
#include "tools/scenewriter/WaterRecord.h"

#include <box2d/box2d.h>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using sw::BodyRecord;
using sw::NodeRecord;
using sw::WaterRecord;

// Forces act for the first physics sub-step of a frame: Box2D clears them after each step.
constexpr float kFrame = 1.0f / 120.0f;
// 200 x 200 points at the design centre: its rectangle runs from y 412 to 612, and its surface
// line, the bottom edge, lies at y 412 (12.875 m).
constexpr sw::Point kWaterAt{384, 512};

// Density only: without turbulence or splash the surface is flat and no waves exist until a test
// adds them.
WaterRecord stillWater()
{
    WaterRecord water("water", {200, 200}, 10);
    water.density(1);
    return water;
}

// A 32-point box: 1 m^2 and 1 kg, with no gravity of its own.
NodeRecord ball(const std::string& name, sw::Point at, bool sensor = false)
{
    BodyRecord body(BodyRecord::Type::Dynamic, BodyRecord::Shape::Rectangle);
    sw::FixtureRecord fixture;
    fixture.sensor = sensor;
    // With gravity scaled to 0, vertical speed comes from the water alone and can be compared with
    // a computed value.
    return NodeRecord::node(name).at(at).size({32, 32}).physics(body.gravityScale(0).fixture(fixture));
}

// The helpers look nodes up by name in the current scene, so start must have succeeded first, and
// the water record must be called "water".
class LHWaterTest : public SceneTestFixture {
protected:
    // Water and bodies become children of the same game world, with the water added first. The
    // result is null on failure, so tests assert on it.
    LHScene* start(NodeRecord water, const std::vector<NodeRecord>& others = {})
    {
        sw::SceneFile file;
        file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, ""});
        NodeRecord world = NodeRecord::gameWorld().child(water);
        for (const NodeRecord& other : others)
            world.child(other);
        file.child(world);
        scene_ = loadAndRun(file);
        return scene_;
    }
    LHWater* water() const { return dynamic_cast<LHWater*>(scene_->getChildNodeWithName("water")); }
    // Looks the body up afresh on each call, so no pointer outlives a node that a test removes.
    b2Body* body(const std::string& name) const
    {
        return LHPhysicsProtocol::LHGetBox2dBody(scene_->getChildNodeWithName(name));
    }
    std::size_t waveCount() const { return water()->getWaves().size(); }

    LHScene* scene_ = nullptr;
};

// No body is in the scene, so the splash settings make no waves and the single wave is the
// turbulence. The content size stays zero: the water keeps its width and height apart from it.
// Alpha 102 gives 102 / 255 = 0.4 in the colour and 102 as opacity.
TEST_F(LHWaterTest, TheRecordBuildsAWaterWithItsKeys)
{
    WaterRecord record("water", {300, 120}, 30);
    record.density(2.5).turbulence(40, 6, 0.2, 1.5).splash(10, 50, 20);
    ASSERT_NE(start(record.node().color({0, 0.5, 1, 1}).alpha(102).at(kWaterAt)), nullptr);
    LHWater* w = water();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isWater());
    EXPECT_EQ(w->getWidth(), 300);
    EXPECT_EQ(w->getHeight(), 120);
    EXPECT_EQ(w->getNumLines(), 30);
    EXPECT_EQ(w->getWaterDensity(), 2.5f);
    EXPECT_TRUE(w->hasTurbulence());
    EXPECT_TRUE(w->hasSplash());
    EXPECT_EQ(w->getSplashT(), 20);
    EXPECT_EQ(w->getContentSize(), eng::Size());
    EXPECT_EQ(w->getPosition(), eng::Vec2(kWaterAt.x, kWaterAt.y));
    EXPECT_NEAR(w->getWaterColor().g, 0.5f, 0.01f);
    EXPECT_NEAR(w->getWaterColor().a, 0.4f, 1e-6);
    EXPECT_EQ(w->getDrawNode()->getOpacity(), 102);
    ASSERT_EQ(w->getWaves().size(), 1u);
    EXPECT_EQ(w->getWaves()[0]->waveLength, 40);
    EXPECT_EQ(w->getWaves()[0]->startAmplitude, 6);
}

// The line count is a float because a record may hold a fraction or a negative number.
struct TriangleCase {
    const char* name;
    float numLines;
    int vertices;
};

class LHWaterTriangles : public LHWaterTest, public ::testing::WithParamInterface<TriangleCase> {};

// Two triangles per surface segment and one closing triangle; a single sample leaves five
// points, of which one whole triangle is drawn.
TEST_P(LHWaterTriangles, TheSurfaceBecomesTwoTrianglesPerSegment)
{
    WaterRecord record("water", {100, 50}, GetParam().numLines);
    ASSERT_NE(start(record.node().at(kWaterAt)), nullptr);
    tick();
    EXPECT_EQ(water()->getDrawNode()->getVertexCount(), GetParam().vertices);
}

// Ten lines give 10 x 6 + 3 = 63 vertices and one line gives 6 + 3 = 9. Half a line still leaves
// one triangle, while zero and negative counts draw nothing.
INSTANTIATE_TEST_SUITE_P(Lines, LHWaterTriangles,
                         ::testing::Values(TriangleCase{"TenLines", 10, 63}, TriangleCase{"OneLine", 1, 9},
                                           TriangleCase{"HalfALine", 0.5f, 3}, TriangleCase{"NoLines", 0, 0},
                                           TriangleCase{"NegativeLines", -3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Drawn y up: the surface at +height/2 - value, the bottom at -height/2.
TEST_F(LHWaterTest, StillWaterHasAFlatSurfaceAtItsTopEdgeAndAClosingTriangleWithoutArea)
{
    // 100 points over 10 lines puts a sample every 10 points, with x from -50 to 50 and y from -25
    // to 25.
    ASSERT_NE(start(WaterRecord("water", {100, 50}, 10).node().at(kWaterAt)), nullptr);
    tick();
    const std::vector<eng::Vec2>& p = water()->getDrawNode()->getPositions();
    ASSERT_EQ(p.size(), 63u);
    EXPECT_EQ(p[0], eng::Vec2(-50, -25));
    EXPECT_EQ(p[1], eng::Vec2(-50, 25));
    for (int k = 1; k <= 10; ++k) {
        // Each segment's second triangle starts at its surface sample.
        const std::size_t i = k == 1 ? 2 : 6 + (k - 2) * 6 + 2;
        EXPECT_EQ(p[i], eng::Vec2(k * 10.0f - 50, 25)) << k;
    }
    // The first and last corners are the same point, which is why the closing triangle has no
    // area.
    EXPECT_EQ(p[60], eng::Vec2(50, -25));
    EXPECT_EQ(p[61], eng::Vec2(50, 25));
    EXPECT_EQ(p[62], eng::Vec2(50, -25));
}

// The height at x is amplitude x sin((x + phase) / length). With length 10, amplitude 4 and phase
// 0.3, the sample at x 10 has 4 x sin(1.03), about 3.43, and is drawn at y 21.57.
TEST_F(LHWaterTest, TurbulenceRaisesTheSurfaceByItsSineAfterEachStep)
{
    WaterRecord record("water", {100, 50}, 10);
    record.turbulence(10, 4, 0.1, 0);
    ASSERT_NE(start(record.node().at(kWaterAt)), nullptr);
    tick(3);
    const std::vector<eng::Vec2>& p = water()->getDrawNode()->getPositions();
    ASSERT_EQ(p.size(), 63u);
    // Three steps moved the phase by 0.3.
    EXPECT_NEAR(p[1].y, 25 - 4 * std::sin(0.03f), 1e-4);
    EXPECT_NEAR(p[2].y, 25 - 4 * std::sin((10 + 0.3f) / 10), 1e-4);
    EXPECT_NEAR(water()->valueAt(20), 4 * std::sin((20 + 0.3f) / 10), 1e-5);
}

// Both halves have their full amplitude on their first step, and go after their T-th.
TEST_F(LHWaterTest, ASplashTravelsApartAndEndsAfterItsSteps)
{
    ASSERT_NE(start(WaterRecord("water", {200, 50}, 20).node().at(kWaterAt)), nullptr);
    // A height of 10 is shared as 5 for each half, and a width of 40 around 100 spans 80 to 120.
    // Each half moves by half the width over the 3 steps, 20 / 3 per step, in opposite directions.
    const std::vector<LHWave*> halves = water()->createSplash(100, 10, 40, 3);
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[0]->startAmplitude, 5);
    EXPECT_EQ(halves[0]->left, 80);
    EXPECT_EQ(halves[0]->right, 120);
    EXPECT_FLOAT_EQ(halves[0]->moveVelocity, 20.0f / 3);
    EXPECT_FLOAT_EQ(halves[1]->moveVelocity, -20.0f / 3);
    tick();
    EXPECT_EQ(halves[0]->amplitude, 5);
    EXPECT_EQ(halves[1]->amplitude, 5);
    tick();
    EXPECT_EQ(waveCount(), 2u);
    EXPECT_LT(halves[0]->amplitude, 5);
    // The water owns the waves and drops them in this step, so the pointers in halves must not be
    // read afterwards.
    tick();
    EXPECT_EQ(waveCount(), 0u);
}

// A change to the still water, the places of water and ball, and the velocity the ball must reach.
struct FloatCase {
    const char* name;
    std::function<void(WaterRecord&)> water;
    sw::Point waterAt;
    sw::Point ballAt;
    bool sensor;
    b2Vec2 velocity; // after the first step that applies the forces, m/s
};

class LHWaterFloats : public LHWaterTest, public ::testing::WithParamInterface<FloatCase> {};

// 1 m^2 wet at density 1: 10 N upwards on 1 kg for one sub-step; a current of 2 m/s drags
// with 2 x 1 x 2 N. A water whose bottom lies low pushes twice.
TEST_P(LHWaterFloats, ABodyInTheWaterIsPushedByItsBuoyancyAndCurrent)
{
    const FloatCase& c = GetParam();
    WaterRecord record = stillWater();
    c.water(record);
    ASSERT_NE(start(record.node().at(c.waterAt), {ball("ball", c.ballAt, c.sensor)}), nullptr);
    // Two frames give the ball just one sub-step of force: 10 N on 1 kg for 1/120 s is 0.0833 m/s,
    // and a 4 N drag gives 0.0333 m/s. More ticks would add more speed and break the expected
    // values.
    tick(2);
    EXPECT_NEAR(body("ball")->GetLinearVelocity().x, c.velocity.x, 1e-4);
    EXPECT_NEAR(body("ball")->GetLinearVelocity().y, c.velocity.y, 1e-4);
}

// Cases that change nothing still need a callable, because the test calls it without a check and
// an empty std::function throws.
const auto kNoChange = [](WaterRecord&) {};

// The current cases use amplitude 0, so the surface stays flat and the lift is the same as in
// still water. The current runs against the sign of the turbulence velocity. The ball at y 700
// spans 684 to 716, clear of the water's top at 612. With its centre at y 100 the water reaches
// down to 0, which doubles the push to 20 N.
INSTANTIATE_TEST_SUITE_P(
    Bodies, LHWaterFloats,
    ::testing::Values(
        FloatCase{"StillWater", kNoChange, kWaterAt, kWaterAt, false, {0, 10 * kFrame}},
        FloatCase{"CurrentAgainstAPositiveTurbulence",
                  [](WaterRecord& w) { w.turbulence(10, 0, 0.5, 2); },
                  kWaterAt,
                  kWaterAt,
                  false,
                  {-4 * kFrame, 10 * kFrame}},
        FloatCase{"CurrentWithANegativeTurbulence",
                  [](WaterRecord& w) { w.turbulence(10, 0, -0.5, 2); },
                  kWaterAt,
                  kWaterAt,
                  false,
                  {4 * kFrame, 10 * kFrame}},
        FloatCase{"SensorsFloatNot", kNoChange, kWaterAt, kWaterAt, true, {0, 0}},
        FloatCase{"OutsideTheWater", kNoChange, kWaterAt, {384, 700}, false, {0, 0}},
        FloatCase{
            "WaterNearTheBottomPushesTwice", kNoChange, {384, 100}, {384, 100}, false, {0, 20 * kFrame}}),
    [](const auto& info) { return std::string(info.param.name); });

// One entry adds two waves. Staying in the water adds none, while leaving and coming back counts
// as a new entry.
TEST_F(LHWaterTest, ABodySplashesOncePerEntry)
{
    WaterRecord record = stillWater();
    // A life of 100 steps outlasts the test's eight ticks, so the waves of the first splash are
    // still counted at the end.
    record.splash(20, 40, 100);
    ASSERT_NE(start(record.node().at(kWaterAt), {ball("ball", kWaterAt)}), nullptr);
    tick();
    EXPECT_EQ(waveCount(), 2u);
    tick(5);
    EXPECT_EQ(waveCount(), 2u);
    b2Body* b = body("ball");
    // 25 m is y 800 in points, well above the water. The tick that follows is needed: the water
    // has to see a frame without the body before a return can count as an entry.
    b->SetTransform(b2Vec2(12, 25), 0);
    tick();
    b->SetTransform(b2Vec2(12, 16), 0);
    tick();
    EXPECT_EQ(waveCount(), 4u);
}

TEST_F(LHWaterTest, ASplashIsAsHighAndWideAsTheRecordSaysScaledByTheBody)
{
    WaterRecord record = stillWater();
    record.splash(20, 40, 100);
    // The body's x scale multiplies the splash width and its y scale the height: 40 x 2 = 80 and
    // 20 x 0.5 = 10, of which each half gets 5.
    ASSERT_NE(start(record.node().at(kWaterAt), {ball("ball", kWaterAt).scale(2, 0.5)}), nullptr);
    tick();
    ASSERT_EQ(waveCount(), 2u);
    const LHWave& half = *water()->getWaves()[0];
    EXPECT_EQ(half.startAmplitude, 5);
    // One extra step at once, and one in the visit of the next frame has not come yet.
    EXPECT_FLOAT_EQ(half.right - half.left, 80);
    // The splash starts at wave x 100 with a half width of 40, so its left edge is 60. One step of
    // 40 / 100 moves it to 60.4.
    EXPECT_FLOAT_EQ(half.left, 100 - 40 + 40.0f / 100);
}

// A new body may take the freed body's place in memory; it is a new entry all the same.
TEST_F(LHWaterTest, ABodyThatTakesTheMemoryOfAGoneOneSplashes)
{
    WaterRecord record = stillWater();
    record.splash(20, 40, 100);
    ASSERT_NE(start(record.node().at(kWaterAt), {ball("first", kWaterAt)}), nullptr);
    tick();
    ASSERT_EQ(waveCount(), 2u);
    // No tick runs between removal and creation, so the water never sees a frame without a body.
    // Box2D's block allocator hands freed blocks out again, so an address alone can't tell the two
    // bodies apart.
    scene_->getChildNodeWithName("first")->removeFromParent();
    eng::PlistDict* again = parse(ball("second", kWaterAt).value());
    ASSERT_NE(LHNodeProtocol::createLHNodeWithDictionary(again, scene_->getGameWorldNode()), nullptr);
    tick();
    EXPECT_EQ(waveCount(), 4u);
}

// The two polygons are the left and right half of the usual box. Counting entries per fixture
// would give 4 waves instead of 2.
TEST_F(LHWaterTest, SeveralSolidFixturesRaiseOneSplashAFrame)
{
    WaterRecord record = stillWater();
    record.splash(20, 40, 100);
    BodyRecord twoBoxes(BodyRecord::Type::Dynamic, BodyRecord::Shape::Polygons);
    twoBoxes.gravityScale(0).polygons(
        {{{-16, -16}, {0, -16}, {0, 16}, {-16, 16}}, {{0, -16}, {16, -16}, {16, 16}, {0, 16}}});
    ASSERT_NE(start(record.node().at(kWaterAt),
                    {NodeRecord::node("ball").at(kWaterAt).size({32, 32}).physics(twoBoxes)}),
              nullptr);
    b2Fixture* first = body("ball")->GetFixtureList();
    // Secures the premise: with a single fixture the wave count would prove nothing.
    ASSERT_TRUE(first && first->GetNext());
    tick();
    EXPECT_EQ(waveCount(), 2u);
}

// Changes the finished node, so a case can overwrite or remove a key by name. The flag tells
// whether the water still lifts the ball.
struct FaultCase {
    const char* name;
    std::function<void(NodeRecord&)> change;
    bool floats;
};

class LHWaterFaults : public LHWaterTest, public ::testing::WithParamInterface<FaultCase> {};

// Each of these would divide by zero: no waves and no splash, and nothing that is not finite
// reaches the body.
TEST_P(LHWaterFaults, ADegenerateWaterHasNoWavesAndNoSplash)
{
    WaterRecord record = stillWater();
    record.turbulence(10, 5, 0.1, 0).splash(20, 40, 100);
    NodeRecord node = record.node().at(kWaterAt);
    GetParam().change(node);
    ASSERT_NE(start(node, {ball("ball", kWaterAt)}), nullptr);
    tick(3);
    const b2Vec2 v = body("ball")->GetLinearVelocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    // The ball has no gravity of its own, so an upward speed can only come from buoyancy. Faults
    // in the water's size or lines stop the lift; faults in the splash settings leave it working.
    EXPECT_EQ(v.y > 0, GetParam().floats) << v.y;
    // Splash waves carry a step limit and turbulence does not, so turbulence may remain here. With
    // no waves at all the loop has nothing to check.
    for (const std::unique_ptr<LHWave>& wave : water()->getWaves())
        EXPECT_EQ(wave->stepLimit, 0) << "no splash waves";
    for (const eng::Vec2& p : water()->getDrawNode()->getPositions())
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

INSTANTIATE_TEST_SUITE_P(
    Records, LHWaterFaults,
    ::testing::Values(
        FaultCase{"NoLines", [](NodeRecord& n) { n.set("numLines", sw::PlistValue::real(0)); }, false},
        FaultCase{"NoWidth", [](NodeRecord& n) { n.set("width", sw::PlistValue::real(0)); }, false},
        FaultCase{"NoHeightKey", [](NodeRecord& n) { n.remove("height"); }, false},
        FaultCase{"XScaleZero", [](NodeRecord& n) { n.scale(0, 1); }, false},
        FaultCase{"SplashOfNoSteps", [](NodeRecord& n) { n.set("splashT", sw::PlistValue::real(0)); }, true},
        FaultCase{"SplashOfNoWidth", [](NodeRecord& n) { n.set("splashW", sw::PlistValue::real(0)); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A record key and the number put in its place.
struct HostileCase {
    const char* key;
    double value;
};

class LHWaterHostileNumbers : public LHWaterTest, public ::testing::WithParamInterface<HostileCase> {};

// A body in a water whose record holds such a number stays finite.
TEST_P(LHWaterHostileNumbers, LeaveTheBodiesFinite)
{
    WaterRecord record = stillWater();
    record.turbulence(10, 5, 0.1, 1).splash(20, 40, 30);
    NodeRecord node = record.node().at(kWaterAt);
    node.set(GetParam().key, sw::PlistValue::real(GetParam().value));
    ASSERT_NE(start(node, {ball("ball", kWaterAt)}), nullptr);
    // Several frames are run because a bad value may reach the body only after waves have moved
    // and forces have been applied. Once a position or velocity is NaN, later steps keep it so.
    tick(5);
    const b2Body* b = body("ball");
    EXPECT_TRUE(std::isfinite(b->GetPosition().x) && std::isfinite(b->GetPosition().y));
    EXPECT_TRUE(std::isfinite(b->GetLinearVelocity().x) && std::isfinite(b->GetLinearVelocity().y));
    EXPECT_TRUE(std::isfinite(b->GetAngularVelocity()));
}

// The list has finite values as well as NAN and INFINITY: 3.4e38 lies just below the float maximum
// and 1e30 squared exceeds it, so such input passes a finiteness test and overflows only in later
// arithmetic. The value is part of the test name because googletest needs unique names and keys
// repeat.
INSTANTIATE_TEST_SUITE_P(
    Records, LHWaterHostileNumbers,
    ::testing::Values(HostileCase{"waterDensity", INFINITY}, HostileCase{"waterDensity", NAN},
                      HostileCase{"turbulenceVelocity", INFINITY}, HostileCase{"turbulenceH", INFINITY},
                      HostileCase{"turbulenceL", NAN}, HostileCase{"turbulenceV", 1e30},
                      HostileCase{"height", NAN}, HostileCase{"width", 1e30}, HostileCase{"numLines", NAN},
                      HostileCase{"splashH", NAN}, HostileCase{"splashT", 1e30},
                      HostileCase{"splashW", -1e30}, HostileCase{"waterDensity", 3.4e38},
                      HostileCase{"waterDensity", -3.4e38}, HostileCase{"turbulenceVelocity", 3.4e38}),
    [](const auto& info) { return caseName(info.param.key) + caseName(info.param.value); });

// Box2D 2.4 gives a body whose fixture weighs nothing no mass; the drag's inertia over mass was NaN.
TEST_F(LHWaterTest, ABodyWithoutMassInTurbulentWaterStaysFinite)
{
    WaterRecord record = stillWater();
    record.turbulence(10, 5, 0.1, 1);
    sw::FixtureRecord weightless;
    weightless.density = 0;
    NodeRecord light = NodeRecord::node("light").at(kWaterAt).size({32, 32}).physics(
        BodyRecord(BodyRecord::Type::Dynamic, BodyRecord::Shape::Rectangle).fixture(weightless));
    ASSERT_NE(start(record.node().at(kWaterAt), {light}), nullptr);
    // Confirms the premise that zero density leaves the body with zero mass; otherwise the test
    // would not reach the division by mass.
    ASSERT_EQ(body("light")->GetMass(), 0.0f);
    tick(3);
    EXPECT_TRUE(body("light")->GetPosition().IsValid());
    EXPECT_TRUE(std::isfinite(body("light")->GetAngle()));
    EXPECT_TRUE(std::isfinite(body("light")->GetAngularVelocity()));
}

// The limit applies at load, where the warning is logged once, before any frame is drawn. The
// drawing then follows the usual rule: 6 x 4096 + 3 = 24579 vertices.
TEST_F(LHWaterTest, AHugeLineCountIsDrawnWithTheMostLinesAllowed)
{
    ASSERT_NE(start(WaterRecord("water", {100, 50}, 1.0e9).node().at(kWaterAt)), nullptr);
    EXPECT_EQ(log_.count("WARNING: water water asks for 1e+09 surface lines; drawn with 4096"), 1);
    tick();
    EXPECT_EQ(water()->getNumLines(), 4096);
    EXPECT_EQ(water()->getDrawNode()->getVertexCount(), 6 * 4096 + 3);
}

// The sine divides by the wave length, so a length of 0 is refused both from the record and in a
// direct call. Mind the order: the record takes the length first, the call takes it last.
TEST_F(LHWaterTest, TurbulenceOfNoLengthMakesNoWave)
{
    WaterRecord record = stillWater();
    record.turbulence(0, 5, 0.1, 0);
    ASSERT_NE(start(record.node().at(kWaterAt)), nullptr);
    EXPECT_EQ(waveCount(), 0u);
    EXPECT_EQ(water()->createTurbulance(5, 0.1f, 0), nullptr);
}

// Unlike a zero length, a zero width doesn't prevent the wave from being made: it is there after
// loading and is removed when first stepped.
TEST_F(LHWaterTest, WithNoWidthTheTurbulenceGoesAtItsFirstStep)
{
    WaterRecord record("water", {0, 100}, 10);
    record.turbulence(10, 5, 0, 0);
    ASSERT_NE(start(record.node().at(kWaterAt)), nullptr);
    EXPECT_EQ(waveCount(), 1u);
    tick();
    EXPECT_EQ(waveCount(), 0u);
}

// A body shape and rotation with the rectangle expected, as x, y, width and height in points.
struct RectCase {
    const char* name;
    BodyRecord::Shape shape;
    float rotation;
    eng::Rect rect;
};

class LHWaterBodyRect : public LHWaterTest, public ::testing::WithParamInterface<RectCase> {};

// Around the fixtures in the body's own frame, placed at the body: unrotated, and a circle
// counts with its centre only.
TEST_P(LHWaterBodyRect, IsTheFixturesBoxAtTheBody)
{
    const RectCase& c = GetParam();
    BodyRecord record(BodyRecord::Type::Dynamic, c.shape);
    // The body lies far below the water, which starts at y 412, and has no gravity, so it stays
    // where the record puts it.
    ASSERT_NE(start(stillWater().node().at(kWaterAt), {NodeRecord::node("ball")
                                                           .at({320, 160})
                                                           .size({64, 32})
                                                           .rotation(c.rotation)
                                                           .physics(record.gravityScale(0))}),
              nullptr);
    const eng::Rect r = LHWater::getBoundingRectForBody(body("ball"));
    EXPECT_NEAR(r.origin.x, c.rect.origin.x, 1e-3);
    EXPECT_NEAR(r.origin.y, c.rect.origin.y, 1e-3);
    EXPECT_NEAR(r.size.width, c.rect.size.width, 1e-3);
    EXPECT_NEAR(r.size.height, c.rect.size.height, 1e-3);
}

// A 64 x 32 box centred on (320, 160) starts at (288, 144). Turned by 90 degrees it would cover 32
// x 64, yet the same rectangle is expected because rotation is not applied. The circle shrinks to
// its centre with zero size.
INSTANTIATE_TEST_SUITE_P(
    Shapes, LHWaterBodyRect,
    ::testing::Values(RectCase{"Box", BodyRecord::Shape::Rectangle, 0, {288, 144, 64, 32}},
                      RectCase{"TurnedBox", BodyRecord::Shape::Rectangle, 90, {288, 144, 64, 32}},
                      RectCase{"Circle", BodyRecord::Shape::Circle, 0, {320, 160, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LHWaterTest, ABodyWithoutFixturesHasNoRectangleAndIsSkipped)
{
    ASSERT_NE(start(stillWater().node().at(kWaterAt)), nullptr);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    // 12 m and 16 m are 384 and 512 points, the centre of the water, so the body is passed over
    // for its lack of fixtures and not for its place.
    def.position.Set(12, 16);
    b2Body* bare = scene_->getBox2dWorld()->CreateBody(&def);
    EXPECT_EQ(LHWater::getBoundingRectForBody(bare), eng::Rect());
    tick(2);
    EXPECT_EQ(bare->GetLinearVelocity(), b2Vec2(0, 0));
}

// Wave x starts at the left edge and is divided by the x scale: (584 - 184) / 2 = 200. Wave y
// starts at the bottom edge and grows downwards, so -200 at scale 0.5 lies 100 points above 462,
// at 562.
TEST_F(LHWaterTest, ConversionsBetweenWaveSpaceAndTheParent)
{
    ASSERT_NE(start(stillWater().node().scale(2, 0.5).at(kWaterAt)), nullptr);
    LHWater* w = water();
    // 400 x 100 points from x 184 and y 462 to 562.
    EXPECT_FLOAT_EQ(w->globalXToWaveX(184), 0);
    EXPECT_FLOAT_EQ(w->globalXToWaveX(584), 200);
    EXPECT_FLOAT_EQ(w->globalXToWaveX(384), 100);
    EXPECT_FLOAT_EQ(w->waveYToGlobalY(0), 462);
    EXPECT_FLOAT_EQ(w->waveYToGlobalY(-200), 562);
    const eng::Rect r = w->getGameWorldWaveRect();
    EXPECT_EQ(r, eng::Rect(184, 462, 400, 100));
}

} // namespace
