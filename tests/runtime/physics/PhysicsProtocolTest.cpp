/*
 * Checks how a node and its Box2D body are kept in step, in both directions. Position, rotation
 * and scale set on a node reach the body at once, so those tests look at it without a tick; a pose
 * set on the body reaches the node in a later visit, so those tests call step() and tick() first.
 * Throughout, 32 points make one metre, and a node's clockwise degrees become the body's
 * counter-clockwise radians with the sign turned. The remaining tests cover what happens to bodies
 * and joints when a node is destroyed, and the transform from a node up to its layer.
 */
#include "engine/core/RefPtr.h"
#include "runtime/box2d/LHBox2dDestructionListener.h"
#include "runtime/box2d/LHBox2dUserData.h"
#include "runtime/box2d/LHBox2dWorld.h"
#include "runtime/physics/LHBodyShape.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/physics/LHPhysicsProtocol.h"
#include "tests/runtime/physics/GeometryNode.h"
#include "tests/runtime/physics/PhysicsSceneTest.h"
#include "tools/scenewriter/NodeRecord.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace {

using sw::BodyRecord;
using sw::NodeRecord;

constexpr float kPi = std::numbers::pi_v<float>;

// Without gravity the body stays where it is put, so the poses compared come from the test's own
// moves and not from falling.
BodyRecord floating(BodyRecord::Shape shape = BodyRecord::Shape::Rectangle)
{
    return BodyRecord::dynamic(shape).gravityScale(0);
}

// The centre anchor makes the node's position and the body's origin the same point, which keeps
// the expected numbers free of anchor offsets.
NodeRecord centred(const std::string& name, sw::Size size)
{
    return NodeRecord::node(name).size(size).anchor(0.5, 0.5);
}

// Reads the first fixture and casts it unchecked, so the body must have one and it must be a
// polygon. The vertices are copied out, so a list taken before a rescale can be compared with one
// taken after.
std::vector<b2Vec2> polygonOf(b2Body* body)
{
    const auto* shape = static_cast<const b2PolygonShape*>(body->GetFixtureList()->GetShape());
    return std::vector<b2Vec2>(shape->m_vertices, shape->m_vertices + shape->m_count);
}

// Sums half the cross product of each corner with the next, the modulo closing the ring. The
// result is positive when the corners run counter-clockwise: the box (1, 2), (-1, 2), (-1, -2),
// (1, -2) gives 2 for each of its four sides, 8 in all.
float signedArea(const std::vector<b2Vec2>& p)
{
    float area = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i)
        area += 0.5f * b2Cross(p[i], p[(i + 1) % p.size()]);
    return area;
}

using PhysicsProtocol = PhysicsSceneTest;

// Kept as the scene files expect: the body starts where the node's anchor point is in world space.
TEST_F(PhysicsProtocol, bodiesAreCreatedAtTheWorldPositionOfTheirNode)
{
    start(tinyWorld().child(NodeRecord::gameWorld().child(
        centred("parent", {100, 100})
            .at({200, 300})
            .child(centred("child", {20, 20}).offsetFromParent({50, 20}).physics(floating())))));

    eng::Node* child = node("child");
    // The parent at (200, 300) plus the offset (50, 20) puts the child at (250, 320), which is
    // (7.8125, 10) in metres.
    const eng::Vec2 world = child->getParent()->convertToWorldSpace(child->getPosition());
    EXPECT_NEAR(world.x, 250.0f, 1e-3f);
    EXPECT_NEAR(world.y, 320.0f, 1e-3f);
    EXPECT_NEAR(body("child")->GetPosition().x, 250.0f / 32.0f, 1e-5f);
    EXPECT_NEAR(body("child")->GetPosition().y, 320.0f / 32.0f, 1e-5f);
}

// Rotations are in degrees and clockwise, as nodes take them; the expected angle has the opposite
// sense.
struct AngleCase {
    const char* label;
    double parentRotation;
    double childRotation;
    float bodyAngle; // radians, counter-clockwise
};

