/*
 * Loads scenes with physics numbers far out of range and checks the value Box2D really received,
 * the log, and that bodies stay finite. Each table entry supplies a function that builds its scene
 * and another that reads the bounded value back; one shared test runs them and then ticks 120
 * frames. The tests after the table cover repeated warnings and nodes moved or scaled to extremes
 * after loading. The log counts start from loading, so an extra warning from the scene's other
 * nodes would fail a case.
 */
#include "runtime/physics/LHGravityArea.h"
#include "tests/runtime/physics/PhysicsSceneTest.h"
#include "tests/support/CaseName.h"
#include "tools/scenewriter/GravityAreaRecord.h"
#include "tools/scenewriter/NodeRecord.h"

#include <box2d/box2d.h>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

// Numbers of a scene file that left bodies at NaN after a few steps (and every later step in
// Box2D's time of impact): each is held within its bound, with one line, and the world stays finite.
namespace {

using sw::BodyRecord;
using sw::FixtureRecord;
using sw::NodeRecord;
using sw::PlistValue;
using Shape = BodyRecord::Shape;

// A dynamic box resting on a static floor, so that its friction and restitution are used.
sw::SceneFile withSubject(const BodyRecord& body, const NodeRecord& extra = NodeRecord::node("extra"),
                          sw::Point gravityDirection = {0, -1}, double gravity = 10)
{
    // The subject is named so that the tests can find it again. `extra` is a plain node without a
    // body unless a case passes its own, as the gravity-area cases do.
    sw::SceneFile file;
    file.aspect(sw::SceneFile::Aspect::Stretch)
        .device({{768.0, 1024.0}, 1.0, ""})
        .gravity(gravityDirection, gravity);
    return file.child(NodeRecord::gameWorld()
                          .child(NodeRecord::node("floor")
                                     .size({600, 20})
                                     .at({384, 400})
                                     .physics(BodyRecord::fixed(Shape::Rectangle)))
                          .child(NodeRecord::node("subject").size({32, 32}).at({384, 430}).physics(body))
                          .child(extra));
}

BodyRecord withFixture(const char* key, PlistValue value)
{
    BodyRecord body = BodyRecord::dynamic(Shape::Rectangle);
    // Starts from a complete fixture dictionary and replaces a single key, so that one number
    // alone is out of range and exactly one warning can be expected.
    return body.set("genericFixture", FixtureRecord::named("subject").value().set(key, std::move(value)));
}

BodyRecord withBody(const char* key, PlistValue value)
{
    return BodyRecord::dynamic(Shape::Rectangle).set(key, std::move(value));
}

// Writes the number as a string, exactly as spelled. That lets a case use 1e39, which is beyond
// the largest float (about 3.4e38) and would turn infinite in a plain conversion.
PlistValue text(const char* number)
{
    return PlistValue::string(number);
}

struct BoundCase {
    const char* label;
    // A function and not a finished file, so the scene is built inside the running test and not
    // while the static table is set up.
    std::function<sw::SceneFile()> file;
    const char* quantity; // named by the one line
    // What the world got, read back from it.
    std::function<void(b2World*, b2Body*, eng::Node*)> check;
};

class BoundedNumbers : public PhysicsSceneTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(BoundedNumbers, AreHeldWithOneLineAndEveryBodyStaysFinite)
{
    const BoundCase& c = GetParam();
    start(c.file());
    b2Body* subject = body("subject");
    ASSERT_NE(subject, nullptr);

