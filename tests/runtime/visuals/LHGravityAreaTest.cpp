/*
 * Checks the push that a gravity area gives to bodies on each frame, and how its record is read. A
 * scene holds one area and one round ball with gravity scale 0, so whatever velocity the ball
 * gains comes from the area. A test ticks the scene and turns that velocity back into an impulse,
 * mass times velocity, which keeps the expected values independent of the ball's mass.
 */
#include "runtime/physics/LHGravityArea.h"

#include "engine/director/Director.h"
#include "runtime/physics/LHPhysicsProtocol.h"
#include "runtime/scene/LHScene.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tools/scenewriter/GravityAreaRecord.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>
#include <string>

namespace {

using sw::BodyRecord;
using sw::GravityAreaRecord;
using sw::NodeRecord;

// Half of the 768 by 1024 design size in each direction.
constexpr sw::Point kCentre{384, 512};

class LHGravityAreaTest : public SceneTestFixture {
protected:
    // The area at the centre of the design area and one ball, both in the game world; no gravity.
    LHScene* start(const NodeRecord& area, sw::Point ballAt,
                   BodyRecord::Type type = BodyRecord::Type::Dynamic)
    {
        sw::SceneFile file;
        file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, ""});
        file.child(NodeRecord::gameWorld().child(area).child(
            NodeRecord::node("ball").at(ballAt).size({16, 16}).physics(
                BodyRecord(type, BodyRecord::Shape::Circle).gravityScale(0))));
        return loadAndRun(file);
    }
    // Both the scene and its ball must exist, so tests check the scene for null first.
    b2Body* ball(LHScene* scene) const
    {
        return LHPhysicsProtocol::LHGetBox2dBody(scene->getChildNodeWithName("ball"));
    }
    // The impulses given so far (the ball started at rest), N s.
    b2Vec2 impulse(LHScene* scene) const
    {
        // Box2D gives a static body the mass 0, and multiplying by it would hide any movement. In
        // that case the plain velocity is returned.
        b2Body* body = ball(scene);
        return body->GetMass() > 0 ? body->GetMass() * body->GetLinearVelocity() : body->GetLinearVelocity();
    }
};

struct PushCase {
    const char* name;
    bool radial;
    double force;
    sw::Point ballOffset; // from the area's centre, points
    b2Vec2 impulse;       // after one frame
};

class LHGravityAreaPush : public LHGravityAreaTest, public ::testing::WithParamInterface<PushCase> {};

// A radial area 320 points wide (5 m) with force 64 gives force / 32 at its centre, falling to
// nothing at its rim; a directional one gives direction x force / 32 everywhere inside.
TEST_P(LHGravityAreaPush, OneFrameGivesTheImpulseOfTheArea)
{
    const PushCase& c = GetParam();
    GravityAreaRecord area = c.radial ? GravityAreaRecord::radial("area", 320, c.force)
                                      : GravityAreaRecord::directional("area", {320, 320}, {0, 1}, c.force);
    LHScene* scene = start(area.node().at(kCentre), {kCentre.x + c.ballOffset.x, kCentre.y + c.ballOffset.y});
    ASSERT_NE(scene, nullptr);
    // One frame only: the area pushes again on each frame, so the impulse would grow beyond the
    // expected values.
    tick();
    const b2Vec2 given = impulse(scene);
    EXPECT_NEAR(given.x, c.impulse.x, 1e-4);
    EXPECT_NEAR(given.y, c.impulse.y, 1e-4);
}

