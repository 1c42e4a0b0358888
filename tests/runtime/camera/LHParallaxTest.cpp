/*
 * Moves a tracked target and measures how far the layers of a parallax are carried along. start()
 * loads a game world with the target and a parallax of three layers and one plain child; a first
 * tick lets the parallax take its starting point, and a later tick turns the target's movement
 * since then into shifts of the layers. shift() compares a layer with where it was loaded, so the
 * tests read differences and not absolute places. The last test builds its own scene, with a
 * camera as the followed node.
 */
#include "runtime/camera/LHParallax.h"

#include "runtime/camera/LHCamera.h"
#include "runtime/camera/LHParallaxLayer.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/scene/LHScene.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tests/support/CaseName.h"
#include "tools/scenewriter/CameraRecord.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using sw::NodeRecord;
using sw::ParallaxRecord;

class LHParallaxTest : public SceneTestFixture {
protected:
    // A parallax in the game world with three layers of ratios 0, 0.5 and (1, 0.25), and a
    // plain node "target" it may follow.
    LHScene* start(ParallaxRecord parallax, sw::Point targetAt = {300, 400})
    {
        // "other" is a child of the parallax but no layer, so it shows whether children without a
        // ratio stay put.
        parallax.node()
            .child(ParallaxRecord::layer("still", 0, 0).offsetFromParent({-100, 0}))
            .child(ParallaxRecord::layer("half", 0.5, 0.5).offsetFromParent({0, 50}))
            .child(ParallaxRecord::layer("full", 1, 0.25).offsetFromParent({100, 0}))
            .child(NodeRecord::node("other").offsetFromParent({0, -50}));
        sw::SceneFile file;
        file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, ""});
        file.child(NodeRecord::gameWorld()
                       .child(NodeRecord::node("target").uuid("target-id").at(targetAt))
                       .child(parallax.node().at({384, 512})));
        scene_ = loadAndRun(file);
        return scene_;
    }
    LHParallaxLayer* layer(const std::string& name) const
    {
        // Null when the name is missing or belongs to a node that is no layer. shift() uses the
        // result unchecked, so it may be asked just for the layers of the scene at hand.
        return dynamic_cast<LHParallaxLayer*>(scene_->getChildNodeWithName(name));
    }
    // How far a layer stands from where it was loaded.
    eng::Vec2 shift(const std::string& name) const
    {
        return layer(name)->getPosition() - layer(name)->getInitialPosition();
    }
    LHParallax* parallax() const
    {
        return dynamic_cast<LHParallax*>(scene_->getChildNodeWithName("parallax"));
    }
    eng::Node* target() const { return scene_->getChildNodeWithName("target"); }

    LHScene* scene_ = nullptr;
};

struct RatioCase {
    const char* name;
    // The target's movement times the layer's ratios, axis by axis: "half" gives (100 * 0.5, 40 *
    // 0.5) = (50, 20), and "full" gives (100 * 1, 40 * 0.25) = (100, 10).
    eng::Vec2 shift; // after the target moved by (100, 40)
};

