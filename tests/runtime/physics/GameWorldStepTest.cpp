/*
 * Checks how the game-world node drives Box2D: how a frame time is cut into sub-steps, when forces
 * are cleared, and when a node follows its body. Tests write a small scene with the scene-writer
 * records, load it through start(), then call step() directly or tick the whole director, and read
 * the result back from the Box2D body or the node. start() has to come before body(), node() and
 * gameWorld(), which look into the loaded scene. Other tests cover gravity, the placement of
 * layers and a visit without a renderer.
 */
#include "engine/core/Mat4.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/physics/LHPhysicsProtocol.h"
#include "tests/runtime/physics/PhysicsSceneTest.h"
#include "tests/support/CaseName.h"
#include "tools/scenewriter/NodeRecord.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using sw::BodyRecord;
using sw::NodeRecord;

// In m/s^2. It has to agree with the gravity of tinyWorld(), because fallAfter() predicts the
// falls of bodies in that scene.
constexpr float kGravity = -10.0f;

NodeRecord box(const std::string& name, sw::Point at, sw::Size size, const BodyRecord& body)
{
    return NodeRecord::node(name).size(size).anchor(0.5, 0.5).at(at).physics(body);
}

// Semi-implicit Euler from rest: each sub-step adds g*h to the velocity, then moves by v*h.
float fallAfter(const std::vector<float>& subSteps)
{
    float velocity = 0.0f;
    float y = 0.0f;
    for (float h : subSteps) {
        // Velocity goes first, so the split changes the result: two sub-steps of 1/120 fall
        // 10/14400 * (1 + 2) = 0.00208 m, while a single step of 1/60 would fall 0.00278 m. That
        // difference is what lets the tests see how a frame was cut.
        velocity += kGravity * h;
        y += velocity * h;
    }
    return y;
}

struct SubStepCase {
    const char* label;
    float dt;
    // Expected lengths in the order they run; an empty list predicts no movement at all.
    std::vector<float> subSteps;
};

class GameWorldSubSteps : public PhysicsSceneTest, public ::testing::WithParamInterface<SubStepCase> {};

