/*
 * Loads small generated scenes and compares the Box2D joints their joint nodes make with the
 * values in the joint records. Parameterized tables cover unit and sign conversion, the search for
 * the two joined nodes, absent ids and the type queries; plain tests cover anchors, gears and
 * nodes that share a unique id. A test builds a scene file from records, passes it to `start`,
 * which loads and runs it, and then looks up nodes, bodies and joints by name. `start` has to come
 * first, because those lookups go through the scene it stores.
 */
#include "runtime/joints/LHGearJointNode.h"
#include "runtime/joints/LHJointsProtocol.h"
#include "runtime/nodes/LHNodeProtocol.h"
#include "tests/runtime/joints/JointSceneTest.h"
#include "tools/scenewriter/JointKeys.h"
#include "tools/scenewriter/SceneKeys.h"

#include <box2d/box2d.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using sw::JointRecord;
using sw::NodeRecord;
using Kind = JointRecord::Kind;
namespace key = sw::jointkey;

// Wide enough for expected values written to four decimals: -1.5708 differs from minus half pi by
// about 4e-6, and 6.2832 from two pi by about 1.5e-5.
constexpr float kTolerance = 1e-4f;

// Bodies "a" at (300, 500) and "b" at (400, 500); ground bodies "g1" and "g2" above them.
sw::SceneFile scene(const JointRecord& joint, NodeRecord a = JointSceneTest::box("a", {300, 500}))
{
    // The default world has no gravity, a design height of 1024 and ratio 1. The expected values
    // below follow from 32 points to the metre, so the 100 points between "a" and "b" are 3.125 m.
    // The joint is added last, after the nodes it names. Body "a" is a parameter so that a test
    // can pass in a changed box, such as a scaled one.
    sw::SceneFile file = JointSceneTest::world();
    file.child(NodeRecord::gameWorld()
                   .child(a)
                   .child(JointSceneTest::box("b", {400, 500}))
                   .child(JointSceneTest::box("g1", {300, 600}, sw::BodyRecord::Type::Static))
                   .child(JointSceneTest::box("g2", {400, 600}, sw::BodyRecord::Type::Static))
                   .child(JointRecord(joint).node()));
    return file;
}

// The node is named "j" and joins "a" to "b"; the parameterized test looks it up under that name
// and expects those bodies in that order.
JointRecord joint(Kind kind)
{
    return JointRecord::of(kind, "j", "a", "b");
}

// One row of the conversion table. `record` is a function, so the record is built while the test
// runs and not when the table is initialized. `check` receives the joint after its type has been
// confirmed, and casts it to the concrete class. `name` becomes part of the test's name, so it has
// to be unique and made of letters and digits.
struct KindCase {
    const char* name;
    std::function<JointRecord()> record;
    b2JointType type;
    std::function<void(b2Joint*)> check;
};

class JointKinds : public JointSceneTest, public ::testing::WithParamInterface<KindCase> {};

// Each record's keys, converted, read back from the Box2D joint the node made.
TEST_P(JointKinds, TheJointHoldsWhatTheRecordSays)
{
    start(scene(GetParam().record()));
    b2Joint* made = jointOf("j");
    // Fatal, because the lines after it dereference the joint.
    ASSERT_NE(made, nullptr);
    // This check does not stop the test, so a row's `type` must agree with the class its `check`
    // casts to with static_cast.
    EXPECT_EQ(made->GetType(), GetParam().type);
    EXPECT_EQ(made->GetBodyA(), body("a"));
    EXPECT_EQ(made->GetBodyB(), body("b"));
    // The user data has to hold the address of the node as an `eng::Node*`. A pointer to another
    // base class of the same object, such as the joints protocol, may have a different address and
    // would not compare equal.
    EXPECT_EQ(made->GetUserData().pointer, reinterpret_cast<std::uintptr_t>(node("j")));
    GetParam().check(made);
}

