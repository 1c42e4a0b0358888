/*
 * Loads scenes with a camera and a game world, runs frames and checks where the camera puts the
 * world and at what scale. The camera shows a point by moving the world, so centring a node means
 * a world position of the screen centre minus the node's position. Most tests refine a camera
 * record, pass it to start, tick once to let the camera act, then change something and tick again.
 * Timed zooms and looks depend on the clock the fixture injects, so tests advance now_ to let time
 * pass; ticks alone do not. Later tests build scenes with two cameras or add engine nodes by hand.
 */
#include "runtime/camera/LHCamera.h"

#include "engine/input/EventMouse.h"
#include "engine/scene/Label.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/scene/LHScene.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tools/scenewriter/CameraRecord.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using sw::CameraRecord;
using sw::NodeRecord;

// The screen is the design area: 768 x 1024.
constexpr float kW = 768;
// With the width this gives a screen centre of (384, 512), from which the expected world positions
// are worked out.
constexpr float kH = 1024;

// A camera placed at the design centre asks for the game world at the origin.
CameraRecord activeCamera()
{
    // Returns a record the tests go on to refine. Settings such as the important area need an
    // offset in the record, so tests that use them add one.
    CameraRecord camera("camera");
    camera.active(true);
    return camera;
}

// Holds the loaded scene and the clock that the tests share. The accessors look nodes up by name
// in scene_, so a scene must have been loaded first.
class LHCameraTest : public SceneTestFixture {
protected:
    // The camera beside a game world holding a plain node "target" at `targetAt` and `others`.
    // The camera's millisecond clock is `now_`.
    LHScene* start(CameraRecord camera, sw::Point targetAt = {384, 512}, std::optional<sw::Rect> world = {},
                   const std::vector<NodeRecord>& others = {})
    {
        sw::SceneFile file;
        file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, ""});
        // Without a rectangle the scene has no game world bounds, a case the minimum zoom tests
        // rely on.
        if (world) file.gameWorld(*world);
        // The target is a child of the game world, so it moves on the screen as the camera shifts
        // the world, while its own position stays the same.
        NodeRecord layer =
            NodeRecord::gameWorld().child(NodeRecord::node("target").uuid("target-id").at(targetAt));
        for (const NodeRecord& other : others)
            layer.child(other);
        file.child(layer);
        file.child(camera.node().at({384, 512}));
        scene_ = loadAndRun(file);
        // The parameter hides the accessor of the same name, hence this->. The clock reads now_ at
        // each call, so later changes to it reach the camera. The checks for null let a failed
        // load return to the caller, whose ASSERT reports it.
        if (scene_ && this->camera()) this->camera()->setClock([this] { return now_; });
        return scene_;
    }
    LHCamera* camera() const { return dynamic_cast<LHCamera*>(scene_->getChildNodeWithName("camera")); }
    eng::Node* target() const { return scene_->getChildNodeWithName("target"); }
    LHGameWorldNode* world() const { return scene_->getGameWorldNode(); }
    // Where the target shows on the screen.
    eng::Vec2 onScreen() const { return world()->convertToWorldSpace(target()->getPosition()); }

    LHScene* scene_ = nullptr;
    // Starts above zero, so times within a test are counted from 1000.
    std::uint64_t now_ = 1000;
};

TEST_F(LHCameraTest, AnActiveCameraCentresTheFollowedNode)
{
    ASSERT_NE(start(activeCamera().follow("target-id"), {100, 300}), nullptr);
    tick();
    EXPECT_EQ(camera()->followedNode(), target());
    // Centring a node at (100, 300) takes the world to (384 - 100, 512 - 300) = (284, 212).
    EXPECT_NEAR(world()->getPositionX(), kW / 2 - 100, 1e-3);
    EXPECT_NEAR(world()->getPositionY(), kH / 2 - 300, 1e-3);
    EXPECT_TRUE(camera()->wasVisitedOnce());
}

TEST_F(LHCameraTest, AnInactiveCameraOnlyMarksItsVisit)
{
    CameraRecord camera("camera");
    camera.follow("target-id");
    ASSERT_NE(start(camera, {100, 300}), nullptr);
    EXPECT_FALSE(this->camera()->wasVisitedOnce());
    tick();
    // The record names a node to follow, yet the world stays at the origin: an inactive camera
    // does not place it.
    EXPECT_EQ(world()->getPosition(), eng::Vec2());
    EXPECT_TRUE(this->camera()->wasVisitedOnce());
}