TEST_P(GameWorldSubSteps, splitsTheFrameIntoSubStepsOfAtMostOneHundredTwentiethAndDropsTheRest)
{
    const SubStepCase& c = GetParam();
    // At y = 0, where floats resolve the few millimetres of one frame's fall.
    start(tinyWorld().child(NodeRecord::gameWorld().child(
        box("falling", {384, 0}, {32, 32}, BodyRecord::dynamic(BodyRecord::Shape::Rectangle)))));
    b2Body* falling = body("falling");
    ASSERT_NE(falling, nullptr);
    const float y0 = falling->GetPosition().y;

    gameWorld()->step(c.dt);

    // The tolerance is far below the differences between splits. For 0.018 the fall is about
    // 0.00243 m with the remainder included and 0.00208 m without it, so a lost or extra piece of
    // the frame fails here.
    EXPECT_NEAR(falling->GetPosition().y - y0, fallAfter(c.subSteps), 1e-8f) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, GameWorldSubSteps,
    ::testing::Values(
        SubStepCase{"1/60", 1.0f / 60.0f, {1.0f / 120.0f, 1.0f / 120.0f}},
        SubStepCase{
            "0.018: the small remainder joins the second", 0.018f, {1.0f / 120.0f, 0.018f - 1.0f / 120.0f}},
        SubStepCase{"0.009: one short sub-step", 0.009f, {0.009f}},
        SubStepCase{"1/30: two sub-steps, 1/60 dropped", 1.0f / 30.0f, {1.0f / 120.0f, 1.0f / 120.0f}},
        SubStepCase{"0.1: two sub-steps, the rest dropped", 0.1f, {1.0f / 120.0f, 1.0f / 120.0f}},
        SubStepCase{"0: nothing", 0.0f, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

using GameWorldStep = PhysicsSceneTest;

TEST_F(GameWorldStep, aFrameOfZeroSecondsStillClearsTheForces)
{
    // With gravity scaled to zero, the applied force is the one thing that could move the body.
    start(tinyWorld().child(NodeRecord::gameWorld().child(box(
        "pushed", {384, 512}, {32, 32}, BodyRecord::dynamic(BodyRecord::Shape::Rectangle).gravityScale(0)))));
    b2Body* pushed = body("pushed");
    ASSERT_NE(pushed, nullptr);
    const b2Vec2 start = pushed->GetPosition();

    pushed->ApplyForceToCenter(b2Vec2(1000.0f, 0.0f), true);
    gameWorld()->step(0.0f);
    // A force left over from the zero-length frame would show only here, since no time passes in
    // the first call. The exact comparison below works because nothing else acts on the body.
    gameWorld()->step(1.0f / 60.0f);

    EXPECT_EQ(pushed->GetPosition().x, start.x);
}

TEST_F(GameWorldStep, aForceThroughTheNodePushesItsSleepingBodyForOneStepOnly)
{
    start(tinyWorld().child(NodeRecord::gameWorld().child(box(
        "pushed", {384, 512}, {32, 32}, BodyRecord::dynamic(BodyRecord::Shape::Rectangle).gravityScale(0)))));
    auto* protocol = dynamic_cast<LHPhysicsProtocol*>(node("pushed"));
    ASSERT_NE(protocol, nullptr);
    b2Body* pushed = protocol->getBox2dBody();
    // Put to sleep by hand, so that being awake afterwards can only come from the call through the
    // node.
    pushed->SetAwake(false);

    protocol->applyForceToCenter(eng::Vec2(10.0f, 0.0f));
    EXPECT_TRUE(pushed->IsAwake());
    // Exactly one sub-step long, so the speed gained is force / mass * 1/120 with no second
    // sub-step to account for.
    gameWorld()->step(1.0f / 120.0f);
    const float speed = pushed->GetLinearVelocity().x;
    gameWorld()->step(1.0f / 120.0f);

    EXPECT_NEAR(speed, 10.0f / pushed->GetMass() / 120.0f, 1e-4f);
    // Equal speed after the second step shows that the force was cleared after the first; a force
    // still in place would have doubled it.
    EXPECT_EQ(pushed->GetLinearVelocity().x, speed);
}

TEST_F(GameWorldStep, anImpulseThroughTheNodeSetsItsSpeedAtOnceWithoutSpinningIt)
{
    start(tinyWorld().child(NodeRecord::gameWorld().child(box(
        "pushed", {384, 512}, {32, 32}, BodyRecord::dynamic(BodyRecord::Shape::Rectangle).gravityScale(0)))));
    auto* protocol = dynamic_cast<LHPhysicsProtocol*>(node("pushed"));
    ASSERT_NE(protocol, nullptr);
    b2Body* pushed = protocol->getBox2dBody();

    protocol->applyLinearImpulseToCenter(eng::Vec2(0.0f, 3.0f));

    // An impulse changes velocity by impulse / mass without any step, so none is run. The spin
    // stays exactly zero because a push through the centre of mass has no lever arm.
    EXPECT_NEAR(pushed->GetLinearVelocity().y, 3.0f / pushed->GetMass(), 1e-5f);
    EXPECT_EQ(pushed->GetAngularVelocity(), 0.0f);
}

TEST_F(GameWorldStep, aDisabledBodyStaysWhereItIsWhileTheWorldSteps)
{
    start(tinyWorld().child(NodeRecord::gameWorld().child(
        box("parked", {384, 512}, {32, 32}, BodyRecord::dynamic(BodyRecord::Shape::Rectangle)))));
    auto* protocol = dynamic_cast<LHPhysicsProtocol*>(node("parked"));
    ASSERT_NE(protocol, nullptr);
    const b2Vec2 start = protocol->getBox2dBody()->GetPosition();

    // This body keeps its normal gravity, so it would fall during the three frames if the world
    // still simulated it.
    protocol->setBodyEnabled(false);
    tick(3);

    EXPECT_FALSE(protocol->getBox2dBody()->IsEnabled());
    EXPECT_EQ(protocol->getBox2dBody()->GetPosition().y, start.y);
}

TEST_F(GameWorldStep, tickingTheDirectorStepsTheWorldOnceAFrameAndTheNodeFollows)
{
    start(tinyWorld().child(NodeRecord::gameWorld().child(
        box("falling", {384, 512}, {32, 32}, BodyRecord::dynamic(BodyRecord::Shape::Rectangle)))));
    eng::Node* falling = node("falling");
    ASSERT_NE(falling, nullptr);

    tick(1);

    // One director tick counts as a frame of 1/60 s, hence two sub-steps. At 32 points per metre
    // the fall of 0.00208 m is 0.067 points, so both the body and the node should end near
    // 511.933. The node gets the wider tolerance.
    const float expectedMetres = fallAfter({1.0f / 120.0f, 1.0f / 120.0f});
    EXPECT_NEAR(body("falling")->GetPosition().y * 32.0f - 512.0f, expectedMetres * 32.0f, 1e-4f);
    EXPECT_NEAR(falling->getPositionY(), 512.0f + expectedMetres * 32.0f, 1e-3f);
}

TEST_F(GameWorldStep, theWorldIsMadeOnceWithTheFileGravityAndContinuousPhysics)
{
    start(tinyWorld().child(NodeRecord::gameWorld()));
    b2World* first = gameWorld()->getBox2dWorld();

    // Asking again must return the same world: a second one would leave the existing bodies behind
    // in the first.
    EXPECT_EQ(first, gameWorld()->getBox2dWorld());
    EXPECT_EQ(first, world());
    EXPECT_EQ(first->GetGravity(), b2Vec2(0.0f, -10.0f));
    EXPECT_TRUE(first->GetAllowSleeping());
    EXPECT_TRUE(first->GetContinuousPhysics());
}

// One gravity setting of a scene file and the vector expected from it: direction times force per
// component, as in {0.5, 0.25} * 4 = {2, 1}, or zero when the file switches global gravity off.
struct GravityCase {
    const char* label;
    bool useGlobalGravity;
    sw::Point direction;
    double force;
    eng::Vec2 expected;
};

class SceneGravity : public PhysicsSceneTest, public ::testing::WithParamInterface<GravityCase> {};

TEST_P(SceneGravity, isDirectionTimesForceOnlyWhenTheFileAsksForIt)
{
    const GravityCase& c = GetParam();
    sw::SceneFile file;
    file.aspect(sw::SceneFile::Aspect::Stretch)
        .device({{768.0, 1024.0}, 1.0, ""})
        .gravity(c.direction, c.force);
    // Overwritten for the off case alone; direction and force stay in the file, which proves that
    // the flag decides and not missing values.
    if (!c.useGlobalGravity) file.set("useGlobalGravity", sw::PlistValue::boolean(false));
    start(file.child(NodeRecord::gameWorld()));

    EXPECT_EQ(scene_->getGlobalGravity(), c.expected) << c.label;
    EXPECT_EQ(gameWorld()->getGravity(), c.expected) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Files, SceneGravity,
                         ::testing::Values(GravityCase{"down 10", true, {0, -1}, 10, {0, -10}},
                                           GravityCase{"sideways, scaled", true, {0.5, 0.25}, 4, {2, 1}},
                                           GravityCase{
                                               "off: the world keeps zero", false, {0, -1}, 10, {0, 0}}),
                         namedBy(&GravityCase::label));

TEST_F(GameWorldStep, positionAndOneValueScaleAreIgnoredWhileLoadingButTheRecordScaleApplies)
{
    // The record asks for both a position and a scale, but only the two-value scale survives
    // loading.
    start(tinyWorld().child(NodeRecord::gameWorld().at({100, 900}).scale(2, 3)));
    LHGameWorldNode* layer = gameWorld();

    EXPECT_EQ(layer->getPosition(), eng::Vec2(0, 0));
    EXPECT_EQ(layer->getScaleX(), 2.0f);
    EXPECT_EQ(layer->getScaleY(), 3.0f);

    // Once the scene is loaded the ordinary setters work again, including the one-value scale that
    // is ignored during loading.
    layer->setPosition(eng::Vec2(10, 20));
    layer->setScale(0.5f);
    EXPECT_EQ(layer->getPosition(), eng::Vec2(10, 20));
    EXPECT_EQ(layer->getScaleX(), 0.5f);
    EXPECT_EQ(layer->getScaleY(), 0.5f);
}

TEST_F(GameWorldStep, uiLayersSitAtTheOriginWhateverTheirRecordSays)
{
    start(tinyWorld()
              .child(NodeRecord::gameWorld())
              .child(NodeRecord::ui().at({300, 300}))
              .child(NodeRecord::backUi().at({200, 200})));

    ASSERT_NE(scene_->getUINode(), nullptr);
    ASSERT_NE(scene_->getBackUINode(), nullptr);
    EXPECT_EQ(scene_->getUINode()->getPosition(), eng::Vec2(0, 0));
    EXPECT_EQ(scene_->getBackUINode()->getPosition(), eng::Vec2(0, 0));
}

TEST_F(GameWorldStep, aVisitWithoutRendererDrawsNothingAndLeavesBodiedChildrenUnsynced)
{
    start(tinyWorld().child(NodeRecord::gameWorld().child(
        box("falling", {384, 512}, {32, 32}, BodyRecord::dynamic(BodyRecord::Shape::Rectangle)))));
    // Moves the body about 0.07 points below its node, so that a sync during the visit would be
    // visible.
    gameWorld()->step(1.0f / 60.0f);

    gameWorld()->visit(nullptr, eng::Mat4(), true);

    // step() moves the body alone; the node still has its loaded position because a visit without
    // a renderer does not carry the body's position over.
    EXPECT_EQ(node("falling")->getPosition(), eng::Vec2(384, 512));
}

} // namespace
