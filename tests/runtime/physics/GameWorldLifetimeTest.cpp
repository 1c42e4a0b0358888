// Game-world nodes, their physics worlds and the bodies in them as scenes lose layers and go.
#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/director/Director.h"
#include "runtime/box2d/LHBox2dUserData.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/physics/LHPhysicsProtocol.h"
#include "tests/runtime/physics/PhysicsSceneTest.h"
#include "tools/scenewriter/NodeRecord.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

namespace {

using sw::BodyRecord;
using sw::NodeRecord;

NodeRecord box(const std::string& name, sw::Point at)
{
    return NodeRecord::node(name).size({20, 20}).anchor(0.5, 0.5).at(at).physics(
        BodyRecord::dynamic(BodyRecord::Shape::Rectangle));
}

// Builds the scenes that the cases then take apart. A case looks nodes up by name, removes some,
// and counts bodies or asks the scene to see what went with them. Draining the autorelease pool
// frees removed nodes that nothing else holds.
class GameWorldLifetimeTest : public PhysicsSceneTest {
protected:
    // Two boxes resting on each other in the game world, so that contacts are under way.
    void startWithTouchingBoxes()
    {
        sw::SceneFile file = tinyWorld();
        // Boxes 20 points high with centres 19 apart overlap by one point, so they touch from the
        // start.
        file.child(NodeRecord::backUi())
            .child(NodeRecord::gameWorld().child(box("low", {100, 100})).child(box("high", {100, 119})))
            .child(NodeRecord::ui());
        start(file);
        tick(2);
    }

