/*
 * Follows a rope joint from its scene record to its removal: the Box2D joint it makes, the strip
 * it draws, the cut by a swipe and the fade after it. Most tests adjust the record from taut(),
 * let start() turn it into a running scene with a settable clock, and send touches through
 * swipe(); the scene notes cut ropes in scene_->cuts. The record and deviceSuffix must be complete
 * before start(), while now may be moved between ticks to drive the fade. Records and touches use
 * points, Box2D uses metres, at 32 points to the metre.
 */
#include "engine/core/RefPtr.h"
#include "engine/input/Touch.h"
#include "runtime/joints/LHRopeJointNode.h"
#include "runtime/nodes/LHDrawNode.h"
#include "tests/runtime/joints/JointSceneTest.h"
#include "tests/runtime/support/DeviceSuffixCases.h"
#include "tools/scenewriter/JointKeys.h"
#include "tools/scenewriter/SceneKeys.h"

#include <box2d/box2d.h>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using sw::JointRecord;
using sw::NodeRecord;
namespace key = sw::jointkey;

// Equals the distance between start()'s default ends, x = 100 and x = 400, so the rope has no
// slack and its ten segments are 30 points each. The expected cut lengths rest on this.
constexpr float kLength = 300.0f;

// A rope of 300 points, drawn 4 wide with 10 segments, between static boxes "a" and "b" 300
// points apart at the same height, so that it hangs taut along y = 600.
JointRecord taut()
{
    return JointRecord::rope("rope", "a", "b", kLength, 4, 10)
        .flag(key::kShouldDraw, true)
        .real(sw::key::kAlpha, 255);
}

class RopeJoint : public JointSceneTest {
protected:
    // Passing ax greater than bx runs the same line from right to left. The result is null if no
    // node named "rope" was made, so callers assert before using it.
    LHRopeJointNode* start(JointRecord rope, double ax = 100, double bx = 400)
    {
        sw::SceneFile file = world(0.0, deviceSuffix);
        file.child(NodeRecord::gameWorld()
                       .child(box("a", {ax, 600}, sw::BodyRecord::Type::Static))
                       .child(box("b", {bx, 600}, sw::BodyRecord::Type::Static))
                       .child(rope.node()));
        JointSceneTest::start(file);
        auto* found = nodeOf<LHRopeJointNode>("rope");
        // The lambda reads now at each call instead of copying it, so a test moves the rope's time
        // just by assigning to now.
        if (found) found->setClock([this] { return now; });
        return found;
    }
    // One finger from `from` to `to`, as the scene's listener reports it.
    void swipe(eng::Vec2 from, eng::Vec2 to)
    {
        // No move is reported in between, so the line tried against the rope comes from the
        // touch's start and end alone.
        eng::Touch* touch = eng::Touch::create(0, from, from);
        scene_->onTouchesBegan({touch}, nullptr);
        touch->moveTo(to, to);
        scene_->onTouchesEnded({touch}, nullptr);
    }
    static float maxLength(b2Joint* joint)
    {
        // The cast is unchecked and relies on a rope's joints being distance joints. Null gives
        // -1, far from the expected lengths, so a missing joint fails the comparison instead of
        // crashing.
        return joint ? static_cast<b2DistanceJoint*>(joint)->GetMaxLength() * 32.0f : -1.0f;
    }
    // A thousand units of now make one unit of the record's fade delay: with a delay of 2, a fade
    // begun at 1000 ends at 3000.
    std::int64_t now = 1000;
    std::string deviceSuffix;
};

// With zero stiffness and a minimum below the maximum, Box2D applies only the two limits and no
// spring. The minimum is near zero, so the ends may approach freely but not part beyond 300 / 32 =
// 9.375 m.
TEST_F(RopeJoint, TheRopeJointIsADistanceJointThatOnlyLimitsTheLength)
{
    LHRopeJointNode* rope = start(taut());
    ASSERT_NE(rope, nullptr);
    auto* joint = static_cast<b2DistanceJoint*>(rope->getJoint());
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->GetType(), e_distanceJoint);
    EXPECT_FLOAT_EQ(joint->GetMaxLength(), kLength / 32.0f);
    EXPECT_LT(joint->GetMinLength(), 0.01f);
    EXPECT_EQ(joint->GetStiffness(), 0.0f);
}