class BodyAngle : public PhysicsSceneTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(BodyAngle, isTheNegatedWorldRotationOfTheNodeInRadians)
{
    const AngleCase& c = GetParam();
    // The child sits on the parent's centre and both rotations add up: 10 and 30 clockwise make
    // 40, so the body stands at -40 degrees, about -0.698 radians.
    start(tinyWorld().child(NodeRecord::gameWorld().child(centred("parent", {100, 100})
                                                              .at({384, 512})
                                                              .rotation(c.parentRotation)
                                                              .child(centred("child", {20, 20})
                                                                         .offsetFromParent({0, 0})
                                                                         .rotation(c.childRotation)
                                                                         .physics(floating())))));

    EXPECT_NEAR(body("child")->GetAngle(), c.bodyAngle, 1e-6f) << c.label;
}

// The labels contain spaces, which test names may not, so the cases are named by index and the
// label goes into the failure message.
INSTANTIATE_TEST_SUITE_P(Rotations, BodyAngle,
                         ::testing::Values(AngleCase{"30 clockwise", 0, 30, -kPi / 6},
                                           AngleCase{"under a parent turned 10", 10, 30, -40 * kPi / 180},
                                           AngleCase{"90 counter-clockwise", 0, -90, kPi / 2}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(PhysicsProtocol, settingTheNodePositionMovesTheBodyAtOnceAndWakesIt)
{
    start(tinyWorld().child(NodeRecord::gameWorld().child(
        centred("crate", {32, 32}).at({100, 100}).physics(floating().allowSleep(true)))));
    b2Body* crate = body("crate");
    // Put to sleep by hand, so that being awake at the end can be put down to the node's setters.
    crate->SetAwake(false);

    node("crate")->setPosition(eng::Vec2(320, 64));
    node("crate")->setRotation(90);

    // 320 / 32 and 64 / 32 are exact in floating point, so the position is compared without a
    // tolerance.
    EXPECT_EQ(crate->GetPosition(), b2Vec2(10, 2));
    EXPECT_NEAR(crate->GetAngle(), -kPi / 2, 1e-6f);
    EXPECT_TRUE(crate->IsAwake());
}

// The child has no offset, so its body must land on the parent's new centre, (8.25, 10.375)
// metres, though no setter of the child itself was called.
TEST_F(PhysicsProtocol, movingAParentMovesTheBodiesOfItsChildren)
{
    start(tinyWorld().child(NodeRecord::gameWorld().child(
        centred("parent", {100, 100})
            .at({200, 300})
            .child(centred("child", {20, 20}).offsetFromParent({0, 0}).physics(floating())))));

    node("parent")->setPosition(eng::Vec2(264, 332));

    EXPECT_NEAR(body("child")->GetPosition().x, 264.0f / 32.0f, 1e-5f);
    EXPECT_NEAR(body("child")->GetPosition().y, 332.0f / 32.0f, 1e-5f);
}

// One pose given to the body, and the position and rotation its node should then have within a
// parent that may be turned or scaled.
struct FollowCase {
    const char* label;
    double parentRotation;
    double parentScale;
    b2Vec2 bodyAt;    // metres
    float bodyAngle;  // radians
    eng::Vec2 nodeAt; // in the parent
    float nodeRotation;
};

class NodeFollowsBody : public PhysicsSceneTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(NodeFollowsBody, onTheNextVisitInItsParentsSpace)
{
    const FollowCase& c = GetParam();
    start(tinyWorld().child(NodeRecord::gameWorld().child(
        centred("parent", {64, 64})
            .at({320, 320})
            .rotation(c.parentRotation)
            .scale(c.parentScale, c.parentScale)
            .child(centred("child", {20, 20}).offsetFromParent({0, 0}).physics(floating())))));
    // Moves the body behind the node's back; the node still has its old position until the sync in
    // the visit.
    body("child")->SetTransform(c.bodyAt, c.bodyAngle);

    // A step of zero length moves nothing, so the body still has exactly this pose when the node
    // is synced.
    gameWorld()->step(0.0f);
    tick(1);

    const eng::Node* child = node("child");
    EXPECT_NEAR(child->getPositionX(), c.nodeAt.x, 1e-3f) << c.label;
    EXPECT_NEAR(child->getPositionY(), c.nodeAt.y, 1e-3f) << c.label;
    EXPECT_NEAR(child->getRotation(), c.nodeRotation, 1e-3f) << c.label;
}

// The node's rotation is the body's angle in clockwise degrees less the parent's rotation. In the
// last case -kPi / 2 is 90 clockwise, and taking off the parent's 90 leaves 0.
INSTANTIATE_TEST_SUITE_P(
    Poses, NodeFollowsBody,
    ::testing::Values(
        // Parent content origin at (288, 288): the body at (352, 288) is 64 points right of it.
        FollowCase{"plain parent", 0, 1, {11, 9}, kPi / 2, {64, 0}, -90},
        // Scaled by 2 about its centre (320, 320): 32 points right of the centre is 16 in the parent.
        FollowCase{"parent scaled by 2", 0, 2, {11, 10}, 0, {48, 32}, 0},
        // Turned 90 clockwise, the parent's y axis points right: 32 right of the centre is 32 up.
        FollowCase{"parent turned 90", 90, 1, {11, 10}, -kPi / 2, {32, 64}, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The walks of the body-to-node sync are held from frame to frame: a node moved under another
// parent follows its body in that parent's space on the next visit.
TEST_F(PhysicsProtocol, aNodeMovedUnderAnotherParentFollowsItsBodyInThatParentsSpace)
{
    start(tinyWorld().child(NodeRecord::gameWorld()
                                .child(centred("holder", {64, 64}).at({320, 320}).rotation(90))
                                .child(centred("child", {20, 20}).at({100, 100}).physics(floating()))));
    // One frame under the first parent comes before the move, so the sync has already met the node
    // in its old place.
    tick(1);
    // Holds the node between leaving one parent and joining the next. Without this reference it
    // could be destroyed in between, and its body with it.
    const eng::RefPtr<eng::Node> child(node("child"));
    child->removeFromParent();
    node("holder")->addChild(child);
    body("child")->SetTransform(b2Vec2(11, 10), -kPi / 2);

    gameWorld()->step(0.0f);
    tick(1);

    // As "parent turned 90" above: 32 right of the holder's centre is 32 up in its space.
    EXPECT_NEAR(child->getPositionX(), 32.0f, 1e-3f);
    EXPECT_NEAR(child->getPositionY(), 64.0f, 1e-3f);
    EXPECT_NEAR(child->getRotation(), 0.0f, 1e-3f);
}

// The walk stops at the first layer above the node: moved into the UI layer, the node takes its
// body's game-world place in that layer's own space, however the layer itself was moved.
TEST_F(PhysicsProtocol, aNodeMovedIntoAnotherLayerStandsWhereItsBodyIsInThatLayer)
{
    sw::SceneFile file = tinyWorld();
    file.child(NodeRecord::gameWorld().child(centred("child", {20, 20}).at({100, 100}).physics(floating())))
        .child(NodeRecord::ui());
    start(file);
    tick(1);
    eng::Node* ui = scene_->getUINode();
    ASSERT_NE(ui, nullptr);
    // If the layer's own offset were counted, the result would be (252, 280). The expected (352,
    // 320) is simply 11 and 10 metres times 32.
    ui->setPosition(eng::Vec2(100, 40));
    const eng::RefPtr<eng::Node> child(node("child"));
    child->removeFromParent();
    ui->addChild(child);
    body("child")->SetTransform(b2Vec2(11, 10), 0.0f);

    gameWorld()->step(0.0f);
    tick(1);

    EXPECT_NEAR(child->getPositionX(), 352.0f, 1e-3f);
    EXPECT_NEAR(child->getPositionY(), 320.0f, 1e-3f);
    const eng::Vec2 anchor = child->getAnchorPointInPoints();
    // Works the place out anew from the body's transform: the anchor, given in the node's own
    // points, is carried into the parent's space, where it is the node's position.
    const eng::Vec2 expected =
        LHBodyTransformInParent(child, dynamic_cast<LHPhysicsProtocol*>(child.get())).apply(anchor);
    EXPECT_NEAR(child->getPositionX(), expected.x, 1e-3f) << "the held walk agrees with a fresh one";
    EXPECT_NEAR(child->getPositionY(), expected.y, 1e-3f);
}

// Kept as the scene files expect: the body's origin is the content centre, so a node anchored
// elsewhere moves on the first sync.
TEST_F(PhysicsProtocol, aNodeAnchoredOffCentreJumpsOnTheFirstSync)
{
    start(tinyWorld().child(NodeRecord::gameWorld().child(
        NodeRecord::node("corner").size({64, 64}).anchor(0, 1).at({100, 100}).physics(floating()))));

    tick(1);

    // The body starts at (100, 100) and the sync puts the content centre there. The anchor lies
    // half of 64 points to the left of and below that centre, hence 68 on both axes.
    EXPECT_NEAR(node("corner")->getPositionX(), 68.0f, 1e-3f);
    EXPECT_NEAR(node("corner")->getPositionY(), 68.0f, 1e-3f);
}

// Scales given to a box of 32 by 64 points, whose half extents are 0.5 and 1 metre before scaling.
struct ScaleCase {
    const char* label;
    float sx, sy;
    std::vector<b2Vec2> corners; // the box's corners afterwards, any order
};

class BodyRescale : public PhysicsSceneTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(BodyRescale, followsTheNodesWorldScaleAndKeepsAValidPolygon)
{
    const ScaleCase& c = GetParam();
    start(tinyWorld().child(
        NodeRecord::gameWorld().child(centred("crate", {32, 64}).at({384, 512}).physics(floating()))));

    node("crate")->setScale(c.sx, c.sy);

    const std::vector<b2Vec2> polygon = polygonOf(body("crate"));
    // A negative scale on one axis turns the corner order round, and Box2D needs polygons
    // counter-clockwise, so the order has to be restored after mirroring.
    EXPECT_GT(signedArea(polygon), 0.0f) << c.label << ": counter-clockwise";
    ASSERT_EQ(polygon.size(), c.corners.size()) << c.label;
    for (const b2Vec2& corner : c.corners) {
        bool found = false;
        // The corners may start anywhere in the ring, so each is searched for. The limit is on the
        // squared distance and amounts to 0.00001 metres.
        for (const b2Vec2& v : polygon)
            found = found || b2DistanceSquared(v, corner) < 1e-10f;
        EXPECT_TRUE(found) << c.label << ": corner (" << corner.x << ", " << corner.y << ")";
    }
    EXPECT_EQ(LHPhysicsProtocol::LHGetBox2dBody(node("crate")), body("crate"));
}

// The mirrored box has the same corners as the unscaled one, so in that case it is the sign of the
// area that tells whether the order was kept right.
INSTANTIATE_TEST_SUITE_P(
    Scales, BodyRescale,
    ::testing::Values(
        ScaleCase{"doubled", 2, 2, {{1, 2}, {-1, 2}, {-1, -2}, {1, -2}}},
        ScaleCase{"mirrored on x", -1, 1, {{0.5f, 1}, {-0.5f, 1}, {-0.5f, -1}, {0.5f, -1}}},
        ScaleCase{"stretched on y", 1, 0.5f, {{0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(PhysicsProtocol, aScaleNearZeroIsRefusedWithTheWarningAndTheFixturesStay)
{
    start(tinyWorld().child(
        NodeRecord::gameWorld().child(centred("crate", {32, 64}).at({384, 512}).physics(floating()))));
    // A copy, since the comparison below must see the vertices as they were before the two refused
    // scales.
    const std::vector<b2Vec2> before = polygonOf(body("crate"));
    log_.clear();

    node("crate")->setScaleX(0.005f);
    node("crate")->setScaleY(0.005f);

    EXPECT_TRUE(log_.contains("WARNING - SCALE X value CANNOT BE 0 - BODY WILL NOT GET SCALED."));
    const std::vector<b2Vec2> after = polygonOf(body("crate"));
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i], before[i]);
    // The previous scale must stay at the one the fixtures were built with. If a refused value
    // were stored, the next rescale would work out its ratio from a size the fixtures never had.
    EXPECT_EQ(
        static_cast<LHPhysicsProtocol*>(dynamic_cast<LHPhysicsProtocol*>(node("crate")))->getPreviousScale(),
        eng::Vec2(1, 1));
}

TEST_F(PhysicsProtocol, aCircleRescalesByTheXScaleAndStaysPositiveWhenMirrored)
{
    start(tinyWorld().child(NodeRecord::gameWorld().child(
        centred("ball", {32, 32}).at({384, 512}).physics(floating(BodyRecord::Shape::Circle)))));

    node("ball")->setScale(-3, 1);

    // A width of 32 points is a radius of 0.5 metres; times 3, the size of the x scale without its
    // sign, it is 1.5. The y scale of 1 plays no part.
    EXPECT_FLOAT_EQ(body("ball")->GetFixtureList()->GetShape()->m_radius, 1.5f);
}

TEST_F(PhysicsProtocol, aChainRescalesEveryVertex)
{
    start(tinyWorld().child(NodeRecord::gameWorld()));
    GeometryNode* path = GeometryNode::create(gameWorld(), {0, 0});
    // In metres these are (1, 1), (2, 1) and (2, 3); the scale (2, 3) takes them to (2, 3), (4, 3)
    // and (4, 9).
    path->line = {{32, 32}, {64, 32}, {64, 96}};
    path->buildBody(3, scene_);

    path->setScale(2, 3);

    for (b2Fixture* f = path->getBox2dBody()->GetFixtureList(); f; f = f->GetNext()) {
        const auto* chain = static_cast<const b2ChainShape*>(f->GetShape());
        ASSERT_EQ(chain->m_count, 3);
        std::vector<b2Vec2> v(chain->m_vertices, chain->m_vertices + chain->m_count);
        // A chain may hold the line in either direction, so it is turned to begin at its lower end
        // before the vertices are compared one by one.
        if (v.front().y > v.back().y) std::reverse(v.begin(), v.end());
        EXPECT_EQ(v[0], b2Vec2(2, 3));
        EXPECT_EQ(v[1], b2Vec2(4, 3));
        EXPECT_EQ(v[2], b2Vec2(4, 9));
    }
}

TEST_F(PhysicsProtocol, destroyingANodeRemovesItsBody)
{
    start(tinyWorld().child(
        NodeRecord::gameWorld().child(centred("crate", {32, 32}).at({384, 512}).physics(floating()))));
    tick(1); // the loading frame's pool lets go of the node
    const int before = world()->GetBodyCount();

    node("crate")->removeFromParent();

    EXPECT_EQ(world()->GetBodyCount(), before - 1);
}

// Stands for a joint node of the joint kinds: it owns the joint as its user data and listens to
// the world.
class JointHolder : public eng::Node, public LHBox2dDestructionListener::JointOwner {
public:
    // Joints other than its own are ignored. For its own, the pointer is dropped at once because
    // Box2D is freeing the joint.
    void jointDestroyedByWorld(b2Joint* destroyed) override
    {
        // Both flags stay set once raised. This one also notes whether the holder still had a
        // parent when told, which shows the order of the two events.
        toldWhileInTree = toldWhileInTree || (destroyed == joint && getParent() != nullptr);
        told = told || destroyed == joint;
        if (destroyed == joint) joint = nullptr;
    }
    // The joints go with their world, so there is nothing left to destroy, just a pointer to
    // forget.
    void worldDestroyed() override { joint = nullptr; }
    b2Joint* joint = nullptr;
    bool told = false;
    bool toldWhileInTree = false;
};

TEST_F(PhysicsProtocol, destroyingANodeRemovesItsJointNodesAndTellsThemBox2dFreedTheJoint)
{
    start(tinyWorld().child(NodeRecord::gameWorld()
                                .child(centred("a", {32, 32}).at({300, 512}).physics(floating()))
                                .child(centred("b", {32, 32}).at({400, 512}).physics(floating()))));
    tick(1);
    // The reference from new belongs to the test until release() at the end, so the holder can
    // still be read after it has left the tree.
    auto* holder = new JointHolder();
    holder->init();
    gameWorld()->addChild(holder);
    b2DistanceJointDef definition;
    definition.Initialize(body("a"), body("b"), body("a")->GetPosition(), body("b")->GetPosition());
    holder->joint = world()->CreateJoint(&definition);
    // The user data ties the joint to its node, and the registration below makes the holder hear
    // of the joint's end.
    LHBox2dUserData::setNode(holder->joint, holder);
    LHBox2dWorld::addJointOwner(world(), holder);

    // Expected order: the holder leaves the tree, then the body is destroyed, and Box2D frees the
    // attached joint along with it and the holder is told.
    node("a")->removeFromParent();

    EXPECT_EQ(holder->getParent(), nullptr) << "the joint node left the tree";
    EXPECT_TRUE(holder->told);
    EXPECT_FALSE(holder->toldWhileInTree) << "removed before the body went";
    EXPECT_EQ(world()->GetJointCount(), 0);
    // Signed off while the holder is still alive, before its last reference goes.
    LHBox2dWorld::removeJointOwner(world(), holder);
    holder->release();
}

TEST_F(PhysicsProtocol, aRecordWithoutPhysicsMakesNoBody)
{
    start(tinyWorld().child(NodeRecord::gameWorld().child(centred("plain", {32, 32}).at({384, 512}))));

    EXPECT_EQ(body("plain"), nullptr);
    // A null node and a node without a body of its own both give a null body, so callers can ask
    // without checking first.
    EXPECT_EQ(LHPhysicsProtocol::LHGetBox2dBody(nullptr), nullptr);
    EXPECT_EQ(LHPhysicsProtocol::LHGetBox2dBody(gameWorld()), nullptr);
}

enum class Layer { GameWorld, UI, BackUI };

class LayerSpace : public PhysicsSceneTest, public ::testing::WithParamInterface<Layer> {};

// A body's pose is read in the space of the layer above it: the walk up must stop at that layer,
// whichever kind it is, however the layer itself is placed.
TEST_P(LayerSpace, theTransformToTheLayerStopsAtTheLayerItself)
{
    const NodeRecord nested = centred("outer", {100, 50})
                                  .at({300, 400})
                                  .child(centred("inner", {20, 20}).offsetFromParent({30, -10}));
    NodeRecord world = NodeRecord::gameWorld();
    NodeRecord ui = NodeRecord::ui();
    NodeRecord back = NodeRecord::backUi();
    (GetParam() == Layer::GameWorld ? world : GetParam() == Layer::UI ? ui : back).child(nested);
    // The scene has all three layers in every case; just the one that holds the nested nodes
    // changes.
    start(tinyWorld().child(world).child(ui).child(back));
    eng::Node* layer = GetParam() == Layer::GameWorld ? gameWorld()
                       : GetParam() == Layer::UI      ? scene_->getUINode()
                                                      : scene_->getBackUINode();
    ASSERT_NE(layer, nullptr);
    // The layer is moved and scaled so that a walk going one level too far would take this in and
    // miss the expected points.
    layer->setPosition(eng::Vec2(50, 60));
    layer->setScale(2.0f);
    // With a turn in between, joining the transforms in the wrong order gives a different result
    // as well.
    node("outer")->setRotation(30.0f);
    eng::Node* inner = node("inner");
    ASSERT_NE(inner, nullptr);

    const eng::AffineTransform toLayer = LHNodeToWorldNodeTransform(inner);
    // Three points that do not lie on one line settle an affine transform completely, so agreement
    // on them means agreement everywhere.
    for (const eng::Vec2 p : {eng::Vec2(0, 0), eng::Vec2(10, -5), eng::Vec2(-20, 7)}) {
        // Goes up to world space and back down into the layer, so whatever lies at or above the
        // layer cancels out.
        const eng::Vec2 expected = layer->convertToNodeSpace(inner->convertToWorldSpace(p));
        const eng::Vec2 got = toLayer.apply(p);
        EXPECT_NEAR(got.x, expected.x, 1e-3f);
        EXPECT_NEAR(got.y, expected.y, 1e-3f);
    }
}

// Gives the cases readable names; the last return serves values outside the three listed.
std::string layerName(const ::testing::TestParamInfo<Layer>& info)
{
    switch (info.param) {
    case Layer::GameWorld:
        return "GameWorld";
    case Layer::UI:
        return "UI";
    case Layer::BackUI:
        return "BackUI";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Layers, LayerSpace, ::testing::Values(Layer::GameWorld, Layer::UI, Layer::BackUI),
                         layerName);

} // namespace