const KindCase kKindCases[] = {
    {"DistanceWithoutSpringIsRigidAtTheAnchorsDistance", [] { return joint(Kind::Distance); },
     e_distanceJoint,
     [](b2Joint* j) {
         auto* d = static_cast<b2DistanceJoint*>(j);
         EXPECT_NEAR(d->GetLength(), 100.0f / 32.0f, kTolerance);
         // Equal minimum and maximum lengths are what keep the distance fixed; zero stiffness
         // means that no spring softens it.
         EXPECT_EQ(d->GetMinLength(), d->GetMaxLength());
         EXPECT_EQ(d->GetStiffness(), 0.0f);
     }},
    {"DistanceWithFrequencyIsASpringWithoutLimits",
     [] { return joint(Kind::Distance).real(key::kFrequency, 2).real(key::kDampingRatio, 0.5); },
     e_distanceJoint,
     [](b2Joint* j) {
         auto* d = static_cast<b2DistanceJoint*>(j);
         float stiffness = 0, damping = 0;
         // Box2D stores stiffness and damping, not frequency and damping ratio, and the conversion
         // depends on the masses of both bodies. Computing the expected pair from the joint's own
         // bodies keeps the test independent of the boxes' density.
         b2LinearStiffness(stiffness, damping, 2.0f, 0.5f, j->GetBodyA(), j->GetBodyB());
         EXPECT_FLOAT_EQ(d->GetStiffness(), stiffness);
         EXPECT_FLOAT_EQ(d->GetDamping(), damping);
         EXPECT_NEAR(d->GetLength(), 100.0f / 32.0f, kTolerance);
         // A spring needs room to move on both sides of its rest length of 3.125 m, so the minimum
         // must lie below it and the maximum has to be practically unbounded.
         EXPECT_LT(d->GetMinLength(), d->GetLength());
         EXPECT_GT(d->GetMaxLength(), 1e6f);
     }},
    {"RevoluteAnglesAreNegatedRadiansInIncreasingOrder",
     [] {
         // Negating the angles reverses their order: 30 and 90 degrees become -30 and -90, so the
         // record's upper angle turns into the joint's lower limit, -1.5708, and its lower angle
         // into the upper limit, -0.5236. Without the swap the lower limit would exceed the upper
         // one. A motor speed of 1 becomes minus two pi radians per second, while the torque
         // passes through unchanged.
         return joint(Kind::Revolute)
             .flag(key::kEnableLimit, true)
             .real(key::kLowerAngle, 30)
             .real(key::kUpperAngle, 90)
             .flag(key::kEnableMotor, true)
             .real(key::kMaxMotorTorque, 5)
             .real(key::kMotorSpeed, 1);
     },
     e_revoluteJoint,
     [](b2Joint* j) {
         auto* r = static_cast<b2RevoluteJoint*>(j);
         EXPECT_TRUE(r->IsLimitEnabled());
         EXPECT_NEAR(r->GetLowerLimit(), -1.5708f, kTolerance);
         EXPECT_NEAR(r->GetUpperLimit(), -0.5236f, kTolerance);
         EXPECT_TRUE(r->IsMotorEnabled());
         EXPECT_FLOAT_EQ(r->GetMaxMotorTorque(), 5.0f);
         EXPECT_NEAR(r->GetMotorSpeed(), -6.2832f, kTolerance);
         // The record gives no relative position, so the anchor is the centre of body "a".
         EXPECT_EQ(r->GetLocalAnchorA(), b2Vec2(0, 0));
     }},
    {"PrismaticTranslationsAreNegatedMetresInIncreasingOrder",
     [] {
         // Limits are divided by 32 and negated, which swaps them: -32 and 64 points become 1 and
         // -2 metres, so the lower limit is -2 and the upper is 1. The motor speed changes its
         // sign but is not divided by 32, and the force is kept as it is. The limit and motor
         // switches have keys of their own here, different from those of the revolute joint.
         return joint(Kind::Prismatic)
             .flag(key::kEnablePrismaticLimit, true)
             .real(key::kLowerTranslation, -32)
             .real(key::kUpperTranslation, 64)
             .flag(key::kEnablePrismaticMotor, true)
             .real(key::kMaxMotorForce, 7)
             .real(key::kPrismaticMotorSpeed, 3)
             .point(key::kAxis, {1, 0});
     },
     e_prismaticJoint,
     [](b2Joint* j) {
         auto* p = static_cast<b2PrismaticJoint*>(j);
         EXPECT_TRUE(p->IsLimitEnabled());
         EXPECT_NEAR(p->GetLowerLimit(), -2.0f, kTolerance);
         EXPECT_NEAR(p->GetUpperLimit(), 1.0f, kTolerance);
         EXPECT_TRUE(p->IsMotorEnabled());
         EXPECT_FLOAT_EQ(p->GetMaxMotorForce(), 7.0f);
         EXPECT_FLOAT_EQ(p->GetMotorSpeed(), -3.0f);
         // The horizontal part of the axis is negated; the next case shows that the vertical part
         // is not.
         EXPECT_EQ(p->GetLocalAxisA(), b2Vec2(-1, 0));
     }},
    {"PrismaticUpwardAxisStays",
     [] {
         return joint(Kind::Prismatic).point(key::kAxis, {0, 1});
     },
     e_prismaticJoint,
     [](b2Joint* j) { EXPECT_EQ(static_cast<b2PrismaticJoint*>(j)->GetLocalAxisA(), b2Vec2(0, 1)); }},
    {"WheelSpeedKeepsItsSignAndTheSpringIsConverted",
     [] {
         // Unlike the revolute motor, the wheel motor keeps its sign: 1 becomes plus two pi. The
         // value stored under the force key is read back as the joint's maximum motor torque,
         // without conversion. The axis is mirrored horizontally, as for the prismatic joint.
         return joint(Kind::Wheel)
             .flag(key::kEnableWheelMotor, true)
             .real(key::kWheelMaxMotorForce, 4)
             .real(key::kWheelMotorSpeed, 1)
             .real(key::kWheelFrequencyHz, 3)
             .real(key::kWheelDampingRatio, 0.5)
             .point(key::kAxis, {1, 0});
     },
     e_wheelJoint,
     [](b2Joint* j) {
         auto* w = static_cast<b2WheelJoint*>(j);
         EXPECT_TRUE(w->IsMotorEnabled());
         EXPECT_FLOAT_EQ(w->GetMaxMotorTorque(), 4.0f);
         EXPECT_NEAR(w->GetMotorSpeed(), 6.2832f, kTolerance);
         EXPECT_EQ(w->GetLocalAxisA(), b2Vec2(-1, 0));
         float stiffness = 0, damping = 0;
         b2LinearStiffness(stiffness, damping, 3.0f, 0.5f, j->GetBodyA(), j->GetBodyB());
         EXPECT_FLOAT_EQ(w->GetStiffness(), stiffness);
         EXPECT_FLOAT_EQ(w->GetDamping(), damping);
     }},
    {"WeldWithoutFrequencyIsRigid", [] { return joint(Kind::Weld); }, e_weldJoint,
     [](b2Joint* j) { EXPECT_EQ(static_cast<b2WeldJoint*>(j)->GetStiffness(), 0.0f); }},
    {"WeldWithFrequencyIsAnAngularSpring",
     [] { return joint(Kind::Weld).real(key::kFrequency, 4).real(key::kDampingRatio, 0.2); }, e_weldJoint,
     [](b2Joint* j) {
         float stiffness = 0, damping = 0;
         // A weld's spring resists rotation, so its conversion uses the bodies' rotational inertia
         // where the distance and wheel joints use mass. Using the linear function here would give
         // other numbers.
         b2AngularStiffness(stiffness, damping, 4.0f, 0.2f, j->GetBodyA(), j->GetBodyB());
         EXPECT_FLOAT_EQ(static_cast<b2WeldJoint*>(j)->GetStiffness(), stiffness);
         EXPECT_FLOAT_EQ(static_cast<b2WeldJoint*>(j)->GetDamping(), damping);
     }},
    {"PulleyGroundAnchorsAreDesignPointsFromTheTop",
     [] {
         // Ground anchors are world positions, so y is turned over against the design height
         // before scaling: (1024 - 200) / 32 = 25.75 and (1024 - 100) / 32 = 28.875, while x is
         // just 100 / 32 = 3.125 and 400 / 32 = 12.5. The ratio key is spelled out as `sw::key`
         // because the alias `key` in this file stands for `sw::jointkey`.
         return joint(Kind::Pulley)
             .point(key::kGroundAnchorA, {100, 200})
             .point(key::kGroundAnchorB, {400, 100})
             .real(sw::key::kRatio, 2);
     },
     e_pulleyJoint,
     [](b2Joint* j) {
         auto* p = static_cast<b2PulleyJoint*>(j);
         EXPECT_NEAR(p->GetGroundAnchorA().x, 3.125f, kTolerance);
         EXPECT_NEAR(p->GetGroundAnchorA().y, 25.75f, kTolerance);
         EXPECT_NEAR(p->GetGroundAnchorB().x, 12.5f, kTolerance);
         EXPECT_NEAR(p->GetGroundAnchorB().y, 28.875f, kTolerance);
         EXPECT_FLOAT_EQ(p->GetRatio(), 2.0f);
     }},
    {"CollideConnectedComesFromTheRecord", [] { return joint(Kind::Weld).collideConnected(true); },
     e_weldJoint, [](b2Joint* j) { EXPECT_TRUE(j->GetCollideConnected()); }},
};