// Important area 0.2 of the width: the node shows 76.8 points right of the centre while it
// moves left, and eases to 76.8 points left of it once it turns right.
TEST_F(LHCameraTest, TheFollowedNodeDriftsAcrossTheImportantAreaWhenItTurns)
{
    CameraRecord camera = activeCamera();
    // The offset of (0, 0) is there because a record without one has the settings after it
    // ignored, including the important area.
    camera.follow("target-id").offset({0, 0}).importantArea({0.2, 0});
    ASSERT_NE(start(camera, {384, 512}), nullptr);
    // Each round moves the node before the tick, so the camera sees one step of dx per frame and
    // can tell the direction from it.
    const auto move = [&](float dx, int frames) {
        for (int i = 0; i < frames; ++i) {
            target()->setPosition(target()->getPosition() + eng::Vec2(dx, 0));
            tick();
        }
    };
    tick();
    // The area is 0.2 * 768 = 153.6 points wide, and half of that is 76.8. The node starts on the
    // right side of the centre even before it has moved.
    EXPECT_NEAR(onScreen().x, kW / 2 + 76.8f, 1e-3);
    move(-10, 5);
    EXPECT_NEAR(onScreen().x, kW / 2 + 76.8f, 1e-3);
    // Three frames are too few to cross the 153.6 points between the sides, so the node must be
    // strictly between them, at least one point away from either.
    move(10, 3);
    const float easing = onScreen().x;
    EXPECT_LT(easing, kW / 2 + 76.8f - 1);
    EXPECT_GT(easing, kW / 2 - 76.8f + 1);
    // With the earlier three frames the node has now moved 230 points to the right, more than the
    // 153.6 it needs. The drift must have stopped at the other side and not run past it.
    move(10, 20);
    EXPECT_NEAR(onScreen().x, kW / 2 - 76.8f, 1e-3);
    EXPECT_NEAR(onScreen().y, kH / 2, 1e-3);
}

TEST_F(LHCameraTest, SmoothMovementHalvesTheEasingSteps)
{
    CameraRecord camera = activeCamera();
    camera.follow("target-id").offset({0, 0}).importantArea({0.2, 0}).smoothMovement(true);
    ASSERT_NE(start(camera, {384, 512}), nullptr);
    tick();
    target()->setPosition(target()->getPosition() + eng::Vec2(-10, 0));
    tick();
    // Read after one move to the left, so that the camera has a direction and the three moves to
    // the right are a real turn. Half of 10 points over three frames gives 15.
    const float before = this->camera()->getImportantAreaOffset().x;
    for (int i = 0; i < 3; ++i) {
        target()->setPosition(target()->getPosition() + eng::Vec2(10, 0));
        tick();
    }
    // Each frame moves the offset by half of the node's 10 points.
    EXPECT_NEAR(this->camera()->getImportantAreaOffset().x - before, 15, 1e-3);
}

// A world rectangle, where the followed node is in it, and the position the game world must end up
// at.
struct RestrictCase {
    const char* name;
    sw::Rect world;
    sw::Point target;
    eng::Vec2 gameWorldAt;
};

class LHCameraRestricted : public LHCameraTest, public ::testing::WithParamInterface<RestrictCase> {};

TEST_P(LHCameraRestricted, TheViewStaysInsideTheGameWorld)
{
    const RestrictCase& c = GetParam();
    CameraRecord camera = activeCamera();
    camera.follow("target-id").restrictToGameWorld(true);
    ASSERT_NE(start(camera, c.target, c.world), nullptr);
    tick();
    EXPECT_NEAR(world()->getPositionX(), c.gameWorldAt.x, 1e-3);
    EXPECT_NEAR(world()->getPositionY(), c.gameWorldAt.y, 1e-3);
}