// Ten million segments took 3 GB and aborted; each is sampled at every frame.
TEST_F(RopeJoint, AHugeSegmentCountIsDrawnWithTheMostSegmentsAllowedAndOneLine)
{
    LHRopeJointNode* rope = start(taut().integer(key::kSegments, 10000000));
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(rope->getSegments(), 1024);
    EXPECT_EQ(logged("rope \"rope\" asks for 10000000 segments"), 1);
    tick(2);
    ASSERT_NE(rope->getRopeShape(), nullptr);
    EXPECT_GT(rope->getRopeShape()->getVertexCount(), 0);
}

// Body b starts 20 points from a on a rope of 160, which leaves 140 points of slack before the
// limit stops it at 160 / 32 = 5 m. The scene is built by hand because start() makes both ends
// static.
TEST_F(RopeJoint, AHangingBodyIsHeldAtTheRopesLength)
{
    sw::SceneFile file = world(10);
    file.child(NodeRecord::gameWorld()
                   .child(box("a", {300, 800}, sw::BodyRecord::Type::Static))
                   .child(box("b", {300, 780}))
                   .child(JointRecord::rope("rope", "a", "b", 160, 2, 10).node()));
    JointSceneTest::start(file);
    tick(120);
    const float distance = (body("a")->GetPosition() - body("b")->GetPosition()).Length();
    EXPECT_NEAR(distance, 160.0f / 32.0f, 0.05f);
}

struct CutCase {
    const char* name;
    double ax, bx;    // the ends' x; the rope runs along y = 600
    float cutA, cutB; // lengths of the halves on node A's and node B's side
};

class RopeCutting : public RopeJoint, public ::testing::WithParamInterface<CutCase> {};

// The polyline is walked from its left end; the crossed segment is the one from x = 190 to 220.
TEST_P(RopeCutting, ASwipeAcrossCutsItIntoTwoHalvesOfTheWalkedLengths)
{
    LHRopeJointNode* rope = start(taut(), GetParam().ax, GetParam().bx);
    ASSERT_NE(rope, nullptr);
    tick(1);
    ASSERT_NE(rope->getRopeShape(), nullptr);

    // The line crosses at x = 205, inside the fourth 30-point segment. That segment counts whole
    // towards the left half, so the left half is 4 * 30 = 120 and the right one 300 - 120 = 180,
    // although the cut body is placed at 205 itself.
    swipe({205, 700}, {205, 500});

    EXPECT_EQ(rope->getJoint(), nullptr);
    ASSERT_EQ(scene_->cuts.size(), 1u);
    EXPECT_EQ(scene_->cuts.front(), rope);
    EXPECT_NEAR(rope->getCutLengthA(), GetParam().cutA, 0.5f);
    EXPECT_NEAR(rope->getCutLengthB(), GetParam().cutB, 0.5f);
    EXPECT_NEAR(maxLength(rope->getCutJointA()), GetParam().cutA, 0.5f);
    EXPECT_NEAR(maxLength(rope->getCutJointB()), GetParam().cutB, 0.5f);
    ASSERT_NE(rope->getCutBodyA(), nullptr);
    EXPECT_NEAR(rope->getCutBodyA()->GetPosition().x * 32.0f, 205.0f, 0.5f);
    EXPECT_NEAR(rope->getCutBodyA()->GetPosition().y * 32.0f, 600.0f, 2.0f);
    // Each original body keeps its role, a as body A of one half and b as body B of the other; the
    // cut bodies take the free ends.
    EXPECT_EQ(rope->getCutJointA()->GetBodyA(), body("a"));
    EXPECT_EQ(rope->getCutJointB()->GetBodyB(), body("b"));
    // A third joint links the two original bodies directly, which is why three joints are counted
    // below although the rope's own joint is gone.
    ASSERT_NE(rope->getSpanJoint(), nullptr);
    EXPECT_EQ(rope->getSpanJoint()->GetBodyA(), body("a"));
    EXPECT_EQ(rope->getSpanJoint()->GetBodyB(), body("b"));
    // Anchored at the bodies' origins (it once took whatever the stack held).
    EXPECT_EQ(rope->getSpanJoint()->GetAnchorA(), body("a")->GetPosition());
    EXPECT_EQ(rope->getSpanJoint()->GetAnchorB(), body("b")->GetPosition());
    // Box2D gives sensors no contact response, so the loose end pushes nothing.
    EXPECT_TRUE(rope->getCutBodyA()->GetFixtureList()->IsSensor());
    EXPECT_EQ(physicsWorld()->GetJointCount(), 3);
    EXPECT_EQ(rope->getRopeShape(), nullptr);
    ASSERT_NE(rope->getCutShapeA(), nullptr);
    tick(1);
    EXPECT_GT(rope->getCutShapeA()->getVertexCount(), 0);
    EXPECT_GT(rope->getCutShapeB()->getVertexCount(), 0);

    // x = 150 lies on the left half, so this swipe does cross what remains of the rope.
    swipe({150, 700}, {150, 500});
    EXPECT_EQ(scene_->cuts.size(), 1u) << "a rope is cut once";
}

