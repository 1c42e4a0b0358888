/*
 * Puts joint nodes through records Box2D cannot take, ids that lead nowhere, and removals in
 * varying order, then checks what the nodes and the physics world still hold. scene() lays down
 * four boxes, then extra nodes, then the joints in the order given. A test starts such a scene,
 * runs frames, removes or adds something, and reads the joint both through its node and through
 * the world's counts, since the two must agree. Nodes read after their own removal are held by a
 * RefPtr, as the scene's reference is then gone.
 */
#include "engine/core/RefPtr.h"
#include "engine/input/Touch.h"
#include "runtime/joints/LHGearJointNode.h"
#include "runtime/joints/LHJointsProtocol.h"
#include "runtime/joints/LHRopeJointNode.h"
#include "runtime/nodes/LHNodeProtocol.h"
#include "runtime/scene/LHScene.h"
#include "tests/runtime/joints/JointSceneTest.h"
#include "tools/scenewriter/JointKeys.h"
#include "tools/scenewriter/SceneKeys.h"

#include <box2d/box2d.h>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using sw::JointRecord;
using sw::NodeRecord;
using Kind = JointRecord::Kind;
namespace key = sw::jointkey;

// Boxes "a" and "b" (dynamic), grounds "g1" and "g2" (static), the nodes given, and the given
// joints, in order.
sw::SceneFile scene(std::initializer_list<JointRecord> joints, std::initializer_list<NodeRecord> nodes = {})
{
    NodeRecord layer = NodeRecord::gameWorld()
                           .child(JointSceneTest::box("g1", {300, 600}, sw::BodyRecord::Type::Static))
                           .child(JointSceneTest::box("g2", {400, 600}, sw::BodyRecord::Type::Static))
                           .child(JointSceneTest::box("a", {300, 500}))
                           .child(JointSceneTest::box("b", {400, 500}));
    // Extra nodes go in before the joints, so a joint's record can name one that already stands in
    // the file.
    for (const NodeRecord& node : nodes)
        layer.child(node);
    for (JointRecord joint : joints)
        layer.child(joint.node());
    sw::SceneFile file = JointSceneTest::world(10);
    file.child(layer);
    return file;
}

struct RefusedCase {
    const char* name;
    std::function<JointRecord()> record;
    // A part of the message, which must be found in exactly one log entry. It names the reason, so
    // a record refused on other grounds fails the test.
    const char* logLine;
};

class JointsBox2dWouldAbortOn : public JointSceneTest, public ::testing::WithParamInterface<RefusedCase> {};

// Box2D's live assertions would end the process; the node makes no joint and says why once.
TEST_P(JointsBox2dWouldAbortOn, MakeNoJointAndLogOneLine)
{
    // "r3" ends on a static body, which Box2D's gear cannot move.
    start(scene(
        {JointRecord::of(Kind::Revolute, "r1", "g1", "a"), JointRecord::of(Kind::Revolute, "r2", "g2", "b"),
         JointRecord::of(Kind::Distance, "d1", "g1", "a"), JointRecord::of(Kind::Distance, "d2", "g2", "b"),
         JointRecord::of(Kind::Revolute, "r3", "a", "g2"), GetParam().record()}));
    // Three frames give the node the chance to try again, and a repeated attempt would log a
    // second line.
    tick(3);
    EXPECT_NE(node("j"), nullptr);
    EXPECT_EQ(jointOf("j"), nullptr);
    // The five are "r1", "r2", "d1", "d2" and "r3", which are made in each case. A sixth would
    // mean that "j" had reached the world after all.
    EXPECT_EQ(physicsWorld()->GetJointCount(), 5);
    EXPECT_EQ(logged(GetParam().logLine), 1);
}

JointRecord selfJoint(Kind kind)
{
    // The axis and the ratio are good values, so that a prismatic, wheel or pulley joint is not
    // refused for lacking them before the shared body is noticed.
    return JointRecord::of(kind, "j", "a", "a").point(key::kAxis, {1, 0}).real(sw::key::kRatio, 1);
}

