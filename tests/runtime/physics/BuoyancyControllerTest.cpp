/*
 * Checks the buoyancy controller against numbers worked by hand. The area cases pass a shape, a
 * transform and the surface y = 0 straight to ComputeSubmergedArea and compare the returned area
 * and the centroid written through its pointer. The force cases add the controller's forces to a 4
 * kg box in a world without gravity, step once and read them back as a change in velocity, so the
 * forces must come before the step. The drawing case records the segment that Draw emits.
 */
#include "runtime/box2d/LHBox2dWorld.h"
#include "runtime/physics/LH_b2BuoyancyController.h"

#include <box2d/box2d.h>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kStep = 1.0f / 60.0f;

// The fluid of every case is y > 0: normal (0, -1), offset 0.
const b2Vec2 kNormal(0.0f, -1.0f);

enum class Kind { Circle, Box, Edge, Chain };

struct AreaCase {
    const char* name;
    Kind kind;
    b2Vec2 at;  // shape placed here (metres), unrotated
    float area; // square metres
    b2Vec2 centroid;
    bool touched; // false: the centroid is left as it was
};

// Builds the shape in local coordinates around the origin, so the transform alone sets its height
// over the surface. The caller owns the result. The four kinds return inside the switch; the
// nullptr is for a value outside the enum.
std::unique_ptr<b2Shape> shapeOf(Kind kind)
{
    switch (kind) {
    case Kind::Circle: {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_radius = 1.0f;
        return circle;
    }
    case Kind::Box: {
        auto box = std::make_unique<b2PolygonShape>();
        box->SetAsBox(1.0f, 1.0f);
        return box;
    }
    case Kind::Edge: {
        auto edge = std::make_unique<b2EdgeShape>();
        edge->SetTwoSided(b2Vec2(-1.0f, 0.0f), b2Vec2(1.0f, 0.0f));
        return edge;
    }
    case Kind::Chain: {
        auto chain = std::make_unique<b2ChainShape>();
        const b2Vec2 points[] = {{-1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}};
        // An open Box2D chain wants a neighbour point beyond either end; the end points stand in
        // for them.
        chain->CreateChain(points, 3, points[0], points[2]);
        return chain;
    }
    }
    return nullptr;
}

class SubmergedArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(SubmergedArea, GivesTheWetAreaAndItsCentroid)
{
    const AreaCase& c = GetParam();
    LH_b2BuoyancyController controller(nullptr);
    const std::unique_ptr<b2Shape> shape = shapeOf(c.kind);
    const b2Transform xf(c.at, b2Rot(0.0f));
    // Far from each expected centroid, so a write in a dry case would show.
    const b2Vec2 untouched(123.0f, 456.0f);
    b2Vec2 centroid = untouched;
    // BoxAQuarterIn: the box at y = -0.5 reaches from -1.5 to 0.5, so 2 x 0.5 = 1 m² is wet,
    // centred at y = 0.25. CircleHalfARadiusIn: the area is about 2.527 and the centroid lies
    // 0.433 / 2.527, about 0.171, above the circle's centre. EdgeWet: the triangle (0, 0), (-1,
    // 1), (1, 1) has area 1, given as -1, and its mean height is 2/3.
    EXPECT_NEAR(controller.ComputeSubmergedArea(shape.get(), kNormal, 0.0f, xf, &centroid, 1.0f), c.area,
                1e-5);
    const b2Vec2 expected = c.touched ? c.centroid : untouched;
    EXPECT_NEAR(centroid.x, expected.x, 1e-5);
    EXPECT_NEAR(centroid.y, expected.y, 1e-5);
}