class LHParallaxRatios : public LHParallaxTest, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(LHParallaxRatios, LayersMoveByTheirRatiosOfTheTrackedMovement)
{
    ParallaxRecord parallax("parallax");
    ASSERT_NE(start(parallax.follow("target-id")), nullptr);
    // This frame fixes the starting point. Without it the move below would come before any
    // tracking and count as the start itself.
    tick();
    target()->setPosition(target()->getPosition() + eng::Vec2(100, 40));
    tick();
    const eng::Vec2 s = shift(GetParam().name);
    EXPECT_NEAR(s.x, GetParam().shift.x, 1e-3);
    EXPECT_NEAR(s.y, GetParam().shift.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Layers, LHParallaxRatios,
                         ::testing::Values(RatioCase{"still", {0, 0}}, RatioCase{"half", {50, 20}},
                                           RatioCase{"full", {100, 10}}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(LHParallaxTest, TheRecordGivesLayersTheirRatiosAndOtherChildrenStay)
{
    ASSERT_NE(start(ParallaxRecord("parallax").follow("target-id")), nullptr);
    ASSERT_NE(parallax(), nullptr);
    EXPECT_TRUE(parallax()->isParallax());
    EXPECT_TRUE(layer("half")->isParallaxLayer());
    EXPECT_EQ(layer("full")->getRatioX(), 1.0f);
    EXPECT_EQ(layer("full")->getRatioY(), 0.25f);
    eng::Node* other = scene_->getChildNodeWithName("other");
    const eng::Vec2 at = other->getPosition();
    tick();
    // The same movement that carries "full" by (100, 10), so a parallax that moved all its
    // children would be caught by the exact comparison below.
    target()->setPosition(target()->getPosition() + eng::Vec2(100, 40));
    tick();
    EXPECT_EQ(other->getPosition(), at);
}

TEST_F(LHParallaxTest, WithoutAFollowedNodeAParallaxNeverMovedLeavesItsLayers)
{
    ASSERT_NE(start(ParallaxRecord("parallax")), nullptr);
    // Compared exactly, since with nothing to follow no layer may drift, not even by a rounding
    // error.
    tick(5);
    EXPECT_EQ(shift("full"), eng::Vec2());
    EXPECT_EQ(parallax()->getInitialPosition(), parallax()->getPosition());
}

TEST_F(LHParallaxTest, AStillTrackedPointTouchesNoLayer)
{
    ASSERT_NE(start(ParallaxRecord("parallax").follow("target-id")), nullptr);
    tick();
    // Puts the layer somewhere the parallax did not choose. If the parallax wrote positions while
    // the target rests, (7, 8) would be lost within the three frames.
    layer("full")->setPosition(eng::Vec2(7, 8));
    tick(3);
    EXPECT_EQ(layer("full")->getPosition(), eng::Vec2(7, 8));
}

// The game world sits at the origin unscaled, so a target at (0, 0) is tracked as (0, 0).
TEST_F(LHParallaxTest, ATrackedPointAtTheOriginIsNotTakenAsTheStart)
{
    ASSERT_NE(start(ParallaxRecord("parallax").follow("target-id"), {0, 0}), nullptr);
    // Set once more in engine coordinates, so the tracked point is (0, 0) whatever the loader
    // makes of the record's point.
    target()->setPosition(eng::Vec2(0, 0));
    tick();
    // The first point away from the origin becomes the start, so this frame shifts nothing
    // although the target went from 0 to 10.
    target()->setPosition(eng::Vec2(10, 0));
    tick();
    EXPECT_EQ(shift("full"), eng::Vec2());
    // Measured from the start at 10, the movement is 30 - 10 = 20, and "full" follows it with
    // ratio 1. A start at the origin would have given 30.
    target()->setPosition(eng::Vec2(30, 0));
    tick();
    EXPECT_NEAR(shift("full").x, 20, 1e-4);
}

TEST_F(LHParallaxTest, AZoomOfTheGameWorldIsNoMovement)
{
    ASSERT_NE(start(ParallaxRecord("parallax").follow("target-id")), nullptr);
    tick();
    // Doubling the scale changes where the target stands outside the world, while its position
    // within the world stays (300, 400). The layers must go by the latter, and the parallax must
    // leave the scale as it is.
    scene_->getGameWorldNode()->setScale(2.0f);
    tick();
    EXPECT_EQ(shift("full"), eng::Vec2());
    EXPECT_EQ(scene_->getGameWorldNode()->getScale(), 2.0f);
}

TEST_F(LHParallaxTest, AnyEngineNodeCanBeFollowed)
{
    ASSERT_NE(start(ParallaxRecord("parallax")), nullptr);
    eng::Node* plain = eng::Node::create();
    plain->setPosition({300, 400});
    scene_->getGameWorldNode()->addChild(plain);
    // The record names no node here, so the handed-over one is the only source, and it is known at
    // once, before a frame has run.
    parallax()->followNode(plain);
    EXPECT_EQ(parallax()->followedNode(), plain);
    tick();
    plain->setPosition(plain->getPosition() + eng::Vec2(100, 40));
    tick();
    EXPECT_NEAR(shift("half").x, 50, 1e-3);
    EXPECT_NEAR(shift("half").y, 20, 1e-3);
}

TEST_F(LHParallaxTest, AParallaxFollowingACameraNotYetVisitedLeavesTheGameWorldAlone)
{
    sw::CameraRecord camera("camera");
    camera.active(true);
    sw::SceneFile file;
    file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, ""});
    file.child(NodeRecord::gameWorld()
                   .child(camera.node().uuid("camera-id").at({384, 512}))
                   .child(ParallaxRecord("parallax")
                              .follow("camera-id")
                              .node()
                              .child(ParallaxRecord::layer("full", 1, 1))
                              .at({384, 512})));
    scene_ = loadAndRun(file);
    ASSERT_NE(scene_, nullptr);
    LHGameWorldNode* world = scene_->getGameWorldNode();
    world->setScale(2.0f);
    world->setPosition(eng::Vec2(5, 6));
    // Called directly, before a tick has run, so the followed camera has had no frame yet. The
    // scale 2 and the position (5, 6) are values no default would give, so a reset of the world
    // would show.
    parallax()->transformLayerPositions();
    EXPECT_EQ(world->getScale(), 2.0f);
    EXPECT_EQ(world->getPosition(), eng::Vec2(5, 6));
    EXPECT_EQ(parallax()->followedNode(), scene_->getChildNodeWithName("camera"));
    tick(2);
    EXPECT_EQ(world->getScale(), 2.0f);
}

} // namespace