// Besides joints of one body, the table covers pulley ratios that are missing, zero, negative or
// as small as 1e-9, gears over unsuitable joints, and missing or zero axes. The gear over "r3"
// appears with "r3" in either place, because both coupled joints have to pass the same test.
const RefusedCase kRefusedCases[] = {
    {"ADistanceJointOfABodyToItself", [] { return selfJoint(Kind::Distance); }, "joins a body to itself"},
    {"ARevoluteJointOfABodyToItself", [] { return selfJoint(Kind::Revolute); }, "joins a body to itself"},
    {"APrismaticJointOfABodyToItself", [] { return selfJoint(Kind::Prismatic); }, "joins a body to itself"},
    {"AWheelJointOfABodyToItself", [] { return selfJoint(Kind::Wheel); }, "joins a body to itself"},
    {"AWeldJointOfABodyToItself", [] { return selfJoint(Kind::Weld); }, "joins a body to itself"},
    {"APulleyJointOfABodyToItself", [] { return selfJoint(Kind::Pulley); }, "joins a body to itself"},
    {"ARopeOfABodyToItself", [] { return JointRecord::rope("j", "a", "a", 100, 2, 10); },
     "joins a body to itself"},
    {"AGearOfABodyToItself", [] { return JointRecord::gear("j", "a", "a", "r1", "r2", 1); },
     "joins a body to itself"},
    {"APulleyWithoutARatio", [] { return JointRecord::of(Kind::Pulley, "j", "a", "b"); },
     "pulley joint \"j\""},
    {"APulleyWithRatioZero",
     [] { return JointRecord::of(Kind::Pulley, "j", "a", "b").real(sw::key::kRatio, 0); },
     "pulley joint \"j\""},
    {"APulleyWithANegativeRatio",
     [] { return JointRecord::of(Kind::Pulley, "j", "a", "b").real(sw::key::kRatio, -2); },
     "pulley joint \"j\""},
    {"APulleyWithATinyRatio",
     [] { return JointRecord::of(Kind::Pulley, "j", "a", "b").real(sw::key::kRatio, 1e-9); },
     "pulley joint \"j\""},
    {"AGearOverDistanceJoints", [] { return JointRecord::gear("j", "a", "b", "d1", "d2", 1); },
     "gear joint \"j\" couples joints that are not all revolute or prismatic"},
    {"AGearOverARevoluteAndADistanceJoint", [] { return JointRecord::gear("j", "a", "b", "r1", "d2", 1); },
     "gear joint \"j\" couples joints that are not all revolute or prismatic"},
    {"AGearOverAJointWhoseSecondBodyIsStatic", [] { return JointRecord::gear("j", "a", "b", "r1", "r3", 1); },
     "gear joint \"j\" couples a joint whose second body is not dynamic"},
    {"AGearWhoseFirstJointEndsOnAStaticBody", [] { return JointRecord::gear("j", "b", "a", "r3", "r2", 1); },
     "gear joint \"j\" couples a joint whose second body is not dynamic"},
    {"APrismaticJointWithoutAnAxis", [] { return JointRecord::of(Kind::Prismatic, "j", "a", "b"); },
     "joint \"j\" has a zero axis"},
    {"AWheelJointWithAZeroAxis",
     [] {
         // An axis written as zero must end like an axis left out, as in the prismatic case before
         // it, and with the same message.
         return JointRecord::of(Kind::Wheel, "j", "a", "b").point(key::kAxis, {0, 0});
     },
     "joint \"j\" has a zero axis"},
};