INSTANTIATE_TEST_SUITE_P(Records, JointKinds, ::testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The relative position is multiplied by the node's scale, converted to metres and turned over in
// y: 10 * 2 / 32 = 0.625 and -(5 * 3) / 32 = -0.46875. The two scale factors differ so that mixing
// up the axes would show.
TEST_F(JointSceneTest, TheLocalAnchorUsesNodeAsScale)
{
    start(scene(JointRecord::of(Kind::Revolute, "j", "a", "b").relativePositions({10, 5}, {0, 0}),
                box("a", {300, 500}).scale(2, 3)));
    auto* r = static_cast<b2RevoluteJoint*>(jointOf("j"));
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->GetLocalAnchorA().x, 0.625f, kTolerance);
    EXPECT_NEAR(r->GetLocalAnchorA().y, -0.46875f, kTolerance);
}

TEST_F(JointSceneTest, AGearCouplesTheJointsOfTheJointNodesBeforeIt)
{
    // A Box2D gear works on two existing joints, each revolute or prismatic, whose first body is
    // the ground. That is why "r1" and "p2" name the static box first and the moving box second,
    // and why both come before the gear in the file.
    sw::SceneFile file = world();
    file.child(NodeRecord::gameWorld()
                   .child(box("g1", {300, 600}, sw::BodyRecord::Type::Static))
                   .child(box("g2", {400, 600}, sw::BodyRecord::Type::Static))
                   .child(box("a", {300, 500}))
                   .child(box("b", {400, 500}))
                   .child(JointRecord::of(Kind::Revolute, "r1", "g1", "a").node())
                   .child(JointRecord::of(Kind::Prismatic, "p2", "g2", "b").point(key::kAxis, {0, 1}).node())
                   .child(JointRecord::gear("gear", "a", "b", "r1", "p2", 3).node()));
    start(file);
    auto* gear = static_cast<b2GearJoint*>(jointOf("gear"));
    ASSERT_NE(gear, nullptr);
    EXPECT_EQ(gear->GetType(), e_gearJoint);
    EXPECT_EQ(gear->GetJoint1(), jointOf("r1"));
    EXPECT_EQ(gear->GetJoint2(), jointOf("p2"));
    EXPECT_FLOAT_EQ(gear->GetRatio(), 3.0f);
}

