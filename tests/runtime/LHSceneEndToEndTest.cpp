/*
 * Runs one scene from its written file to reported contacts: a ball sprite with a named circle
 * fixture falls onto the bottom boundary. The recording scene collects each begin report, and the
 * test reads the nodes, shape names and shape id from the first one before it lets the ball
 * settle.
 */
#include "runtime/nodes/LHSprite.h"
#include "tests/runtime/physics/PhysicsSceneTest.h"
#include "tools/scenewriter/NodeRecord.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>
#include <string>

namespace {

using sw::BodyRecord;
using sw::NodeRecord;

class LHSceneEndToEnd : public PhysicsSceneTest {};

// The whole path: file -> sprites with bodies -> gravity -> boundaries -> contacts by name.
TEST_F(LHSceneEndToEnd, ABallFallsOntoTheFloorAndTheSceneHearsOfIt)
{
    // The image is written before the scene is loaded; its 32 pixels also explain the resting
    // height checked at the end.
    writePng("images/ball.png", 32, 32);
    sw::SceneFile file = sw::SceneFile::standard();
    file.child(NodeRecord::gameWorld().child(
        NodeRecord::sprite("ball", "images", "ball.png")
            .at({384, 120})
            .physics(
                BodyRecord::dynamic(BodyRecord::Shape::Circle).fixture(sw::FixtureRecord{"ballShape", 7}))));
    RecordingScene* scene = start(file);
    ASSERT_NE(scene, nullptr);
    auto* ball = dynamic_cast<LHSprite*>(node("ball"));
    ASSERT_NE(ball, nullptr);
    const float startY = ball->getPositionY();

    eng::Node* floor = node("LHPhysicsBottomBoundary");
    ASSERT_NE(floor, nullptr);
    int frames = 0;
    // Stops at the first contact, or after 120 frames so that a ball that misses the floor fails
    // the test instead of hanging it.
    while (scene->begins.empty() && frames < 120) {
        tick();
        ++frames;
    }
    ASSERT_FALSE(scene->begins.empty()) << "no contact after " << frames << " frames";
    EXPECT_LT(ball->getPositionY(), startY);
    const LHContactInfo& first = scene->begins.front();
    EXPECT_TRUE(names(first, ball, floor));
    // Which of the two becomes A is up to the physics side, so either order is accepted and the
    // fields are picked to match.
    const bool ballIsA = first.nodeA == ball;
    EXPECT_EQ(ballIsA ? first.nodeAShapeName : first.nodeBShapeName, "ballShape");
    EXPECT_EQ(ballIsA ? first.nodeAShapeID : first.nodeBShapeID, 7);
    EXPECT_EQ(ballIsA ? first.nodeBShapeName : first.nodeAShapeName, "LHPhysicsBottomBoundary");

    // Once it rests on the floor it is reported again after every solved sub-step.
    tick(60);
    const std::size_t before = scene->begins.size();
    tick(10);
    // Ten ticks bring 20 reports, so a tick here solves two sub-steps.
    EXPECT_EQ(scene->begins.size(), before + 20);
    // The centre rests one radius, 32 / 2 = 16 points, above the floor; the tolerance leaves room
    // for the solver's small overlap.
    EXPECT_NEAR(ball->getPositionY(), 16.0f, 1.0f);
}

} // namespace