INSTANTIATE_TEST_SUITE_P(Records, JointsBox2dWouldAbortOn, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Box2D does not know that a gear depends on the joints it couples.
TEST_F(JointSceneTest, AGearGoesBeforeAJointItCouplesWhenThatJointsBodyGoes)
{
    start(scene({JointRecord::of(Kind::Revolute, "r1", "g1", "a"),
                 JointRecord::of(Kind::Revolute, "r2", "g2", "b"),
                 JointRecord::gear("gear", "a", "b", "r1", "r2", 1)}));
    ASSERT_NE(jointOf("gear"), nullptr);
    // Keeps the gear's node alive so it can still be asked for its joint if it leaves the scene.
    const eng::RefPtr<eng::Node> gear(node("gear"));
    tick(1); // the loading frame's pool lets go of the nodes

    // Box2D frees a body's joints with it, here "r1". The gear is listed by "a" and "b" and not by
    // "g1", so Box2D would leave it in the world pointing at a freed joint; it has to be destroyed
    // first.
    node("g1")->removeFromParent();

    EXPECT_EQ(dynamic_cast<LHJointsProtocol*>(gear.get())->getJoint(), nullptr);
    EXPECT_EQ(node("r1"), nullptr) << "the joint node left with the body";
    // Just "r2" is left, since both "r1" and the gear are gone.
    EXPECT_EQ(physicsWorld()->GetJointCount(), 1);
    // The solver reads the coupled joints of a gear in each step, so a gear left behind would
    // touch freed memory in these frames.
    tick(10);
    EXPECT_NE(jointOf("r2"), nullptr);
}

TEST_F(JointSceneTest, AGearGoesBeforeAJointItCouplesWhenThatJointNodeGoes)
{
    start(scene({JointRecord::of(Kind::Revolute, "r1", "g1", "a"),
                 JointRecord::of(Kind::Revolute, "r2", "g2", "b"),
                 JointRecord::gear("gear", "a", "b", "r1", "r2", 1)}));
    auto* gear = nodeOf<LHGearJointNode>("gear");
    ASSERT_NE(gear, nullptr);
    ASSERT_NE(gear->getJoint(), nullptr);
    tick(1);

    // Both bodies stay this time, so the joint ends through its own node and not through a body's
    // destruction. The gear must still go first, while its node stays and keeps naming "r2".
    node("r1")->removeFromParent();

    EXPECT_EQ(gear->getJoint(), nullptr);
    EXPECT_EQ(gear->getJointNodeA(), nullptr) << "a removed joint node reads as gone";
    EXPECT_EQ(gear->getJointNodeB(), node("r2"));
    EXPECT_EQ(physicsWorld()->GetJointCount(), 1);
    tick(10);
}

// Each retry searched the whole scene: thousands of such joints took seconds a frame.
TEST_F(JointSceneTest, AJointNamingAMissingNodeSearchesOnlyOnceANodeCarriesItsId)
{
    start(scene({JointRecord::of(Kind::Distance, "j", "a", "later")}));
    tick(5);
    // Zero and not one: that no node carries the id is known without walking the scene, even for
    // the first attempt.
    EXPECT_EQ(scene_->uuidSearches, 0);
    EXPECT_EQ(jointOf("j"), nullptr);

    // Added to the running scene from a record, as a program might do. The next frame must notice
    // the new id and make the joint without being told.
    LHNodeProtocol::createLHNodeWithDictionary(LHDictionary(parse(box("later", {350, 500}).value())),
                                               scene_->getGameWorldNode());
    tick(1);

    EXPECT_NE(jointOf("j"), nullptr);
    EXPECT_EQ(jointOf("j")->GetBodyB(), body("later"));
}

// A scene file may give the scene an id that its joints name: the scene is never below itself,
// so no search finds it, and each drawing pass searched the whole scene again for every such
// joint. A search is made again once the tree or the nodes' ids have changed.
enum class Reach { NodeArrives, NodeTakesTheId };

// The joint names "scene" at one end and "a" at the other. The last two fields are the names of
// the nodes whose bodies it must join once the id can be reached, in the joint's own order.
struct UnreachableCase {
    const char* title;
    const char* uuidA;
    const char* uuidB;
    Reach reach; // how a node below the scene comes to carry "scene"
    const char* joinedA;
    const char* joinedB;
};

class JointNamingTheScene : public JointSceneTest, public ::testing::WithParamInterface<UnreachableCase> {};

TEST_P(JointNamingTheScene, SearchesAgainOnlyOnceTheTreeOrTheIdsChange)
{
    const UnreachableCase& c = GetParam();
    sw::SceneFile file = scene({JointRecord::of(Kind::Distance, "j", c.uuidA, c.uuidB)});
    // The scene itself now carries the id the joint names, so the id is in use although no node
    // below the scene has it.
    file.set("uuid", sw::PlistValue::string("scene"));
    start(file);
    ASSERT_EQ(scene_->getUuid(), "scene");
    tick(1);
    // Taken after a frame, so the searches made while loading and at the first attempt do not
    // count; from here on the number must stand still.
    const int searches = scene_->uuidSearches;
    tick(5);
    EXPECT_EQ(scene_->uuidSearches, searches) << "no search while nothing changed";
    EXPECT_EQ(jointOf("j"), nullptr);

    // The two branches change one thing each: a new box brings the id into the tree, or "b" takes
    // it while the tree stays as it was. Watching the tree alone would miss the second.
    if (c.reach == Reach::NodeArrives)
        LHNodeProtocol::createLHNodeWithDictionary(
            LHDictionary(parse(box("reached", {350, 400}).uuid("scene").value())),
            scene_->getGameWorldNode());
    else
        LHNodeProtocol::LHGetNodeProtocol(node("b"))->setUuid("scene");
    tick(1);

    // The ends must keep their order. With "scene" given first, the arriving box becomes body A
    // and "a" becomes body B.
    ASSERT_NE(jointOf("j"), nullptr);
    EXPECT_EQ(jointOf("j")->GetBodyA(), body(c.joinedA));
    EXPECT_EQ(jointOf("j")->GetBodyB(), body(c.joinedB));
}

// In the last row "b" takes the id "scene", so a joint from "a" to "scene" ends up between "a" and
// "b".
const UnreachableCase kUnreachableCases[] = {
    {"NodeThenSceneUntilANodeArrives", "a", "scene", Reach::NodeArrives, "a", "reached"},
    {"SceneThenNodeUntilANodeArrives", "scene", "a", Reach::NodeArrives, "reached", "a"},
    {"NodeThenSceneUntilANodeTakesTheId", "a", "scene", Reach::NodeTakesTheId, "a", "b"},
};

INSTANTIATE_TEST_SUITE_P(Ids, JointNamingTheScene, ::testing::ValuesIn(kUnreachableCases),
                         [](const auto& info) { return std::string(info.param.title); });

// Each game-world node has a physics world of its own; a joint across two was kept in one world
// and listed by the other's body, and Box2D's island then overflowed.
TEST_F(JointSceneTest, AJointBetweenBodiesOfTwoGameWorldsIsNotMadeAndSaysSoOnce)
{
    sw::SceneFile file = JointSceneTest::world(10);
    file.child(NodeRecord::gameWorld()
                   .child(JointSceneTest::box("a", {300, 500}))
                   .child(JointRecord::of(Kind::Revolute, "j", "a", "elsewhere").node()));
    // A game-world node of its own, so "elsewhere" belongs to another b2World than "a", though the
    // joint finds both by id in the one scene.
    file.child(NodeRecord::gameWorld().child(JointSceneTest::box("elsewhere", {400, 500})));
    start(file);

    EXPECT_NE(node("j"), nullptr);
    EXPECT_EQ(jointOf("j"), nullptr);
    EXPECT_EQ(logged("joint \"j\" joins bodies or joints of two physics worlds"), 1);
    tick(3);
    // Each body is asked for its own world, so a joint kept in either of the two would be counted.
    EXPECT_EQ(body("a")->GetWorld()->GetJointCount(), 0);
    EXPECT_EQ(body("elsewhere")->GetWorld()->GetJointCount(), 0);
}

// Box2D 2.4 gives a dynamic body without fixtures no mass: with a static one, nothing can move
// under the joint, and the spring's unlimited length made the solver's bias infinite, then NaN.
TEST_F(JointSceneTest, ASpringBetweenBodiesThatCannotMoveLeavesThemFinite)
{
    // The frequency makes the distance joint a spring, and the size of zero leaves "hollow"
    // without fixtures.
    start(scene({JointRecord::of(Kind::Distance, "j", "g1", "hollow").real(key::kFrequency, 4)},
                {JointSceneTest::box("hollow", {300, 400}).size({0, 0})}));
    // Unlike the refused records, this joint is made, so its numbers have to stay finite with no
    // mass to act on.
    ASSERT_NE(jointOf("j"), nullptr);
    tick(3);
    for (const char* name : {"g1", "hollow"}) {
        EXPECT_TRUE(body(name)->GetPosition().IsValid()) << name;
        EXPECT_TRUE(std::isfinite(body(name)->GetAngle())) << name;
    }
}

TEST_F(JointSceneTest, AJointNodeRemovedOnItsOwnTakesItsJointOutOfTheWorld)
{
    start(scene({JointRecord::of(Kind::Distance, "j", "a", "b")}));
    tick(1); // the loading frame's pool lets go of the nodes
    ASSERT_EQ(physicsWorld()->GetJointCount(), 1);

    node("j")->removeFromParent();

    EXPECT_EQ(physicsWorld()->GetJointCount(), 0);
    // The world's count alone is not enough: the body keeps a list of its own, which must have let
    // go of the joint as well.
    EXPECT_EQ(body("a")->GetJointList(), nullptr);
    // Destroying a body frees the joints it still lists, so a joint left in that list would be
    // freed a second time here.
    node("a")->removeFromParent();
    tick(3);
}

TEST_F(JointSceneTest, AJointNodeThatOutlivesItsBodyForgetsTheJointBox2dFreed)
{
    start(scene({JointRecord::of(Kind::Weld, "j", "a", "b")}));
    // A plain pointer into the node, usable after the removal just because the RefPtr on the next
    // line keeps the node alive.
    auto* joint = nodeOf<LHJointsProtocol>("j");
    const eng::RefPtr<eng::Node> held(node("j"));
    tick(1);

    // The removal reaches the joint from the body's side: Box2D frees it together with the body,
    // and the node must drop its pointer although nobody removed the node itself.
    node("a")->removeFromParent();

    EXPECT_EQ(held->getParent(), nullptr) << "removed with the body";
    EXPECT_EQ(joint->getJoint(), nullptr);
    EXPECT_EQ(joint->getNodeA(), nullptr) << "a removed node reads as gone";
    EXPECT_EQ(physicsWorld()->GetJointCount(), 0);
}

TEST_F(JointSceneTest, JointNodesThatOutliveTheirWorldLetItGoInOnePiece)
{
    sw::SceneFile file = scene(
        {JointRecord::of(Kind::Distance, "j", "a", "b"), JointRecord::rope("rope", "g1", "g2", 120, 2, 10)});
    // Loaded but not run, so this reference is what keeps the scene alive, and resetting it takes
    // the physics world down.
    eng::RefPtr<LHScene> held(load(file));
    ASSERT_NE(held.get(), nullptr);
    tick(1);
    eng::RefPtr<eng::Node> joint(held->getChildNodeWithName("j"));
    auto* rope = dynamic_cast<LHRopeJointNode*>(held->getChildNodeWithName("rope"));
    ASSERT_NE(rope, nullptr);
    eng::RefPtr<eng::Node> keptRope(rope);
    // The grounds stand at x = 300 and x = 400, so an upright line at x = 350 crosses the rope
    // midway between them. After that the rope owns cut bodies and joints besides its span joint,
    // more pointers to forget.
    rope->cutWithLineFromPointA({350, 700}, {350, 500});
    ASSERT_NE(rope->getCutBodyA(), nullptr);

    held.reset(); // the scene, its game world and the physics world go

    // The nodes outlive the world, so the pointers to its joints and bodies must read null by now
    // and not lead into freed memory.
    EXPECT_EQ(dynamic_cast<LHJointsProtocol*>(joint.get())->getJoint(), nullptr);
    EXPECT_EQ(rope->getCutBodyA(), nullptr);
    EXPECT_EQ(rope->getSpanJoint(), nullptr);
    // Released last on purpose: the nodes are destroyed with no world left, and their clean-up
    // must not try to free Box2D objects again.
    joint.reset();
    keptRope.reset();
}

// After a cut the rope's joints have no user data: its nodes' bodies go without it.
TEST_F(JointSceneTest, ACutRopeWhoseNodeGoesStopsReadingItAndFreesWhatIsLeftOnce)
{
    // Drawing is switched on, so the frames after the removal also draw what is left of the cut
    // rope.
    start(scene({JointRecord::rope("rope", "g1", "g2", 120, 2, 10).flag(key::kShouldDraw, true)}));
    auto* rope = nodeOf<LHRopeJointNode>("rope");
    ASSERT_NE(rope, nullptr);
    rope->cutWithLineFromPointA({350, 700}, {350, 500});
    ASSERT_NE(rope->getSpanJoint(), nullptr);
    tick(1);

    // Takes the body under one half of the cut rope. The span joint and the first cut joint hang
    // on it and go with it, while the second half still hangs from "g2".
    node("g1")->removeFromParent();

    // The rope stays in the scene, whereas a weld's node leaves together with its body. It goes on
    // with one end and must read the other as null.
    EXPECT_NE(rope->getParent(), nullptr);
    EXPECT_EQ(rope->getNodeA(), nullptr);
    EXPECT_EQ(rope->getSpanJoint(), nullptr) << "freed by Box2D with the body";
    EXPECT_EQ(rope->getCutJointA(), nullptr);
    EXPECT_NE(rope->getCutJointB(), nullptr);
    tick(3);
    // Frees the half that is left, and nothing twice: the parts Box2D has already taken must be
    // skipped.
    rope->removeFromParent();
    EXPECT_EQ(physicsWorld()->GetJointCount(), 0);
    // The three are "g2", "a" and "b". "g1" went before, and the bodies the cut made have gone
    // with the rope.
    EXPECT_EQ(physicsWorld()->GetBodyCount(), 3);
}

} // namespace

namespace {

// The cut ends fall under gravity, so the broad phase moves their boxes.
TEST_F(JointSceneTest, ANegativeThicknessGivesCutEndsOfNoSize)
{
    // The thickness is the -4; the other values are those of the cut ropes before.
    start(scene({JointRecord::rope("rope", "g1", "g2", 120, -4, 10)}));
    auto* rope = nodeOf<LHRopeJointNode>("rope");
    ASSERT_NE(rope, nullptr);
    rope->cutWithLineFromPointA({350, 700}, {350, 500});
    ASSERT_NE(rope->getCutBodyA(), nullptr);
    // Held at zero, since a negative radius would turn the shape's bounding box inside out, with
    // its lower corner above its upper one.
    EXPECT_EQ(rope->getCutBodyA()->GetFixtureList()->GetShape()->m_radius, 0.0f);
    tick(10);
    // Scaled by 32 the height compares with the 600 at which both grounds stand, so the loose end
    // has to be below them: it moves as a body although its shape has no size.
    EXPECT_LT(rope->getCutBodyA()->GetPosition().y * 32.0f, 600.0f);
}

} // namespace