TEST_F(JointSceneTest, AGearBeforeTheJointsItCouplesGetsNoJoint)
{
    sw::SceneFile file = world();
    file.child(NodeRecord::gameWorld()
                   .child(JointRecord::gear("gear", "a", "b", "r1", "r2", 1).node())
                   .child(box("g1", {300, 600}, sw::BodyRecord::Type::Static))
                   .child(box("g2", {400, 600}, sw::BodyRecord::Type::Static))
                   .child(box("a", {300, 500}))
                   .child(box("b", {400, 500}))
                   .child(JointRecord::of(Kind::Revolute, "r1", "g1", "a").node())
                   .child(JointRecord::of(Kind::Revolute, "r2", "g2", "b").node()));
    start(file);
    // The extra ticks run after "r1" and "r2" have been made, and the gear must still have no
    // joint. The count of 2 confirms that those two joints are all the world holds.
    tick(2);
    EXPECT_NE(jointOf("r1"), nullptr);
    EXPECT_EQ(jointOf("gear"), nullptr);
    EXPECT_EQ(physicsWorld()->GetJointCount(), 2);
}

// Where the joined nodes are found, relative to the joint node.
struct FindCase {
    const char* name;
    bool jointNested;      // the joint sits in a plain node, the bodies beside that node
    bool jointBeforeNodes; // the joint record comes first in the file
};

