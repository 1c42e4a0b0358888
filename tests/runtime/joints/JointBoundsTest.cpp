/*
 * Loads joints whose records hold extreme numbers and checks what Box2D is given. Each test builds
 * one scene with the joint "j" between two hanging boxes, reads the made joint back and counts the
 * warnings. Numbers outside a bound are held at it with one warning, axes of whatever length
 * become unit vectors with none, and an anchor beyond the world leaves the node without a joint.
 * Where a joint is made, 120 frames then run, so that a value the solver cannot bear would show as
 * a position that is not finite.
 */
#include "tests/runtime/joints/JointSceneTest.h"
#include "tests/support/CaseName.h"
#include "tools/scenewriter/JointKeys.h"
#include "tools/scenewriter/SceneKeys.h"

#include <box2d/box2d.h>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

// Numbers of joint records that would give Box2D an infinite stiffness, impulse or ratio: each is
// held within its bound with one line, and the bodies stay finite.
namespace {

using sw::JointRecord;
using sw::NodeRecord;
using Kind = JointRecord::Kind;
namespace key = sw::jointkey;

// Boxes "a" and "b" (dynamic), grounds "g1" and "g2" (static), revolute joints "r1" and "r2"
// from the grounds to the boxes, and the joint "j" under test.
sw::SceneFile scene(JointRecord joint)
{
    // Each box hangs 100 units from its own ground. "j" comes last, after "r1" and "r2", which the
    // gear case names as the joints it couples.
    return JointSceneTest::world(10).child(
        NodeRecord::gameWorld()
            .child(JointSceneTest::box("g1", {300, 600}, sw::BodyRecord::Type::Static))
            .child(JointSceneTest::box("g2", {400, 600}, sw::BodyRecord::Type::Static))
            .child(JointSceneTest::box("a", {300, 500}))
            .child(JointSceneTest::box("b", {400, 500}))
            .child(JointRecord::of(Kind::Revolute, "r1", "g1", "a").node())
            .child(JointRecord::of(Kind::Revolute, "r2", "g2", "b").node())
            .child(joint.node()));
}

JointRecord joint(Kind kind)
{
    return JointRecord::of(kind, "j", "a", "b");
}

// One record with one number out of bounds. A second such number in the same record would add a
// warning and fail the count of one.
struct JointBoundCase {
    const char* label;
    std::function<JointRecord()> record;
    // The words that must directly follow the joint's name in the warning, as in "j": motor
    // torque.
    const char* quantity;
    std::function<void(b2Joint*)> check;
};

class BoundedJointNumbers : public JointSceneTest, public ::testing::WithParamInterface<JointBoundCase> {};

TEST_P(BoundedJointNumbers, AreHeldWithOneLineAndTheBodiesStayFinite)
{
    const JointBoundCase& c = GetParam();
    start(scene(c.record()));
    b2Joint* made = jointOf("j");
    ASSERT_NE(made, nullptr);

    // The first count says there is one warning in all, the second that it names this joint and
    // this quantity.
    EXPECT_EQ(logged("WARNING"), 1);
    EXPECT_EQ(logged(std::string("\"j\": ") + c.quantity + " "), 1);
    c.check(made);
    // Lets the solver use the numbers for a while, as an infinite or undefined value reaches the
    // bodies only once it has been integrated.
    tick(120);
    for (const char* name : {"a", "b"}) {
        EXPECT_TRUE(body(name)->GetPosition().IsValid()) << name;
        EXPECT_TRUE(std::isfinite(body(name)->GetAngle())) << name;
    }
}

// Two sorts of bound appear here. Quantities that make no sense below zero (frequency, damping
// ratio, torque) end at 0 when negative, while those with a direction are bounded on both sides,
// as the gear ratio -1e30 that becomes -1000 and keeps its sign.
const JointBoundCase kJointBoundCases[] = {
    {"HugeSpringFrequency",
     [] { return joint(Kind::Distance).real(key::kFrequency, 1e30).real(key::kDampingRatio, 1); },
     "spring frequency",
     [](b2Joint* j) {
         // Stiffness grows with the square of the frequency: 1e30 squared is 1e60, far above the
         // float limit of about 3.4e38. Above zero as well, since a huge frequency is to be
         // reduced and not dropped.
         EXPECT_TRUE(std::isfinite(static_cast<b2DistanceJoint*>(j)->GetStiffness()));
         EXPECT_GT(static_cast<b2DistanceJoint*>(j)->GetStiffness(), 0.0f);
     }},
    {"NegativeDampingRatio",
     [] { return joint(Kind::Weld).real(key::kFrequency, 2).real(key::kDampingRatio, -5); }, "damping ratio",
     [](b2Joint* j) { EXPECT_EQ(static_cast<b2WeldJoint*>(j)->GetDamping(), 0.0f); }},
    {"NegativeWheelFrequency",
     [] {
         // The axis is a usable one, because a wheel joint with a zero axis is not made at all and
         // the frequency would never be looked at.
         return joint(Kind::Wheel).point(key::kAxis, {0, 1}).real(key::kWheelFrequencyHz, -5);
     },
     "spring frequency", [](b2Joint* j) { EXPECT_EQ(static_cast<b2WheelJoint*>(j)->GetStiffness(), 0.0f); }},
    {"NegativeMotorTorque",
     [] { return joint(Kind::Revolute).flag(key::kEnableMotor, true).real(key::kMaxMotorTorque, -5); },
     "motor torque",
     [](b2Joint* j) { EXPECT_EQ(static_cast<b2RevoluteJoint*>(j)->GetMaxMotorTorque(), 0.0f); }},
    {"HugeMotorSpeed",
     [] {
         // Turning is mirrored between the record and Box2D, so 1e30 arrives as -1000: held to the
         // bound, with its sign turned. The torque of 10 is within bounds and draws no second
         // warning.
         return joint(Kind::Revolute)
             .flag(key::kEnableMotor, true)
             .real(key::kMaxMotorTorque, 10)
             .real(key::kMotorSpeed, 1e30);
     },
     "motor speed",
     [](b2Joint* j) { EXPECT_EQ(static_cast<b2RevoluteJoint*>(j)->GetMotorSpeed(), -1000.0f); }},
    {"HugeLimitAngle",
     [] {
         // Limit angles change sign like the motor speed, so the lower angle 1e30 becomes the
         // lower limit -1000.
         return joint(Kind::Revolute)
             .flag(key::kEnableLimit, true)
             .real(key::kLowerAngle, 1e30)
             .real(key::kUpperAngle, 10);
     },
     "limit angle",
     [](b2Joint* j) { EXPECT_EQ(static_cast<b2RevoluteJoint*>(j)->GetLowerLimit(), -1000.0f); }},
    {"HugeMotorForce",
     [] {
         // A maximum force is a size without direction, so its sign is kept and 1e30 becomes 1e7.
         return joint(Kind::Prismatic)
             .point(key::kAxis, {1, 0})
             .flag(key::kEnablePrismaticMotor, true)
             .real(key::kMaxMotorForce, 1e30);
     },
     "motor force",
     [](b2Joint* j) { EXPECT_EQ(static_cast<b2PrismaticJoint*>(j)->GetMaxMotorForce(), 1.0e7f); }},
    {"HugeLimitTranslation",
     [] {
         // Translation along the axis is mirrored too: the upper value -1e30 arrives as an upper
         // limit of +1e4.
         return joint(Kind::Prismatic)
             .point(key::kAxis, {1, 0})
             .flag(key::kEnablePrismaticLimit, true)
             .real(key::kUpperTranslation, -1e30);
     },
     "limit translation",
     [](b2Joint* j) { EXPECT_EQ(static_cast<b2PrismaticJoint*>(j)->GetUpperLimit(), 1.0e4f); }},
    {"HugePulleyRatio", [] { return joint(Kind::Pulley).real(sw::key::kRatio, 1e30); }, "pulley ratio",
     [](b2Joint* j) { EXPECT_EQ(static_cast<b2PulleyJoint*>(j)->GetRatio(), 1000.0f); }},
    {"HugeGearRatio", [] { return JointRecord::gear("j", "a", "b", "r1", "r2", -1e30); }, "gear ratio",
     [](b2Joint* j) { EXPECT_EQ(static_cast<b2GearJoint*>(j)->GetRatio(), -1000.0f); }},
};

INSTANTIATE_TEST_SUITE_P(Records, BoundedJointNumbers, ::testing::ValuesIn(kJointBoundCases),
                         namedBy(&JointBoundCase::label));

struct AxisCase {
    const char* label;
    Kind kind;
    sw::Point axis; // as the record gives it
    // Found by mirroring x and then scaling to length one: {-1e30, 1} becomes (1e30, 1) and then
    // about (1, 0), while {0.001, 0} becomes (-1, 0).
    b2Vec2 unit;    // what the joint slides along, in Box2D's frame (x mirrored)
};

class JointAxes : public JointSceneTest, public ::testing::WithParamInterface<AxisCase> {};

// Box2D's wheel joint takes its axis as it stands: a long one scaled its constraints until the
// bodies became NaN. Both kinds get a unit vector of the record's direction, with no line.
TEST_P(JointAxes, GoToBox2dAsUnitVectors)
{
    const AxisCase& c = GetParam();
    start(scene(joint(c.kind).point(key::kAxis, c.axis)));
    b2Joint* made = jointOf("j");
    ASSERT_NE(made, nullptr);
    // b2Joint has no axis getter, so the kind decides the cast. A case of a kind other than wheel
    // or prismatic would need a branch of its own.
    const b2Vec2 axis = c.kind == Kind::Wheel ? static_cast<b2WheelJoint*>(made)->GetLocalAxisA()
                                              : static_cast<b2PrismaticJoint*>(made)->GetLocalAxisA();
    EXPECT_NEAR(axis.x, c.unit.x, 1e-6f);
    EXPECT_NEAR(axis.y, c.unit.y, 1e-6f);
    // A long or short axis is no error, since only its direction counts; hence silence here,
    // unlike with the bounded numbers.
    EXPECT_EQ(logged("WARNING"), 0);
    tick(120);
    for (const char* name : {"a", "b"})
        EXPECT_TRUE(body(name)->GetPosition().IsValid()) << name;
}

// The largest floats test the scaling itself: 3.4e38 squared overflows a float, so a length taken
// plainly in floats would be infinite and the result no unit vector.
INSTANTIATE_TEST_SUITE_P(
    Records, JointAxes,
    ::testing::Values(
        AxisCase{"WheelOfTheLargestFloats", Kind::Wheel, {-3.4e38, 3.4e38}, {0.70710678f, 0.70710678f}},
        AxisCase{"WheelMostlyAcross", Kind::Wheel, {-1e30, 1}, {1, 0}},
        AxisCase{"WheelLong", Kind::Wheel, {0, 300}, {0, 1}},
        AxisCase{"WheelShort", Kind::Wheel, {0.001, 0}, {-1, 0}},
        AxisCase{
            "PrismaticOfTheLargestFloats", Kind::Prismatic, {3.4e38, 3.4e38}, {-0.70710678f, 0.70710678f}}),
    namedBy(&AxisCase::label));

// An anchor far outside the world would make Box2D's solver overflow: no joint is made.
TEST_F(JointSceneTest, AJointAnchoredBeyondTheWorldIsNotMadeAndSaysSoOnce)
{
    // The anchor is refused and not held at a bound as the numbers above are, so the node stays in
    // the scene without a joint.
    start(scene(joint(Kind::Revolute).relativePositions({1e30, 0}, {0, 0})));

    EXPECT_NE(node("j"), nullptr);
    EXPECT_EQ(jointOf("j"), nullptr);
    EXPECT_EQ(logged("joint \"j\" is anchored beyond"), 1);
    tick(3);
    EXPECT_EQ(logged("joint \"j\" is anchored beyond"), 1) << "the joint does not try again";
}

} // namespace