    EXPECT_EQ(log_.count("WARNING"), 1);
    // The closing quote and colon tie the match to the start of the message, right after a quoted
    // name, so the quantity turning up elsewhere in a line does not count.
    EXPECT_EQ(log_.count(std::string("\": ") + c.quantity + " "), 1);
    // Runs before the first tick, because a step would change the velocities that some checks
    // compare exactly. Only the two gravity-area cases have a node named "area"; the other checks
    // ignore that argument.
    c.check(world(), subject, node("area"));
    // Long enough for contacts with the floor to use the bounded friction and restitution. A NaN
    // spreads through the solver, so the loop looks at each body in the world and not just the
    // subject.
    tick(120);
    for (b2Body* b = world()->GetBodyList(); b; b = b->GetNext()) {
        EXPECT_TRUE(b->GetPosition().IsValid());
        EXPECT_TRUE(std::isfinite(b->GetAngle()));
    }
}

float friction(b2Body* body)
{
    // Reads the first fixture, so the body must have at least one.
    return body->GetFixtureList()->GetFriction();
}

float restitution(b2Body* body)
{
    return body->GetFixtureList()->GetRestitution();
}

// Each expected value is the end of the allowed range nearest to the number written: restitution
// 1e30 becomes 10 and -3 becomes 0, while gravity scale stops at 100 in either direction. The
// comparisons are exact because the bound itself is stored.
const BoundCase kBoundCases[] = {
    {"FrictionBelowZero", [] { return withSubject(withFixture("friction", PlistValue::real(-1))); },
     "friction", [](b2World*, b2Body* b, eng::Node*) { EXPECT_EQ(friction(b), 0.0f); }},
    {"HugeRestitution", [] { return withSubject(withFixture("restitution", PlistValue::real(1e30))); },
     "restitution", [](b2World*, b2Body* b, eng::Node*) { EXPECT_EQ(restitution(b), 10.0f); }},
    {"RestitutionBelowZero", [] { return withSubject(withFixture("restitution", PlistValue::real(-3))); },
     "restitution", [](b2World*, b2Body* b, eng::Node*) { EXPECT_EQ(restitution(b), 0.0f); }},
    {"GravityScaleOfTheLargestFloat", [] { return withSubject(withBody("gravityScale", text("3.4e38"))); },
     "gravity scale", [](b2World*, b2Body* b, eng::Node*) { EXPECT_EQ(b->GetGravityScale(), 100.0f); }},
    {"HugeNegativeGravityScale", [] { return withSubject(withBody("gravityScale", text("-1e30"))); },
     "gravity scale", [](b2World*, b2Body* b, eng::Node*) { EXPECT_EQ(b->GetGravityScale(), -100.0f); }},
    {"LinearDampingBelowZero", [] { return withSubject(withBody("linearDamping", PlistValue::real(-120))); },
     "linear damping", [](b2World*, b2Body* b, eng::Node*) { EXPECT_EQ(b->GetLinearDamping(), 0.0f); }},
    {"HugeAngularDamping", [] { return withSubject(withBody("angularDamping", text("1e39"))); },
     "angular damping", [](b2World*, b2Body* b, eng::Node*) { EXPECT_EQ(b->GetAngularDamping(), 1000.0f); }},
    {"HugeAngularVelocity", [] { return withSubject(withBody("angularVelocity", text("1e30"))); },
     "angular velocity",
     [](b2World*, b2Body* b, eng::Node*) { EXPECT_EQ(b->GetAngularVelocity(), 1000.0f); }},
    {"HugeLinearVelocity", [] { return withSubject(withBody("linearVelocity", text("{1e39,-1e30}"))); },
     "linear velocity",
     [](b2World*, b2Body* b, eng::Node*) {
         // Each component is bounded separately and keeps its sign, so {1e39, -1e30} becomes
         // {1000, -1000}. The direction of the vector may change with it.
         EXPECT_EQ(b->GetLinearVelocity().x, 1000.0f);
         EXPECT_EQ(b->GetLinearVelocity().y, -1000.0f);
     }},
    {"SceneGravityOfTheLargestFloat",
     [] {
         // The product of direction and force, 3.4e38 * 10, no longer fits a float; the world must
         // still get 1000 on each axis.
         return withSubject(BodyRecord::dynamic(Shape::Rectangle), NodeRecord::node("extra"),
                            {3.4e38, 3.4e38}, 10);
     },
     "gravity",
     [](b2World* w, b2Body*, eng::Node*) {
         EXPECT_EQ(w->GetGravity().x, 1000.0f);
         EXPECT_EQ(w->GetGravity().y, 1000.0f);
     }},
    {"AreaDirectionOfTheLargestFloat",
     [] {
         return withSubject(BodyRecord::dynamic(Shape::Rectangle),
                            sw::GravityAreaRecord::directional("area", {768, 1024}, {3.4e38, 3.4e38}, 10)
                                .node()
                                .at({384, 512}));
     },
     "gravity-area direction",
     [](b2World*, b2Body*, eng::Node* area) {
         auto* a = dynamic_cast<LHGravityArea*>(area);
         // A failed ASSERT leaves only this lambda; the calling test goes on to its ticks.
         ASSERT_NE(a, nullptr);
         EXPECT_EQ(a->getDirection().x, 100.0f);
         EXPECT_EQ(a->getDirection().y, 100.0f);
     }},
    {"HugeNegativeRadialAreaForce",
     [] {
         return withSubject(BodyRecord::dynamic(Shape::Rectangle),
                            sw::GravityAreaRecord::radial("area", 1000, -1e30).node().at({384, 430}));
     },
     "gravity-area force",
     [](b2World*, b2Body*, eng::Node* area) {
         auto* a = dynamic_cast<LHGravityArea*>(area);
         ASSERT_NE(a, nullptr);
         // The bound keeps the sign, so a force of -1e30 stays negative at -10000.
         EXPECT_EQ(a->getForce(), -1.0e4f);
     }},
};

INSTANTIATE_TEST_SUITE_P(Records, BoundedNumbers, ::testing::ValuesIn(kBoundCases),
                         namedBy(&BoundCase::label));

using HostileNumbers = PhysicsSceneTest;

// Many bodies out of range say so once per kind of bound, not once per body.
TEST_F(HostileNumbers, EachKindOfBoundIsSaidOncePerWorld)
{
    // Two bad values on each of three bodies make six corrections but only two warnings, one for
    // each kind.
    FixtureRecord rough = FixtureRecord::named("rough");
    rough.friction = -1;
    rough.restitution = -1;
    NodeRecord layer = NodeRecord::gameWorld();
    for (int i = 0; i < 3; ++i) {
        layer.child(NodeRecord::node("b" + std::to_string(i))
                        .size({20, 20})
                        .at({100.0 + 40 * i, 500})
                        .physics(BodyRecord::dynamic(Shape::Rectangle).fixture(rough)));
    }
    start(tinyWorld().child(layer));

    EXPECT_EQ(log_.count("WARNING"), 2);
    EXPECT_EQ(log_.count("friction -1"), 1);
    EXPECT_EQ(log_.count("restitution -1"), 1);
    // The later bodies are corrected too, although nothing is logged for them.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(friction(body("b" + std::to_string(i))), 0.0f);
}

// An animation or a level may move a node anywhere; its body stays where Box2D can keep it.
TEST_F(HostileNumbers, ANodeMovedBeyondTheWorldLeavesItsBodyWhereItWasAndSaysSoOnce)
{
    start(withSubject(BodyRecord::dynamic(Shape::Rectangle)));
    const b2Vec2 before = body("subject")->GetPosition();

    // One move is too far in x and the other in y. Both are refused, yet a single line is logged
    // for the pair.
    node("subject")->setPosition(eng::Vec2(3.4e38f, 0.0f));
    node("subject")->setPosition(eng::Vec2(0.0f, -1e30f));

    // Compared before any tick, since the body starts to fall once the world steps.
    EXPECT_EQ(body("subject")->GetPosition(), before);
    EXPECT_EQ(log_.count("was moved beyond"), 1);
    tick(3);
    EXPECT_TRUE(body("subject")->GetPosition().IsValid());
}

TEST_F(HostileNumbers, ACircleScaledBeyondTheWorldKeepsItsSizeWithOneLine)
{
    start(withSubject(BodyRecord::dynamic(Shape::Circle)));
    b2Fixture* circle = body("subject")->GetFixtureList();
    const float radius = circle->GetShape()->m_radius;

    node("subject")->setScaleX(1e30f);

    // Read through the pointer taken before the scaling, so the refused change must leave the
    // existing fixture in place as well as its radius.
    EXPECT_EQ(circle->GetShape()->m_radius, radius);
    EXPECT_EQ(log_.count("rescaled fixture would reach beyond"), 1);
    tick(3);
    EXPECT_TRUE(body("subject")->GetPosition().IsValid());
}

} // namespace