// A unit circle, a 2 x 2 box and a 2 m edge. The edge's area is signed: the triangle from the
// surface's foot point (the origin) to its wet part.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SubmergedArea,
    ::testing::Values(
        AreaCase{"CircleDry", Kind::Circle, {0, -2}, 0, {}, false},
        AreaCase{"CircleJustDry", Kind::Circle, {0, -1}, 0, {}, false},
        AreaCase{"CircleFull", Kind::Circle, {0, 2}, kPi, {0, 2}, true},
        AreaCase{"CircleCentreOnTheSurface", Kind::Circle, {0, 0}, kPi / 2, {0, 4.0f / (3.0f * kPi)}, true},
        AreaCase{"CircleHalfARadiusIn",
                 Kind::Circle,
                 {3, 0.5f},
                 static_cast<float>(std::numbers::pi * 2 / 3 + std::sqrt(3.0) / 4),
                 {3, 0.5f + static_cast<float>(std::pow(0.75, 1.5) * (2.0 / 3.0) /
                                               (std::numbers::pi * 2 / 3 + std::sqrt(3.0) / 4))},
                 true},
        AreaCase{"BoxDry", Kind::Box, {0, -3}, 0, {}, false},
        AreaCase{"BoxFull", Kind::Box, {5, 3}, 4, {5, 3}, true},
        AreaCase{"BoxHalf", Kind::Box, {0, 0}, 2, {0, 0.5f}, true},
        AreaCase{"BoxAQuarterIn", Kind::Box, {2, -0.5f}, 1, {2, 0.25f}, true},
        AreaCase{"EdgeDry", Kind::Edge, {0, -1}, 0, {}, false},
        AreaCase{"EdgeWet", Kind::Edge, {0, 1}, -1, {0, 2.0f / 3.0f}, true},
        AreaCase{"ChainIsDry", Kind::Chain, {0, 2}, 0, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SubmergedAreaTest, AUnitSquareWhollyInTheFluidIgnoresTheFixtureDensity)
{
    LH_b2BuoyancyController controller(nullptr);
    b2PolygonShape square;
    square.SetAsBox(0.5f, 0.5f);
    // The corners lie about 0.71 m from a centre 4 m into the fluid, so no rotation can bring one
    // out and the centroid is the position itself.
    const b2Transform xf(b2Vec2(1.0f, 4.0f), b2Rot(0.3f));
    for (const float density : {0.0f, 1.0f, 7.0f}) {
        b2Vec2 c;
        EXPECT_NEAR(controller.ComputeSubmergedArea(&square, kNormal, 0.0f, xf, &c, density), 1.0f, 1e-5);
        EXPECT_NEAR(c.x, 1.0f, 1e-5);
        EXPECT_NEAR(c.y, 4.0f, 1e-5);
    }
}

TEST(SubmergedAreaTest, ABoxTurnedAQuarterAboutItsCentreOnTheSurfaceIsHalfWet)
{
    LH_b2BuoyancyController controller(nullptr);
    b2PolygonShape box;
    // 4 m wide and 1 m tall before the turn, 1 by 4 after it. The upper half, 1 x 2 = 2 m² from y
    // = 0 to 2, is wet with its centre at y = 1.
    box.SetAsBox(2.0f, 0.5f);
    b2Vec2 c;
    const float area = controller.ComputeSubmergedArea(&box, kNormal, 0.0f,
                                                       b2Transform(b2Vec2(0, 0), b2Rot(kPi / 2)), &c, 1.0f);
    EXPECT_NEAR(area, 2.0f, 1e-4);
    EXPECT_NEAR(c.x, 0.0f, 1e-4);
    EXPECT_NEAR(c.y, 1.0f, 1e-4);
}

// A 2 x 2 box of density 1 (4 kg) in a world without gravity, stepped once after the forces.
class BuoyancyForces : public ::testing::Test {
protected:
    void SetUp() override
    {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        // The box spans y = 2 to 4, wholly in the fluid, so the wet centroid is the body's centre
        // and buoyancy gives it no spin.
        def.position.Set(0.0f, 3.0f);
        body = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(1.0f, 1.0f);
        fixture = body->CreateFixture(&box, 1.0f);
    }
    void step() { world.Step(kStep, 8, 3); }

    // Declared before the controller, which takes its address: members are built in this order and
    // destroyed in reverse. The world owns the body and the body its fixture, so neither pointer
    // is freed here.
    LHBox2dWorld world{b2Vec2(0.0f, 0.0f), nullptr};
    LH_b2BuoyancyController controller{&world};
    b2Body* body = nullptr;
    b2Fixture* fixture = nullptr;
};

struct ForceCase {
    const char* name;
    float density;
    b2Vec2 fluidVelocity;
    b2Vec2 bodyVelocity;
    float spin; // radians per second
    b2Vec2 velocityAfter;
    float spinAfter;
};

// Takes gtest's WithParamInterface and not TestWithParam, because BuoyancyForces already brings in
// ::testing::Test and a second copy would make the base ambiguous.
class BuoyancyForcesRead : public BuoyancyForces, public ::testing::WithParamInterface<ForceCase> {};

// Buoyancy -density x 4 m^2 x (0, 10) on 4 kg; linear drag -2 x 4 x (v - fluid); angular drag
// -(I / m) x 4 x spin, which changes the spin by -spin per second.
TEST_P(BuoyancyForcesRead, OneStepShowsTheForcesApplied)
{
    const ForceCase& c = GetParam();
    controller.density = c.density;
    controller.velocity = c.fluidVelocity;
    body->SetLinearVelocity(c.bodyVelocity);
    body->SetAngularVelocity(c.spin);
    ASSERT_TRUE(controller.ApplyToFixture(fixture));
    step();
    // DragSlowsAMovingBody: -2 x 4 x 1 = -8 N on 4 kg is -2 m/s², so 1 m/s becomes 1 - 2/60, about
    // 0.967.
    EXPECT_NEAR(body->GetLinearVelocity().x, c.velocityAfter.x, 1e-4);
    EXPECT_NEAR(body->GetLinearVelocity().y, c.velocityAfter.y, 1e-4);
    EXPECT_NEAR(body->GetAngularVelocity(), c.spinAfter, 1e-4);
}

// A row leaves one kind of force at work: density 0 switches off buoyancy, matching body and fluid
// velocities switch off linear drag, and zero spin the angular drag.
INSTANTIATE_TEST_SUITE_P(
    Forces, BuoyancyForcesRead,
    ::testing::Values(ForceCase{"BuoyancyOfANegativeDensityLifts", -1, {0, 0}, {0, 0}, 0, {0, 10 * kStep}, 0},
                      ForceCase{"BuoyancyOfAPositiveDensitySinks", 2, {0, 0}, {0, 0}, 0, {0, -20 * kStep}, 0},
                      ForceCase{"DragSlowsAMovingBody", 0, {0, 0}, {1, 0}, 0, {1 - 2 * kStep, 0}, 0},
                      ForceCase{
                          "DragCarriesABodyAtRestWithTheFluid", 0, {1, 0}, {0, 0}, 0, {2 * kStep, 0}, 0},
                      ForceCase{"AngularDragSlowsASpin", 0, {0, 0}, {0, 0}, 1, {0, 0}, 1 - kStep}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuoyancyForces, AFixtureOutOfTheFluidGetsNothingAndStaysAsleep)
{
    body->SetTransform(b2Vec2(0.0f, -3.0f), 0.0f);
    body->SetAwake(false);
    EXPECT_FALSE(controller.ApplyToFixture(fixture));
    EXPECT_FALSE(body->IsAwake());
    // A step passes over a sleeping body, so without waking it the zero velocity below would prove
    // nothing.
    body->SetAwake(true);
    step();
    EXPECT_EQ(body->GetLinearVelocity(), b2Vec2(0.0f, 0.0f));
}

// A surface computed from a zero height or scale is not finite; it must not reach the body.
TEST_F(BuoyancyForces, ANonFiniteSurfaceGivesNoForce)
{
    for (const float offset :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()}) {
        controller.offset = offset;
        // With a finite surface at offset 0 this density would lift the box, so zero speed after
        // the step means that no force was added.
        controller.density = -1.0f;
        EXPECT_FALSE(controller.ApplyToFixture(fixture)) << offset;
    }
    step();
    EXPECT_EQ(body->GetLinearVelocity(), b2Vec2(0.0f, 0.0f));
    EXPECT_TRUE(std::isfinite(body->GetPosition().y));
}

TEST_F(BuoyancyForces, ApplyPushesAwakeDynamicBodiesOnly)
{
    controller.density = -1.0f;
    body->SetAwake(false);
    controller.Apply(body);
    EXPECT_FALSE(body->IsAwake());
    body->SetAwake(true);
    controller.Apply(body);
    step();
    EXPECT_NEAR(body->GetLinearVelocity().y, 10 * kStep, 1e-4);
}

struct Segment {
    b2Vec2 from, to;
    b2Color colour;
};

// Keeps the segments it is given and drops other shapes. b2Draw's drawing methods are pure
// virtual, so the empty overrides are needed to make an instance.
class SegmentRecorder : public b2Draw {
public:
    void DrawPolygon(const b2Vec2*, int32, const b2Color&) override {}
    void DrawSolidPolygon(const b2Vec2*, int32, const b2Color&) override {}
    void DrawCircle(const b2Vec2&, float, const b2Color&) override {}
    void DrawSolidCircle(const b2Vec2&, float, const b2Vec2&, const b2Color&) override {}
    void DrawSegment(const b2Vec2& a, const b2Vec2& b, const b2Color& c) override
    {
        segments.push_back({a, b, c});
    }
    void DrawTransform(const b2Transform&) override {}
    void DrawPoint(const b2Vec2&, float, const b2Color&) override {}
    std::vector<Segment> segments;
};

TEST(BuoyancyControllerDrawTest, DrawsTheSurfaceLineAsOneLongSegment)
{
    LH_b2BuoyancyController controller(nullptr);
    // The surface is where dot(normal, p) = offset. For a normal of (0, -1) that is -y = 2, hence
    // the line at y = -2.
    controller.offset = 2.0f;
    SegmentRecorder recorder;
    controller.Draw(&recorder);
    ASSERT_EQ(recorder.segments.size(), 1u);
    const Segment& s = recorder.segments.front();
    EXPECT_EQ(s.from, b2Vec2(-1000.0f, -2.0f));
    EXPECT_EQ(s.to, b2Vec2(1000.0f, -2.0f));
    EXPECT_FLOAT_EQ(s.colour.b, 0.8f);
    EXPECT_FLOAT_EQ(s.colour.r + s.colour.g, 0.0f);
}

} // namespace