class JointFinding : public JointSceneTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(JointFinding, LateLoadingFindsBothNodes)
{
    const JointRecord distance = JointRecord::of(Kind::Distance, "j", "a", "b");
    // The holder is added to the layer in every case, but it contains the joint just in the nested
    // one, where `jointBeforeNodes` has no effect.
    NodeRecord holder = NodeRecord::node("holder");
    if (GetParam().jointNested) holder.child(JointRecord(distance).node());
    NodeRecord layer = NodeRecord::gameWorld();
    if (GetParam().jointBeforeNodes && !GetParam().jointNested) layer.child(JointRecord(distance).node());
    layer.child(box("a", {300, 500})).child(box("b", {400, 500})).child(holder);
    if (!GetParam().jointBeforeNodes && !GetParam().jointNested) layer.child(JointRecord(distance).node());
    sw::SceneFile file = world();
    start(file.child(layer));

    // Asked through the protocol, because the test is about which nodes were found as well as
    // about the resulting joint.
    auto* protocol = dynamic_cast<LHJointsProtocol*>(node("j"));
    ASSERT_NE(protocol, nullptr);
    EXPECT_EQ(protocol->getNodeA(), node("a"));
    EXPECT_EQ(protocol->getNodeB(), node("b"));
    ASSERT_NE(protocol->getJoint(), nullptr);
    EXPECT_EQ(protocol->getJoint()->GetBodyA(), body("a"));
}

// With the joint first in the file, its nodes do not exist yet when it is loaded, so the search
// has to happen later. In the nested case the holder contains neither "a" nor "b", so the search
// has to go beyond the parent.
const FindCase kFindCases[] = {
    {"InTheParentAfterTheNodes", false, false},
    {"InTheParentBeforeTheNodes", false, true},
    {"InTheSceneWhenTheParentHasNeither", true, false},
};

