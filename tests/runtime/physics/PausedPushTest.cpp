#include "engine/director/Director.h"
#include "runtime/physics/LHPhysicsProtocol.h"
#include "runtime/scene/LHScene.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tests/support/CaseName.h"
#include "tools/scenewriter/FixtureRecord.h"
#include "tools/scenewriter/GravityAreaRecord.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"
#include "tools/scenewriter/WaterRecord.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

// Gravity areas and water push in their visits, which go on while the director is paused.
// Pushes given then would pile up in the velocity, or in forces that only a step clears, and
// all land on resume.
namespace {

using sw::BodyRecord;
using sw::NodeRecord;

constexpr sw::Point kCentre{384, 512};

struct PausedCase {
    const char* name;
    NodeRecord pusher;                    // at the centre of the design area
    NodeRecord ball;                      // there too, without gravity of its own
    b2Vec2 afterOneFrame, afterTwoFrames; // momentum once resumed, N s
};

class PausedPush : public SceneTestFixture, public ::testing::WithParamInterface<PausedCase> {};

TEST_P(PausedPush, NothingIsPushedWhileTheDirectorIsPaused)
{
    const PausedCase& c = GetParam();
    sw::SceneFile file;
    file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, ""});
    file.child(NodeRecord::gameWorld().child(c.pusher).child(c.ball));
    LHScene* scene = loadAndRun(file);
    ASSERT_NE(scene, nullptr);
    b2Body* ball = LHPhysicsProtocol::LHGetBox2dBody(scene->getChildNodeWithName("ball"));
    ASSERT_NE(ball, nullptr);
    const auto momentum = [ball] { return ball->GetMass() * ball->GetLinearVelocity(); };

    eng::Director::instance().pause();
    tick(10);
    EXPECT_EQ(momentum(), b2Vec2(0, 0));

    eng::Director::instance().resume();
    tick();
    EXPECT_NEAR(momentum().x, c.afterOneFrame.x, 1e-4);
    EXPECT_NEAR(momentum().y, c.afterOneFrame.y, 1e-4);
    tick();
    EXPECT_NEAR(momentum().x, c.afterTwoFrames.x, 1e-4);
    EXPECT_NEAR(momentum().y, c.afterTwoFrames.y, 1e-4);
}

// An area of force 32 upward gives 1 N s a frame, at once; still water of density 1 lifts a
// fully sunk 1 kg box by 10 N, given after the frame's step and so felt in the next one, for
// its first sub-step of 1/120 s.
INSTANTIATE_TEST_SUITE_P(
    Pushers, PausedPush,
    ::testing::Values(
        PausedCase{"gravity area",
                   sw::GravityAreaRecord::directional("area", {320, 320}, {0, 1}, 32).node().at(kCentre),
                   NodeRecord::node("ball").at(kCentre).size({16, 16}).physics(
                       BodyRecord(BodyRecord::Type::Dynamic, BodyRecord::Shape::Circle).gravityScale(0)),
                   {0, 1},
                   {0, 2}},
        PausedCase{"water",
                   sw::WaterRecord("water", {200, 200}, 10).density(1).node().at(kCentre),
                   NodeRecord::node("ball").at(kCentre).size({32, 32}).physics(
                       BodyRecord(BodyRecord::Type::Dynamic, BodyRecord::Shape::Rectangle)
                           .gravityScale(0)
                           .fixture(sw::FixtureRecord())),
                   {0, 0},
                   {0, 10.0f / 120.0f}}),
    namedBy(&PausedCase::name));

} // namespace