// Where the world is large enough the node is centred: 384 - 800 = -416. Near the right edge, 384
// - 1500 = -1116 would show space beyond the world, so it stops at 768 - 1536 = -768; near the
// left edge, 384 - 10 = 374 stops at 0. The tall world stops at 1024 - 2048 = -1024. A world
// narrower than the screen can't fill it, so its left edge at 100 is put at the screen's, giving
// -100.
INSTANTIATE_TEST_SUITE_P(
    Worlds, LHCameraRestricted,
    ::testing::Values(
        RestrictCase{"TheScreenItselfNearItsCorner", {{0, 0}, {768, 1024}}, {50, 80}, {0, 0}},
        RestrictCase{"TheScreenItselfAtItsCentre", {{0, 0}, {768, 1024}}, {384, 512}, {0, 0}},
        RestrictCase{"AWideWorldInside", {{0, 0}, {1536, 1024}}, {800, 512}, {-416, 0}},
        RestrictCase{"AWideWorldAtItsRightEdge", {{0, 0}, {1536, 1024}}, {1500, 512}, {-768, 0}},
        RestrictCase{"AWideWorldAtItsLeftEdge", {{0, 0}, {1536, 1024}}, {10, 512}, {0, 0}},
        RestrictCase{"ATallWorldAtItsTop", {{0, 0}, {768, 2048}}, {384, 2000}, {0, -1024}},
        RestrictCase{"ANarrowWorldSitsAtTheLeftEdge", {{100, 0}, {400, 1024}}, {300, 512}, {-100, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// An absent world means that the scene defines no bounds, which differs from bounds with a zero
// side.
struct MinZoomCase {
    const char* name;
    bool restrict;
    std::optional<sw::Rect> world;
    float minZoom;
};

class LHCameraMinZoom : public LHCameraTest, public ::testing::WithParamInterface<MinZoomCase> {};

// The scale at which a restricted world just covers the screen; 0.1 otherwise.
TEST_P(LHCameraMinZoom, IsTheScaleAtWhichTheWorldCoversTheScreen)
{
    const MinZoomCase& c = GetParam();
    CameraRecord camera = activeCamera();
    camera.restrictToGameWorld(c.restrict);
    ASSERT_NE(start(camera, {384, 512}, c.world), nullptr);
    // Read without a tick, so the value must be available as soon as the scene has loaded.
    EXPECT_FLOAT_EQ(this->camera()->getMinZoom(), c.minZoom);
}

// The larger of the two ratios of screen to world counts: for the tall world 768 / 768 = 1 beats
// 1024 / 4096 = 0.25, since at 0.25 the width would not be covered. A world of exactly the
// screen's size gives 0.1 and not 1. A zero side also gives 0.1, so no division by it shows in the
// result.
INSTANTIATE_TEST_SUITE_P(
    Worlds, LHCameraMinZoom,
    ::testing::Values(MinZoomCase{"TwiceTheScreen", true, sw::Rect{{0, 0}, {1536, 2048}}, 0.5f},
                      MinZoomCase{"TwiceTheScreenUnrestricted", false, sw::Rect{{0, 0}, {1536, 2048}}, 0.1f},
                      MinZoomCase{"TheScreen", true, sw::Rect{{0, 0}, {768, 1024}}, 0.1f},
                      MinZoomCase{"TallAndAsWide", true, sw::Rect{{0, 0}, {768, 4096}}, 1.0f},
                      MinZoomCase{"NoWorld", true, std::nullopt, 0.1f},
                      MinZoomCase{"NoWidthButTall", true, sw::Rect{{0, 0}, {0, 4096}}, 0.1f},
                      MinZoomCase{"NoHeightButWide", true, sw::Rect{{0, 0}, {4096, 0}}, 0.1f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LHCameraTest, ALockedAxisPassesTheRequestedPositionThroughPlusTheOffset)
{
    CameraRecord camera = activeCamera();
    camera.follow("target-id").offset({0.1, 0}).lock(true, false);
    ASSERT_NE(start(camera, {100, 300}), nullptr);
    // On the locked x axis the followed node is ignored: 123 + 0.1 * 768 = 199.8. On the free y
    // axis the request of 456 is ignored and the node is centred: 512 - 300 = 212.
    const eng::Vec2 r = this->camera()->transformToRestrictivePosition(eng::Vec2(123, 456));
    EXPECT_FLOAT_EQ(r.x, 123 + 0.1f * kW);
    EXPECT_FLOAT_EQ(r.y, kH / 2 - 300);
}

TEST_F(LHCameraTest, ARecordWithoutOffsetReadsNoneOfTheSettingsAfterIt)
{
    CameraRecord camera = activeCamera();
    camera.offset({0, 0}).zoomOnPinchOrScroll(true).lock(true, true).importantArea({0.3, 0.3}).zoomValue(2);
    // The settings are written first with values that differ from what is expected below, and then
    // only the offset is removed. Finding the defaults therefore shows that the others were
    // skipped, not that they were missing.
    camera.node().remove("offset");
    ASSERT_NE(start(camera), nullptr);
    EXPECT_FALSE(this->camera()->usePinchOrScrollWheelToZoom());
    EXPECT_FALSE(this->camera()->getLockX());
    EXPECT_FALSE(this->camera()->getLockY());
    EXPECT_EQ(this->camera()->getImportantAreaUnit(), eng::Size());
}

// The game world ignores its setters while the scene loads.
TEST_F(LHCameraTest, TheZoomValueOfTheRecordLeavesTheScaleAlone)
{
    CameraRecord camera = activeCamera();
    camera.offset({0, 0}).zoomValue(2);
    ASSERT_NE(start(camera), nullptr);
    tick();
    // The record asked for 2, and neither loading nor the first frame applies it.
    EXPECT_EQ(world()->getScale(), 1.0f);
    // Once the scene runs, the setter does reach the world. It also accepts 0.05, below the
    // minimum of 0.1 that pinches, wheel turns and timed zooms keep to.
    this->camera()->setZoomValue(0.05f);
    EXPECT_EQ(world()->getScale(), 0.05f);
}

// An input sent to the scene a number of times in a row, and the scale expected afterwards.
struct ZoomCase {
    const char* name;
    std::function<void(LHScene*)> input;
    int times;
    float scale;
};

class LHCameraZoom : public LHCameraTest, public ::testing::WithParamInterface<ZoomCase> {};

// Pinches step by 0.2, wheel turns by 2.5 % of the scale; neither goes below the minimum zoom
// (0.5 for a world twice the screen).
TEST_P(LHCameraZoom, PinchAndWheelZoomWithinTheMinimum)
{
    const ZoomCase& c = GetParam();
    CameraRecord camera = activeCamera();
    camera.offset({0, 0}).zoomOnPinchOrScroll(true).restrictToGameWorld(true);
    ASSERT_NE(start(camera, {384, 512}, sw::Rect{{0, 0}, {1536, 2048}}), nullptr);
    tick();
    // The inputs follow each other without a tick, so each has to build on the scale the one
    // before left.
    for (int i = 0; i < c.times; ++i)
        c.input(scene_);
    EXPECT_NEAR(world()->getScale(), c.scale, 1e-5);
}

// The amount does not set the size of the step: 12 here and 10 in a later test both lead from 1 to
// 1.2.
const auto kPinchOut = [](LHScene* s) { s->didPinchAtLocation(eng::Vec2(300, 400), 12, false); };
const auto kPinchIn = [](LHScene* s) { s->didPinchAtLocation(eng::Vec2(300, 400), -12, true); };
// The event lives on the stack and is valid only during the call.
const auto kWheelUp = [](LHScene* s) {
    eng::EventMouse e(0, 1, eng::Vec2(300, 400));
    s->onMouseScroll(&e);
};
const auto kWheelDown = [](LHScene* s) {
    eng::EventMouse e(0, -1, eng::Vec2(300, 400));
    s->onMouseScroll(&e);
};

// Pinches add, so two of them give 1 + 0.2 + 0.2 = 1.4, while wheel turns multiply, so two down
// give 0.975 * 0.975. Four pinches together would reach 0.2 and forty wheel turns about 0.36; both
// are held at 0.5.
INSTANTIATE_TEST_SUITE_P(Inputs, LHCameraZoom,
                         ::testing::Values(ZoomCase{"PinchApart", kPinchOut, 1, 1.2f},
                                           ZoomCase{"PinchApartTwice", kPinchOut, 2, 1.4f},
                                           ZoomCase{"PinchTogether", kPinchIn, 1, 0.8f},
                                           ZoomCase{"PinchTogetherDownToTheMinimum", kPinchIn, 4, 0.5f},
                                           ZoomCase{"WheelUp", kWheelUp, 1, 1.025f},
                                           ZoomCase{"WheelDown", kWheelDown, 1, 0.975f},
                                           ZoomCase{"WheelDownTwice", kWheelDown, 2, 0.975f * 0.975f},
                                           ZoomCase{"WheelDownToTheMinimum", kWheelDown, 40, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LHCameraTest, APinchKeepsThePointUnderItsCentre)
{
    CameraRecord camera = activeCamera();
    camera.offset({0, 0}).zoomOnPinchOrScroll(true);
    ASSERT_NE(start(camera), nullptr);
    tick();
    const eng::Vec2 centre(300, 400);
    // Notes which point of the world lies under the pinch before the scale changes. Scaling from
    // the world's corner alone would carry (300, 400) to (360, 480), so the camera also has to
    // shift the world to keep that point in place.
    const eng::Vec2 under = world()->convertToNodeSpace(centre);
    scene_->didPinchAtLocation(centre, 10, false);
    EXPECT_FLOAT_EQ(world()->getScale(), 1.2f);
    const eng::Vec2 now = world()->convertToWorldSpace(under);
    EXPECT_NEAR(now.x, centre.x, 1e-3);
    EXPECT_NEAR(now.y, centre.y, 1e-3);
}

TEST_F(LHCameraTest, CamerasThatDoNotZoomOnPinchIgnoreIt)
{
    CameraRecord zoomless = activeCamera();
    // The offset lets the rest of the record be read, so the pinch is ignored because the zoom
    // setting was left out and for no other reason.
    zoomless.offset({0, 0});
    ASSERT_NE(start(zoomless), nullptr);
    scene_->didPinchAtLocation(eng::Vec2(300, 400), 10, false);
    EXPECT_EQ(world()->getScale(), 1.0f);
}

TEST_F(LHCameraTest, ActivatingOneCameraDeactivatesTheOthers)
{
    // The scene is put together here because start adds a single camera with a fixed name.
    sw::SceneFile file;
    file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, ""});
    file.child(NodeRecord::gameWorld());
    file.child(activeCamera().node().name("first").at({384, 512}));
    file.child(activeCamera().node().name("second").at({384, 512}));
    scene_ = loadAndRun(file);
    ASSERT_NE(scene_, nullptr);
    auto* first = dynamic_cast<LHCamera*>(scene_->getChildNodeWithName("first"));
    auto* second = dynamic_cast<LHCamera*>(scene_->getChildNodeWithName("second"));
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isActive() && second->isActive());
    // The second camera is already active at this point, so the call must switch the first one off
    // even though it changes nothing for the second.
    second->setActive(true);
    EXPECT_FALSE(first->isActive());
    EXPECT_TRUE(second->isActive());
    second->setActive(false);
    EXPECT_FALSE(second->isActive());
}

// Nothing deactivates cameras that their records mark active: each places the game world.
TEST_F(LHCameraTest, OfSeveralActiveCamerasTheLastVisitedPlacesTheGameWorld)
{
    sw::SceneFile file;
    file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, ""});
    file.child(NodeRecord::gameWorld());
    file.child(activeCamera().node().name("first").at({384, 512}));
    // This camera asks for (384 - 284, 512 - 412) = (100, 100), while the first asks for the
    // origin. The world's position therefore tells which of them placed it last.
    file.child(activeCamera().node().name("second").at({284, 412}));
    scene_ = loadAndRun(file);
    ASSERT_NE(scene_, nullptr);
    tick();
    EXPECT_NEAR(world()->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(world()->getPositionY(), 100, 1e-3);
}

// Durations count milliseconds; one of 0 is over at once.
TEST_F(LHCameraTest, ATimedZoomOfNoDurationEndsAtOnce)
{
    ASSERT_NE(start(activeCamera()), nullptr);
    tick();
    camera()->zoomToValueInSeconds(2, 0);
    // Even a zoom without duration is applied by the next frame and not by the call that starts
    // it.
    tick();
    EXPECT_EQ(world()->getScale(), 2.0f);
    // From 2, a change of -10 would lead to a scale of -8; the target is raised to the minimum
    // zoom instead.
    camera()->zoomByValueInSeconds(-10, 0);
    tick();
    EXPECT_FLOAT_EQ(world()->getScale(), camera()->getMinZoom());
}

TEST_F(LHCameraTest, ATimedZoomOfALongDurationHasHardlyBegunAfterAFrame)
{
    ASSERT_NE(start(activeCamera()), nullptr);
    tick();
    // The clock is not advanced, so no time has passed at the tick. The scale must still be near 1
    // and must not jump to the target.
    camera()->zoomToValueInSeconds(2, 1.0e12f);
    tick();
    EXPECT_NEAR(world()->getScale(), 1.0f, 1e-3);
}

struct TimedZoomCase {
    const char* name;
    bool by; // zoomByValueInSeconds, else zoomToValueInSeconds
    float value;
    float duration; // milliseconds
    // Milliseconds added to the clock before the single tick that follows the start of the zoom.
    std::uint64_t elapsed;
    float scale;
    bool finished;
};

class LHCameraTimedZoom : public LHCameraTest, public ::testing::WithParamInterface<TimedZoomCase> {};

// From scale 1, linearly in the milliseconds elapsed; a target below the minimum zoom (0.1)
// is raised to it. A zoom still running puts a scale set meanwhile back on its line.
TEST_P(LHCameraTimedZoom, ScalesInProportionToTheTimeElapsed)
{
    const TimedZoomCase& c = GetParam();
    ASSERT_NE(start(activeCamera()), nullptr);
    tick();
    if (c.by)
        camera()->zoomByValueInSeconds(c.value, c.duration);
    else
        camera()->zoomToValueInSeconds(c.value, c.duration);
    // One tick is enough for any share of the duration, since progress comes from the clock and
    // not from the number of frames.
    now_ += c.elapsed;
    tick();
    EXPECT_NEAR(world()->getScale(), c.scale, 1e-5);
    // Tells a running zoom from a finished one. The clock stays where it is for the next tick, so
    // a running zoom writes the same scale as before over 0.7, while a finished one leaves 0.7
    // alone.
    camera()->setZoomValue(0.7f);
    tick();
    EXPECT_NEAR(world()->getScale(), c.finished ? 0.7f : c.scale, 1e-5);
}

// A quarter of the way from 1 to 2 is 1 + 1 * 25 / 100 = 1.25, and at 250 of 100 milliseconds the
// scale stays at 2. A change by -0.5 aims at 0.5, so halfway is 0.75. The target of 0.01 is first
// raised to 0.1, which makes halfway 1 - 0.9 / 2 = 0.55.
INSTANTIATE_TEST_SUITE_P(
    Zooms, LHCameraTimedZoom,
    ::testing::Values(TimedZoomCase{"ToTwoAQuarterIn", false, 2, 100, 25, 1.25f, false},
                      TimedZoomCase{"ToTwoHalfway", false, 2, 100, 50, 1.5f, false},
                      TimedZoomCase{"ToTwoAtTheEnd", false, 2, 100, 100, 2.0f, true},
                      TimedZoomCase{"ToTwoPastTheEnd", false, 2, 100, 250, 2.0f, true},
                      TimedZoomCase{"ADurationOfTwoIsTwoMilliseconds", false, 2, 2, 1, 1.5f, false},
                      TimedZoomCase{"ByMinusAHalfHalfway", true, -0.5f, 200, 100, 0.75f, false},
                      TimedZoomCase{"ToBelowTheMinimumHalfway", false, 0.01f, 100, 50, 0.55f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The camera follows a still node at (100, 300) and looks at the target as it moves: halfway
// through the look the view is halfway from the still node to where the target is now, and
// once the look has arrived it stays on the target.
TEST_F(LHCameraTest, ALookAtAMovingNodeFollowsIt)
{
    ASSERT_NE(start(activeCamera().follow("still-id"), {400, 600}, {},
                    {NodeRecord::node("still").uuid("still-id").at({100, 300})}),
              nullptr);
    tick();
    ASSERT_NEAR(world()->getPositionX(), kW / 2 - 100, 1e-3);
    ASSERT_NEAR(world()->getPositionY(), kH / 2 - 300, 1e-3);
    camera()->lookAtNodeInSeconds(target(), 100);
    // The time is counted from the start of the look, not from the previous move, because the
    // clock is set to 1000 plus ms and not increased by it.
    const auto moveTo = [&](eng::Vec2 at, std::uint64_t ms) {
        target()->setPosition(at);
        now_ = 1000 + ms;
        tick();
    };

    // Halfway between the still node at (100, 300) and the target's new place at (300, 500) lies
    // (200, 400). Using the place where the target was when the look began would give (250, 450).
    moveTo({300, 500}, 50);
    EXPECT_NEAR(world()->getPositionX(), kW / 2 - 200, 1e-3);
    EXPECT_NEAR(world()->getPositionY(), kH / 2 - 400, 1e-3);
    moveTo({500, 700}, 100);
    EXPECT_NEAR(world()->getPositionX(), kW / 2 - 500, 1e-3);
    EXPECT_NEAR(world()->getPositionY(), kH / 2 - 700, 1e-3);
    moveTo({600, 800}, 150);
    EXPECT_NEAR(world()->getPositionX(), kW / 2 - 600, 1e-3);
    EXPECT_NEAR(world()->getPositionY(), kH / 2 - 800, 1e-3);
    // Arriving does not end the look; it lasts until it is reset.
    EXPECT_TRUE(camera()->isLookingAt());
}

TEST_F(LHCameraTest, ALookOfNoDurationShowsItsTargetAtOnceAndItsResetReturns)
{
    ASSERT_NE(start(activeCamera().follow("target-id"), {100, 300}), nullptr);
    tick();
    camera()->lookAtPositionInSeconds(eng::Vec2(500, 600), 0);
    tick();
    EXPECT_EQ(world()->getPosition(), eng::Vec2(kW / 2 - 500, kH / 2 - 600));
    // A second look is refused and logged while the first one holds, even though that one has
    // already arrived.
    camera()->lookAtPositionInSeconds(eng::Vec2(0, 0), 0);
    EXPECT_EQ(
        log_.count("Camera is already looking somewhere. Please first reset lookAt by calling resetLookAt"),
        1);
    camera()->resetLookAt();
    // The reset is carried out by a frame: after this tick the look is over, and the next one is
    // given to bring the followed node back to the centre.
    tick();
    EXPECT_FALSE(camera()->isLookingAt());
    tick();
    EXPECT_NEAR(world()->getPositionX(), kW / 2 - 100, 1e-3);
    EXPECT_NEAR(world()->getPositionY(), kH / 2 - 300, 1e-3);
    // With no look left to undo, the call just logs its message.
    camera()->resetLookAt();
    EXPECT_EQ(log_.count("[ lookAtPosition: inSeconds:] must be used first. Cannot reset camera look."), 1);
}

// A plain pointer would read the freed node here.
TEST_F(LHCameraTest, ALookedAtNodeThatIsRemovedReadsAsGone)
{
    ASSERT_NE(start(activeCamera().follow("target-id"), {100, 300}), nullptr);
    tick();
    // The long duration keeps the look under way when its node is removed, so the camera has to
    // deal with the loss in the middle of it.
    camera()->lookAtNodeInSeconds(target(), 1.0e12f);
    target()->removeFromParent();
    tick(2);
    EXPECT_TRUE(std::isfinite(world()->getPositionX()));
    // A look whose node is gone must still be possible to end, or the camera would stay in it.
    camera()->resetLookAt();
    tick(2);
    EXPECT_FALSE(camera()->isLookingAt());
}

TEST_F(LHCameraTest, AnyEngineNodeCanBeFollowedOrLookedAt)
{
    ASSERT_NE(start(activeCamera()), nullptr);
    eng::Node* plain = eng::Node::create();
    plain->setPosition({100, 300});
    // The node is added to the game world because the camera works with positions in the world's
    // space.
    world()->addChild(plain);
    camera()->followNode(plain);
    EXPECT_EQ(camera()->followedNode(), plain);
    tick(2);
    EXPECT_NEAR(world()->getPositionX(), kW / 2 - 100, 1e-3);
    EXPECT_NEAR(world()->getPositionY(), kH / 2 - 300, 1e-3);
    eng::Label* label = eng::Label::createWithTTF("look", "missing-font.ttf", 20);
    ASSERT_NE(label, nullptr);
    label->setPosition({500, 600});
    world()->addChild(label);
    // With no duration the look arrives at once, so the label takes the place of the followed node
    // at the centre within the two ticks.
    camera()->lookAtNodeInSeconds(label, 0);
    tick(2);
    EXPECT_TRUE(camera()->isLookingAt());
    EXPECT_NEAR(world()->getPositionX(), kW / 2 - 500, 1e-3);
    EXPECT_NEAR(world()->getPositionY(), kH / 2 - 600, 1e-3);
}

} // namespace