INSTANTIATE_TEST_SUITE_P(Places, JointFinding, ::testing::ValuesIn(kFindCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JointSceneTest, TheParentsSubtreeWinsOverTheRestOfTheScene)
{
    // `box` uses its name as the unique id, and the later `name` call changes the name alone. Two
    // nodes therefore share the id "a" and can still be told apart. The outer one comes first in
    // the file, so a match on file order alone would pick the wrong node.
    sw::SceneFile file = world();
    file.child(NodeRecord::gameWorld()
                   .child(box("a", {300, 500}).name("outer a"))
                   .child(NodeRecord::node("holder")
                              .child(box("a", {200, 500}).name("inner a"))
                              .child(box("b", {400, 500}))
                              .child(JointRecord::of(Kind::Distance, "j", "a", "b").node())));
    start(file);
    auto* protocol = dynamic_cast<LHJointsProtocol*>(node("j"));
    ASSERT_NE(protocol, nullptr);
    EXPECT_EQ(protocol->getNodeA(), node("inner a"));
}

// A false flag leaves that end of the joint without an id. `warnings` is the total expected after
// several ticks, one for each absent id, so a warning repeated on every pass would fail the case.
struct MissingIdCase {
    const char* name;
    bool hasA;
    bool hasB;
    int warnings;
};

class JointMissingIds : public JointSceneTest, public ::testing::WithParamInterface<MissingIdCase> {};

TEST_P(JointMissingIds, WarnOncePerMissingIdAndMakeNoJoint)
{
    start(
        scene(JointRecord::of(Kind::Distance, "j", GetParam().hasA ? "a" : "", GetParam().hasB ? "b" : "")));
    tick(3);
    EXPECT_EQ(logged("WARNING: Joint j is not connected to a node"), GetParam().warnings);
    EXPECT_NE(node("j"), nullptr) << "the node stays in the tree";
    EXPECT_EQ(jointOf("j"), nullptr);
    EXPECT_EQ(physicsWorld()->GetJointCount(), 0);
}

const MissingIdCase kMissingIdCases[] = {
    {"NoNodeA", false, true, 1},
    {"NoNodeB", true, false, 1},
    {"Neither", false, false, 2},
};

INSTANTIATE_TEST_SUITE_P(Records, JointMissingIds, ::testing::ValuesIn(kMissingIdCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An id that matches no node is treated differently from an absent one: there is no joint in
// either case, but here nothing may be logged, even after several passes.
TEST_F(JointSceneTest, AnIdOfNoNodeIsTriedAgainAtEachDrawingPassWithoutAWord)
{
    start(scene(JointRecord::of(Kind::Distance, "j", "a", "nobody")));
    tick(3);
    EXPECT_EQ(jointOf("j"), nullptr);
    EXPECT_EQ(logged("WARNING"), 0);
}

struct QueryCase {
    const char* name;
    Kind kind;
    bool (LHNodeProtocol::*query)() const;
};

class JointKindQueries : public JointSceneTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(JointKindQueries, EachKindAnswersItsOwnQueryOnly)
{
    // Neither end is named, so the answers have to come from the node's kind alone, without a
    // joint having been made.
    start(scene(JointRecord::of(GetParam().kind, "j", "", "")));
    const LHNodeProtocol* protocol = LHNodeProtocol::LHGetNodeProtocol(node("j"));
    ASSERT_NE(protocol, nullptr);
    bool (LHNodeProtocol::*queries[])() const = {&LHNodeProtocol::isDistanceJointNode,
                                                 &LHNodeProtocol::isRevoluteJointNode,
                                                 &LHNodeProtocol::isPrismaticJointNode,
                                                 &LHNodeProtocol::isWheelJointNode,
                                                 &LHNodeProtocol::isLHWeldJointNode,
                                                 &LHNodeProtocol::isPulleyJointNode,
                                                 &LHNodeProtocol::isGearJointNode,
                                                 &LHNodeProtocol::isRopeJointNode,
                                                 &LHNodeProtocol::isJoint,
                                                 &LHNodeProtocol::isNode,
                                                 &LHNodeProtocol::isSprite};
    // Exactly one query in the list may return true, the one in the table row. `isJoint`, `isNode`
    // and `isSprite` appear in no row, so they must return false for every kind.
    for (auto query : queries)
        EXPECT_EQ((protocol->*query)(), query == GetParam().query);
}

const QueryCase kQueryCases[] = {
    {"Distance", Kind::Distance, &LHNodeProtocol::isDistanceJointNode},
    {"Revolute", Kind::Revolute, &LHNodeProtocol::isRevoluteJointNode},
    {"Prismatic", Kind::Prismatic, &LHNodeProtocol::isPrismaticJointNode},
    {"Wheel", Kind::Wheel, &LHNodeProtocol::isWheelJointNode},
    {"Weld", Kind::Weld, &LHNodeProtocol::isLHWeldJointNode},
    {"Pulley", Kind::Pulley, &LHNodeProtocol::isPulleyJointNode},
    {"Gear", Kind::Gear, &LHNodeProtocol::isGearJointNode},
    {"Rope", Kind::Rope, &LHNodeProtocol::isRopeJointNode},
};

INSTANTIATE_TEST_SUITE_P(Kinds, JointKindQueries, ::testing::ValuesIn(kQueryCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