// The rim lies 160 points out. At 80 points half of 64 / 32 = 2 is left, so the ball gets 1
// towards the centre, along -x. At the centre no direction leads inwards, yet the full 2 still
// comes out, along -x. A negative force turns the push outwards. The directional area gives 32 /
// 32 = 1, and its edge at 160 still counts as inside.
INSTANTIATE_TEST_SUITE_P(Areas, LHGravityAreaPush,
                         ::testing::Values(PushCase{"RadialHalfwayOut", true, 64, {80, 0}, {-1, 0}},
                                           PushCase{"RadialAtTheCentre", true, 64, {0, 0}, {-2, 0}},
                                           PushCase{"RadialAtTheRim", true, 64, {160, 0}, {0, 0}},
                                           PushCase{"RadialBeyondTheRim", true, 64, {200, 0}, {0, 0}},
                                           PushCase{"RadialAbove", true, 64, {0, 80}, {0, -1}},
                                           PushCase{
                                               "RadialNegativeForcePushesAway", true, -64, {80, 0}, {1, 0}},
                                           PushCase{"DirectionalInside", false, 32, {100, -100}, {0, 1}},
                                           PushCase{"DirectionalOnTheEdge", false, 32, {160, 0}, {0, 1}},
                                           PushCase{"DirectionalOutside", false, 32, {170, 0}, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LHGravityAreaTest, StaticBodiesAreNotPushed)
{
    LHScene* scene = start(GravityAreaRecord::directional("area", {320, 320}, {0, 1}, 32).node().at(kCentre),
                           kCentre, BodyRecord::Type::Static);
    ASSERT_NE(scene, nullptr);
    // Several frames, so that a push repeated on each of them would have time to show.
    tick(3);
    EXPECT_EQ(ball(scene)->GetLinearVelocity(), b2Vec2(0, 0));
}

TEST_F(LHGravityAreaTest, TypeTwoIsDirectional)
{
    // Starts from a radial record and overwrites its type, so the direction has to be added by
    // hand. The ball sits up and to the right of the centre: a radial pull would move it along -x,
    // while the directional area gives 32 / 32 = 1 along +x, so the sign tells the two apart.
    LHScene* scene = start(GravityAreaRecord::radial("area", 320, 32)
                               .node()
                               .set("type", sw::PlistValue::integer(2))
                               .set("direction", sw::PlistValue::string("{1,0}"))
                               .at(kCentre),
                           {kCentre.x + 100, kCentre.y + 100});
    ASSERT_NE(scene, nullptr);
    auto* area = dynamic_cast<LHGravityArea*>(scene->getChildNodeWithName("area"));
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->isRadial());
    tick();
    EXPECT_NEAR(impulse(scene).x, 1.0f, 1e-4);
}

// Each case leaves out at most one key and lists the size and direction that the area must then
// report.
struct RecordCase {
    const char* name;
    bool withScale;
    bool withDirection;
    eng::Size size;
    eng::Vec2 direction;
};

class LHGravityAreaRecord : public LHGravityAreaTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(LHGravityAreaRecord, TheScaleFoldsIntoTheSizeAndMissingKeysReadAsNeutral)
{
    const RecordCase& c = GetParam();
    // The full record is 100 by 50 with scale (2, 1), so its folded width is 100 x 2 = 200 while
    // the height stays 50. Unequal factors would expose a mix-up of the axes.
    NodeRecord record =
        GravityAreaRecord::directional("area", {100, 50}, {0, 1}, 32).node().scale(2, 1).at(kCentre);
    if (!c.withScale) record.remove("scale");
    if (!c.withDirection) record.remove("direction");
    LHScene* scene = start(record, kCentre);
    ASSERT_NE(scene, nullptr);
    auto* area = dynamic_cast<LHGravityArea*>(scene->getChildNodeWithName("area"));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getContentSize(), c.size);
    // A missing direction reads as (0, 0), not as some default direction, and direction times
    // force is then zero.
    EXPECT_EQ(area->getDirection(), c.direction);
    // Once the scale is part of the size, the node's own scale has to stay at 1. Otherwise it
    // would count twice and the area would reach over 400 points instead of 200.
    EXPECT_EQ(area->getScaleX(), 1.0f);
    EXPECT_EQ(area->getScaleY(), 1.0f);
    EXPECT_TRUE(area->isGravityArea());
    const eng::Rect rect = area->globalRect();
    // The position is the middle of the area, so its rectangle starts half a size before it: for
    // 200 by 50 at (384, 512) the origin is (284, 487).
    EXPECT_FLOAT_EQ(rect.origin.x, kCentre.x - c.size.width / 2);
    EXPECT_FLOAT_EQ(rect.origin.y, kCentre.y - c.size.height / 2);
}

INSTANTIATE_TEST_SUITE_P(Records, LHGravityAreaRecord,
                         ::testing::Values(RecordCase{"Complete", true, true, {200, 50}, {0, 1}},
                                           RecordCase{"NoScale", false, true, {100, 50}, {0, 1}},
                                           RecordCase{"NoDirection", true, false, {200, 50}, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