// Lengths go by node and not by side: in the flipped case node A is the right end, at x = 400, and
// gets the right half's 180.
const CutCase kCutCases[] = {
    {"FromAnchorA", 100, 400, 120, 180},
    {"FlippedFromAnchorB", 400, 100, 180, 120},
};

INSTANTIATE_TEST_SUITE_P(Directions, RopeCutting, ::testing::ValuesIn(kCutCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct MissCase {
    const char* name;
    bool cuttable;
    eng::Vec2 from, to;
    bool cancelled = false; // the touch is cancelled where it ended
};

class RopeNotCut : public RopeJoint, public ::testing::WithParamInterface<MissCase> {};

TEST_P(RopeNotCut, KeepsItsJoint)
{
    LHRopeJointNode* rope = start(taut().flag(key::kCanBeCut, GetParam().cuttable));
    ASSERT_NE(rope, nullptr);
    if (GetParam().cancelled) {
        eng::Touch* touch = eng::Touch::create(0, GetParam().from, GetParam().from);
        scene_->onTouchesBegan({touch}, nullptr);
        touch->moveTo(GetParam().to, GetParam().to);
        // The path is one that cuts when the touch ends normally, so only the cancel can spare the
        // rope here.
        scene_->onTouchesCancelled({touch}, nullptr);
    } else {
        swipe(GetParam().from, GetParam().to);
    }
    EXPECT_NE(rope->getJoint(), nullptr);
    EXPECT_TRUE(scene_->cuts.empty());
    EXPECT_EQ(rope->getCutBodyA(), nullptr);
}

// The tap lies on the rope, but its line has no length. The swipe beside it stops at y = 650, 50
// points short, and the one alongside runs parallel at that distance. The last two take the path
// that cuts in RopeCutting.
const MissCase kMissCases[] = {
    {"ATap", true, {205, 600}, {205, 600}},
    {"ASwipeBesideIt", true, {205, 700}, {205, 650}},
    {"ASwipeAlongsideIt", true, {150, 650}, {350, 650}},
    {"ARopeThatCannotBeCut", false, {205, 700}, {205, 500}},
    {"ACancelledSwipeAcrossIt", true, {205, 700}, {205, 500}, true},
};

INSTANTIATE_TEST_SUITE_P(Swipes, RopeNotCut, ::testing::ValuesIn(kMissCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TwoRopesCase {
    const char* name;
    bool lowerCuttable;
    std::vector<std::string> cut; // in the order the scene is told
};

class TwoRopes : public RopeJoint, public ::testing::WithParamInterface<TwoRopesCase> {};

// Every cuttable rope is tried with the same line, so one swipe may cut several.
TEST_P(TwoRopes, OneSwipeAcrossBothCutsEveryCuttableOne)
{
    sw::SceneFile file = world();
    file.child(NodeRecord::gameWorld()
                   .child(box("a", {100, 600}, sw::BodyRecord::Type::Static))
                   .child(box("b", {400, 600}, sw::BodyRecord::Type::Static))
                   .child(box("c", {100, 400}, sw::BodyRecord::Type::Static))
                   .child(box("d", {400, 400}, sw::BodyRecord::Type::Static))
                   .child(taut().node())
                   .child(JointRecord::rope("lower", "c", "d", kLength, 4, 10)
                              .flag(key::kCanBeCut, GetParam().lowerCuttable)
                              .node()));
    JointSceneTest::start(file);
    auto* upper = nodeOf<LHRopeJointNode>("rope");
    auto* lower = nodeOf<LHRopeJointNode>("lower");
    ASSERT_TRUE(upper && lower);

    swipe({205, 700}, {205, 300});

    // Names are collected in the order of the reports, so the comparison covers the order as well
    // as which ropes were cut.
    std::vector<std::string> cut;
    for (LHRopeJointNode* rope : scene_->cuts)
        cut.push_back(rope->getName());
    EXPECT_EQ(cut, GetParam().cut);
    EXPECT_EQ(upper->getJoint(), nullptr);
    EXPECT_EQ(lower->getJoint() == nullptr, GetParam().lowerCuttable);
}

const TwoRopesCase kTwoRopesCases[] = {
    {"BothCuttable", true, {"rope", "lower"}},
    {"TheLowerOneNotCuttable", false, {"rope"}},
};

INSTANTIATE_TEST_SUITE_P(Ropes, TwoRopes, ::testing::ValuesIn(kTwoRopesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RopeJoint, TheHalvesFadeOverTheDelayAndTheRopeLeavesAfterTheVisit)
{
    LHRopeJointNode* rope =
        start(taut().flag(key::kRemoveAfterCut, true).real(key::kFadeOutDelay, 2).ropeColor(1, 0.5, 0));
    ASSERT_NE(rope, nullptr);
    // Leaving the parent gives up the scene's hold on the node. This reference keeps it alive for
    // the checks that follow, and with it the cut bodies counted at the end.
    const eng::RefPtr<LHRopeJointNode> held(rope);
    swipe({205, 700}, {205, 500});
    tick(1); // the fade starts at now = 1000
    EXPECT_FLOAT_EQ(rope->getAlpha(), 1.0f);

    // Half of the delay has passed: 1 - (2000 - 1000) / 2000 = 0.5.
    now = 2000;
    tick(1);
    EXPECT_FLOAT_EQ(rope->getAlpha(), 0.5f);
    ASSERT_GT(rope->getCutShapeA()->getVertexCount(), 0);
    // The fade reaches the vertices through alpha only; red, green and blue stay as the record
    // gave them.
    const eng::Color4F c = rope->getCutShapeA()->getColors().front();
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);

    // The fade ends at 1000 + 2 * 1000 = 3000. One tick finishes it and the next takes the rope
    // out, so the parent's children do not change while they are being visited.
    now = 3000;
    tick(1);
    EXPECT_NE(rope->getParent(), nullptr) << "not removed while its parent visits it";
    tick(1);
    EXPECT_EQ(rope->getParent(), nullptr);
    EXPECT_EQ(physicsWorld()->GetBodyCount(), 4) << "the cut bodies stay while the rope lives";
}

TEST_F(RopeJoint, ARemovedRopeTakesItsCutBodiesAndSpanJointWithIt)
{
    LHRopeJointNode* rope = start(taut().flag(key::kRemoveAfterCut, true).real(key::kFadeOutDelay, 2));
    ASSERT_NE(rope, nullptr);
    swipe({205, 700}, {205, 500});
    tick(1);
    now = 4000;
    tick(3);
    // Looked up by name because no reference is held here, so the pointer from start() may no
    // longer be valid.
    EXPECT_EQ(nodeOf<LHRopeJointNode>("rope"), nullptr);
    // Boxes a and b remain; both halves' joints and the span joint are gone along with the cut
    // bodies.
    EXPECT_EQ(physicsWorld()->GetBodyCount(), 2);
    EXPECT_EQ(physicsWorld()->GetJointCount(), 0);
}

TEST_F(RopeJoint, WithoutADelayTheFadeFinishesAtOnce)
{
    // now stays at 1000 through both ticks, so a missing delay has to count as a finished fade
    // with no time elapsed.
    LHRopeJointNode* rope = start(taut().flag(key::kRemoveAfterCut, true).remove(key::kFadeOutDelay));
    ASSERT_NE(rope, nullptr);
    swipe({205, 700}, {205, 500});
    tick(2);
    EXPECT_EQ(nodeOf<LHRopeJointNode>("rope"), nullptr);
}

TEST_F(RopeJoint, AnUndrawnRopeIsNeverRemovedAfterItsCut)
{
    // Removal depends on the rope being drawn as well as on kRemoveAfterCut; the cut itself is
    // reported either way.
    LHRopeJointNode* rope = start(taut().flag(key::kRemoveAfterCut, true).flag(key::kShouldDraw, false));
    ASSERT_NE(rope, nullptr);
    swipe({205, 700}, {205, 500});
    EXPECT_EQ(scene_->cuts.size(), 1u);
    now = 100000;
    tick(3);
    EXPECT_EQ(nodeOf<LHRopeJointNode>("rope"), rope);
}

TEST_F(RopeJoint, TheStripTakesTheRecordsColourAndAlpha)
{
    LHRopeJointNode* rope = start(taut().ropeColor(1, 0.5, 0));
    ASSERT_NE(rope, nullptr);
    tick(1);
    ASSERT_GT(rope->getRopeShape()->getVertexCount(), 0);
    const eng::Color4F c = rope->getRopeShape()->getColors().front();
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
}

TEST_F(RopeJoint, WithoutUvRepetitionsTheTextureRepeatsOnceEachWay)
{
    LHRopeJointNode* rope = start(taut().remove(key::kUvRepetitions));
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(rope->getUvRepetitions(), eng::Vec2(1, 1));
}

struct NoLengthCase {
    const char* name;
    bool hasLength;
    double length;
    double ax, bx; // the anchors' x, left to right or right to left
    float v;       // the texture's v all along the strip
};

class RopeWithoutLength : public RopeJoint, public ::testing::WithParamInterface<NoLengthCase> {};

// The length only divides the texture's v: without one the strip is drawn taut, its texture
// held at its first row, and the joint still holds loosely.
TEST_P(RopeWithoutLength, DrawsItsStripTautWithTheTextureAtItsFirstRow)
{
    const NoLengthCase& c = GetParam();
    JointRecord record = taut();
    if (c.hasLength) {
        record.real(key::kLength, c.length);
    } else {
        record.remove(key::kLength);
    }
    LHRopeJointNode* rope = start(record, c.ax, c.bx);
    ASSERT_NE(rope, nullptr);
    tick(1);
    ASSERT_GT(rope->getRopeShape()->getVertexCount(), 0);
    for (const eng::Vec2& uv : rope->getRopeShape()->getTexCoords())
        EXPECT_EQ(uv.y, c.v);
    // With a width of 4 the strip's edges lie near 598 and 602, so a sagging curve would leave
    // this tolerance.
    for (const eng::Vec2& p : rope->getRopeShape()->getPositions())
        EXPECT_NEAR(p.y, 600.0f, 4.0f) << "taut, two points either side";
    ASSERT_NE(rope->getJoint(), nullptr);
    // Box2D holds a distance joint rigid when its minimum and maximum are equal, so even without a
    // usable length the maximum has to stay above the minimum.
    auto* joint = static_cast<b2DistanceJoint*>(rope->getJoint());
    EXPECT_LT(joint->GetMinLength(), joint->GetMaxLength()) << "not held rigidly";
}

INSTANTIATE_TEST_SUITE_P(Ropes, RopeWithoutLength,
                         ::testing::Values(NoLengthCase{"NoLengthKey", false, 0, 100, 400, 0.0f},
                                           NoLengthCase{"LengthZero", true, 0, 100, 400, 0.0f},
                                           NoLengthCase{"NegativeLength", true, -50, 100, 400, 0.0f},
                                           NoLengthCase{"RightToLeftStaysAtOne", false, 0, 400, 100, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

class RopeSuffix : public RopeJoint, public ::testing::WithParamInterface<DeviceSuffixCase> {};

TEST_P(RopeSuffix, TheDeviceSuffixFollowsTheImageFolderDirectly)
{
    // Written before start(), because the texture is checked below without a tick and so must be
    // found while the scene loads.
    writePng(std::string(GetParam().folder) + "/rope.png", 8, 8);
    deviceSuffix = "-hd";
    LHRopeJointNode* rope =
        start(taut().flag(key::kUseTexture, true).text(sw::key::kRelativeImagePath, "../images/rope.png"));
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(rope->getRopeShape()->getTexture() != nullptr, GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Ropes, RopeSuffix, ::testing::ValuesIn(deviceSuffixCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A rope shorter than its ends are apart is drawn taut, so a half's walked length can exceed it.
TEST_F(RopeJoint, AHalfLongerThanTheRopeGetsAShortLooseJointNotARigidOne)
{
    // The ends are 300 points apart on a rope of 100. The cut at x = 350 falls in the ninth
    // segment, 340 to 370, so the left half walks 9 * 30 = 270 and the right one is left with 100
    // - 270 = -170.
    LHRopeJointNode* rope = start(JointRecord::rope("rope", "a", "b", 100, 4, 10));
    ASSERT_NE(rope, nullptr);
    swipe({350, 700}, {350, 500});
    ASSERT_NE(rope->getCutJointB(), nullptr);
    EXPECT_LT(rope->getCutLengthB(), 0.0f);
    auto* half = static_cast<b2DistanceJoint*>(rope->getCutJointB());
    EXPECT_GT(half->GetMaxLength(), half->GetMinLength());
    // The negative length is not passed on as it stands: the joint gets a maximum under 0.1 m,
    // about 3 points, that still lies above its minimum.
    EXPECT_LT(half->GetMaxLength(), 0.1f);
}

} // namespace