    // The smallest scene with a second game-world node: one box in the first; a back-UI layer
    // drawn (and, once sorted by a visit, destroyed) first, holding a game world with one box.
    void startWithTwoGameWorlds()
    {
        sw::SceneFile file = tinyWorld();
        file.child(NodeRecord::gameWorld().name("outer world").child(box("outer box", {100, 100})))
            .child(NodeRecord::backUi().name("back").zOrder(-1).child(
                NodeRecord::gameWorld().name("inner world").child(box("inner box", {300, 100}))));
        start(file);
        tick(2);
    }
    LHGameWorldNode* gameWorldNamed(const std::string& name) const
    {
        // dynamic_cast gives null for a missing node as well as for a node of another type, so one
        // null check by the caller covers both.
        return dynamic_cast<LHGameWorldNode*>(node(name));
    }
    static int bodiesIn(LHGameWorldNode* gameWorld) { return gameWorld->getBox2dWorld()->GetBodyCount(); }
};

TEST_F(GameWorldLifetimeTest, BodiesLiveInTheWorldOfTheGameWorldNodeTheyStandUnder)
{
    startWithTwoGameWorlds();
    LHGameWorldNode* outer = gameWorldNamed("outer world");
    LHGameWorldNode* inner = gameWorldNamed("inner world");
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
    // The scene answers with the game world that is its own child, not the one nested in the back
    // layer, although that layer is drawn first.
    EXPECT_EQ(scene_->getGameWorldNode(), outer);
    EXPECT_EQ(body("outer box")->GetWorld(), outer->getBox2dWorld());
    EXPECT_EQ(body("inner box")->GetWorld(), inner->getBox2dWorld());
    EXPECT_EQ(bodiesIn(outer), 1);
    EXPECT_EQ(bodiesIn(inner), 1);
}

// Which layer goes first, and how: none of them may leave a body naming a freed node.
enum class Teardown { SceneAfterAFrame, OuterWorldFirst, BackLayerFirst };

class GameWorldTeardown : public GameWorldLifetimeTest, public ::testing::WithParamInterface<Teardown> {};

// Freed nodes read by a world's teardown crashed the normal build; the sanitizer build sees more.
TEST_P(GameWorldTeardown, NoBodyOutlivesItsNode)
{
    startWithTwoGameWorlds();
    switch (GetParam()) {
    case Teardown::SceneAfterAFrame:
        // Nothing is removed by hand: both worlds go together in the reset below.
        break;
    case Teardown::OuterWorldFirst:
        gameWorldNamed("outer world")->removeFromParent();
        // Frees the first layer now, so the count and the frames that follow run with it gone.
        eng::AutoreleasePool::current().drain();
        EXPECT_EQ(bodiesIn(gameWorldNamed("inner world")), 1);
        tick(2);
        node("back")->removeFromParent();
        break;
    case Teardown::BackLayerFirst:
        node("back")->removeFromParent();
        eng::AutoreleasePool::current().drain();
        EXPECT_EQ(bodiesIn(gameWorldNamed("outer world")), 1);
        EXPECT_NE(body("outer box"), nullptr);
        tick(2);
        gameWorldNamed("outer world")->removeFromParent();
        break;
    }
    // Lets go of the running scene; the drain then frees what was waiting in the pool, so the
    // teardown happens inside this test.
    eng::Director::instance().reset();
    eng::AutoreleasePool::current().drain();
    // The scene is gone by now, and the fixture's pointer must not outlive it.
    scene_ = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Orders, GameWorldTeardown,
                         ::testing::Values(Teardown::SceneAfterAFrame, Teardown::OuterWorldFirst,
                                           Teardown::BackLayerFirst),
                         [](const ::testing::TestParamInfo<Teardown>& info) {
                             switch (info.param) {
                             case Teardown::SceneAfterAFrame:
                                 return "SceneAfterAFrame";
                             case Teardown::OuterWorldFirst:
                                 return "OuterWorldFirst";
                             case Teardown::BackLayerFirst:
                                 return "BackLayerFirst";
                             }
                             return "unknown";
                         });

TEST_F(GameWorldLifetimeTest, ANodeMovedUnderAnotherGameWorldTakesItsBodyOutOfTheFirstWhenItGoes)
{
    startWithTwoGameWorlds();
    LHGameWorldNode* outer = gameWorldNamed("outer world");
    LHGameWorldNode* inner = gameWorldNamed("inner world");
    // Holds the node while it has no parent, between the removal and addChild.
    const eng::RefPtr<eng::Node> moved(node("outer box"));
    moved->removeFromParent();
    inner->addChild(moved);
    ASSERT_EQ(bodiesIn(outer), 1) << "the body stays in the world it was made in";

    // The RefPtr still holds the moved node, so its body must go because the node leaves the scene
    // with the inner world, not because the node is freed.
    node("back")->removeFromParent();

    EXPECT_EQ(bodiesIn(outer), 0);
    EXPECT_EQ(LHPhysicsProtocol::LHGetBox2dBody(moved), nullptr);
    tick(2);
}

TEST_F(GameWorldLifetimeTest, ANodeRemovedByAContactCallbackStaysReadableUntilItsRecordIsDelivered)
{
    startWithTouchingBoxes();
    eng::Node* high = node("high");
    ASSERT_NE(high, nullptr);
    // Doubles as the flag that the removal has been done: later records find it filled and are
    // passed over.
    std::string seenAfterRemoval;
    scene_->onBegin = [&](const LHContactInfo& record) {
        if (!seenAfterRemoval.empty() || (record.nodeA != high && record.nodeB != high)) return;
        high->removeFromParent();
        // Reads the name through the record after the node has left the tree, which would touch
        // freed memory if nothing kept the node alive for the delivery.
        seenAfterRemoval = (record.nodeA == high ? record.nodeA : record.nodeB)->getName();
    };

    tick(3);

    EXPECT_EQ(seenAfterRemoval, "high");
    EXPECT_EQ(node("high"), nullptr);
}

// The layer's scene is held from contact to contact: once the layer is in another scene, that
// scene is asked about contacts and told of them.
TEST_F(GameWorldLifetimeTest, ContactsOfAGameWorldMovedToAnotherSceneGoToThatScene)
{
    startWithTouchingBoxes();
    ASSERT_FALSE(scene_->begins.empty());
    RecordingScene* other = RecordingScene::createWithContentOfFile("LH2-Published/physics.lhplist");
    ASSERT_NE(other, nullptr);
    // Keeps the layer, and its world with the touching boxes, alive between the two scenes.
    const eng::RefPtr<LHGameWorldNode> layer(gameWorld());
    layer->removeFromParent();
    other->addChild(layer);
    // Cleared after the move, so what the lists hold later comes from the step below.
    scene_->begins.clear();
    scene_->disableQuestions.clear();

    // The other scene is created but not started here, so the layer is stepped directly instead of
    // through tick.
    layer->step(1.0f / 60.0f);

    EXPECT_TRUE(scene_->begins.empty());
    EXPECT_TRUE(scene_->disableQuestions.empty());
    EXPECT_FALSE(other->begins.empty());
    EXPECT_FALSE(other->disableQuestions.empty());
}

TEST_F(GameWorldLifetimeTest, ABoundaryBelongsToItsHolder)
{
    start(sw::SceneFile::standard().child(NodeRecord::gameWorld()));
    // No node with a body is added here, so the four bodies come with the standard scene, the top
    // boundary among them.
    ASSERT_EQ(world()->GetBodyCount(), 4);
    eng::Node* top = node("LHPhysicsTopBoundary");
    ASSERT_NE(top, nullptr);
    b2Body* edge = LHPhysicsProtocol::LHGetBox2dBody(top);
    ASSERT_NE(edge, nullptr);
    // The link runs both ways: the node gives its body, and the body's user data names the node.
    EXPECT_EQ(LHBox2dUserData::node(edge), top);

    top->removeFromParent();
    eng::AutoreleasePool::current().drain();

    EXPECT_EQ(world()->GetBodyCount(), 3);
}

TEST_F(GameWorldLifetimeTest, ARemovedGameWorldNodeIsNoLongerTheScenesGameWorld)
{
    startWithTouchingBoxes();
    ASSERT_NE(gameWorld(), nullptr);
    gameWorld()->removeFromParent();
    // After the drain the layer is freed, so the getters below must not answer from an old
    // pointer: they give null for the node and its world, and zero for the gravity.
    eng::AutoreleasePool::current().drain();

    EXPECT_EQ(scene_->getGameWorldNode(), nullptr);
    EXPECT_EQ(scene_->getBox2dWorld(), nullptr);
    EXPECT_EQ(scene_->getGlobalGravity(), eng::Vec2());
    EXPECT_NE(scene_->getUINode(), nullptr);
    EXPECT_NE(scene_->getBackUINode(), nullptr);
    // Frames, touches and the scene's teardown must not reach the freed layer or its world.
    tick(3);
    eng::Director::instance().injectTap({100, 100}, 1);
    tick(1);
}

TEST_F(GameWorldLifetimeTest, ARemovedUILayerIsLookedForAgain)
{
    startWithTouchingBoxes();
    eng::Node* ui = scene_->getUINode();
    ASSERT_NE(ui, nullptr);
    ui->removeFromParent();
    // No drain here: null is expected as soon as the layer leaves its parent, even if it is not
    // yet freed.
    EXPECT_EQ(scene_->getUINode(), nullptr);
    scene_->getBackUINode()->removeFromParent();
    EXPECT_EQ(scene_->getBackUINode(), nullptr);
}

} // namespace
