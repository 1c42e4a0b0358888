// Game-world nodes, their physics worlds and the bodies in them as scenes lose layers and go.
#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/director/Director.h"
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

class GameWorldLifetimeTest : public PhysicsSceneTest {
protected:
    // Two boxes resting on each other in the game world, so that contacts are under way.
    void startWithTouchingBoxes()
    {
        sw::SceneFile file = tinyWorld();
        file.child(NodeRecord::backUi())
            .child(NodeRecord::gameWorld().child(box("low", {100, 100})).child(box("high", {100, 119})))
            .child(NodeRecord::ui());
        start(file);
        tick(2);
    }
};

TEST_F(GameWorldLifetimeTest, ARemovedGameWorldNodeIsNoLongerTheScenesGameWorld)
{
    startWithTouchingBoxes();
    ASSERT_NE(gameWorld(), nullptr);
    gameWorld()->removeFromParent();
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
    EXPECT_EQ(scene_->getUINode(), nullptr);
    scene_->getBackUINode()->removeFromParent();
    EXPECT_EQ(scene_->getBackUINode(), nullptr);
}

} // namespace
