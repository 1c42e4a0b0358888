/*
 * Builds small skeletons out of scene-writer records, loads them as a world and checks how bones
 * carry the nodes their connections name. Bones are moved either directly, through setRotation and
 * setPosition, or by stepping a root bone animation, and the results are compared mostly in world
 * space because bones and sprites have different parents. Connections take their measurements at
 * the first move, so many tests make a move that changes nothing before they record reference
 * values. A second skeleton, whose connections match no node, checks when a search that found
 * nothing is remembered and when it must be repeated. The last tests hide a node and show it again
 * to check the lookup itself.
 */
#include "engine/core/Ref.h"
#include "runtime/animation/LHAnimation.h"
#include "runtime/bones/LHBone.h"
#include "runtime/bones/LHBoneConnection.h"
#include "runtime/bones/LHBoneNodes.h"
#include "runtime/nodes/LHNode.h"
#include "runtime/nodes/LHNodeFactory.h"
#include "runtime/nodes/LHSprite.h"
#include "runtime/util/LHNodeTransform.h"
#include "tests/runtime/support/AnimationFixture.h"
#include "tests/support/CaseName.h"
#include "tools/scenewriter/AnimationKeys.h"
#include "tools/scenewriter/AnimationRecord.h"
#include "tools/scenewriter/BoneRecord.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using sw::AnimationRecord;
using sw::BoneConnection;
using sw::BoneRecord;
using sw::KeyFrameRecord;
using sw::NodeRecord;
using sw::PropertyRecord;

// A node's position is given in its parent's space, so the parent does the conversion. The node
// must have a parent, which means this can't be called on a node that has been removed.
eng::Vec2 worldOf(const eng::Node* node)
{
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

// The rotation is likewise relative to the parent, so the parent is passed along for its own turn
// to be counted.
float worldAngleOf(eng::Node* node)
{
    return LHNodeTransform::convertToWorldAngle(node->getParent(), node->getRotation());
}

// Degrees in [0, 360).
float wrapped(float degrees)
{
    // fmod keeps the sign of its first argument, so a negative angle needs one more full turn: -90
    // stays -90 here and becomes 270 below.
    const float w = std::fmod(degrees, 360.0f);
    return w < 0 ? w + 360.0f : w;
}

// Allows 0.01 on each axis for the rounding of repeated space conversions. EXPECT rather than
// ASSERT lets both axes be reported and the calling test go on.
void expectNear(eng::Vec2 actual, eng::Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-2);
    EXPECT_NEAR(actual.y, expected.y, 1e-2);
}

// A node that writes down the anchor point it has whenever it is turned.
class AnchorProbe : public LHNode {
public:
    // Has the shape that the node factory calls with a record and a parent, so the probe can be
    // loaded from a scene like the built-in types.
    static eng::Node* create(LHDictionary record, eng::Node* parent)
    {
        return eng::create<AnchorProbe>(
            [&](AnchorProbe* n) { return n->initWithDictionary(record, parent); });
    }
    void setRotation(float degrees) override
    {
        // The anchor is taken before the base class turns the node, so the entry shows what was in
        // force when the turn was asked for.
        anchors.push_back(getAnchorPoint());
        LHNode::setRotation(degrees);
    }
    // One entry per setRotation call, in call order. A bad anchor that is corrected later
    // therefore still leaves a trace.
    std::vector<eng::Vec2> anchors;
};

// The same string registers the type and marks the record in loadSkeleton; if the two differed,
// the factory would not build an AnchorProbe for that record.
constexpr const char* ProbeType = "LHTestAnchorProbe";

// root (at 300, 500) -> arm (50 right of it) -> finger (20 right of the arm); the container
// "skin" under the root holds the sprites "hand" (connected to the arm) and "tip" (to the finger).
class BoneTest : public AnimationFixture {
protected:
    // The image and the probe type must both be in place before loadSkeleton runs, since loading
    // the scene uses them. One 20 by 10 image serves both sprites.
    void SetUp() override
    {
        AnimationFixture::SetUp();
        writePng("images/hand.png", 20, 10);
        LHNodeFactory::instance().registerType(ProbeType, &AnchorProbe::create);
    }

    // The arguments vary one thing each: whether the arm is rigid, an animation to hang on the
    // root, and the position delta written for the hand's connection. Passing nullopt as the delta
    // leaves it out of the record, which differs from the default of an explicit zero.
    AnimationScene* loadSkeleton(bool rigidArm = false, std::optional<AnimationRecord> pose = std::nullopt,
                                 std::optional<sw::Point> handDelta = sw::Point{})
    {
        NodeRecord root = BoneRecord::bone("root").uuid("root").at({300, 500});
        // "hand" must stay the first connection, because tests reach it through
        // getConnections().front(). Its angle of 45 is a recognisable value for checking what was
        // read from the record.
        NodeRecord arm =
            BoneRecord::bone("arm", rigidArm, {{"hand", 45, handDelta}, {"probe", 0, sw::Point{}}})
                .uuid("arm")
                .offsetFromParent({50, 0});
        arm.child(BoneRecord::bone("finger", false, {{"tip"}}).uuid("finger").offsetFromParent({20, 0}));
        NodeRecord skin = BoneRecord::boneNodes("skin").uuid("skin").offsetFromParent({0, 0});
        // By these offsets the hand lies (30, 10) from the arm, which is at (50, 0), and the tip
        // lies (40, -10) from it. The sprites are children of the container and not of the bones,
        // so only the connections can make them follow.
        skin.child(NodeRecord::sprite("hand", "images", "hand.png").uuid("hand").offsetFromParent({80, 10}))
            .child(NodeRecord::sprite("tip", "images", "hand.png").uuid("tip").offsetFromParent({90, -10}))
            .child(NodeRecord::ofType(ProbeType).name("probe").uuid("probe").offsetFromParent({60, 0}))
            .child(BoneRecord::bone("loose").uuid("loose"));
        root.child(arm).child(skin);
        if (pose) root.animation(*pose);
        scene_ = loadWorld({root});
        return scene_;
    }
    LHBone* bone(const char* name) const { return find<LHBone>(scene_, name); }
    eng::Node* skinNode(const char* name) const { return scene_->getChildNodeWithName(name); }

    // Set by loadSkeleton; the lookups above can't be used before it has run.
    AnimationScene* scene_ = nullptr;
};

TEST_F(BoneTest, RootsAndTheirContainerAreFound)
{
    ASSERT_NE(loadSkeleton(), nullptr);
    EXPECT_TRUE(bone("root")->isRoot());
    EXPECT_FALSE(bone("arm")->isRoot());
    // The finger is two levels down, so the search has to climb past the arm and can't stop at the
    // direct parent.
    EXPECT_EQ(bone("finger")->getRootBone(), bone("root"));
    EXPECT_EQ(bone("finger")->getRootBoneNodes(), find<LHBoneNodes>(scene_, "skin"));
    EXPECT_TRUE(bone("loose")->isRoot()); // its parent is the container
    EXPECT_TRUE(LHBone::isLHBone(bone("arm")));
    EXPECT_FALSE(LHBone::isLHBone(skinNode("hand")));
}

// The record's deltas are replaced by what is measured at the first move after loading.
TEST_F(BoneTest, AConnectedSpriteKeepsThePlacementItHadAtTheFirstMove)
{
    // A delta of (999, 999) would throw the hand far off if the record's value were used, so an
    // unchanged placement shows that it was replaced.
    ASSERT_NE(loadSkeleton(false, std::nullopt, sw::Point{999, 999}), nullptr);
    eng::Node* hand = skinNode("hand");
    const eng::Vec2 before = worldOf(hand);
    const float angleBefore = worldAngleOf(hand);
    // Setting the rotation it already has still counts as a move: it makes the arm measure and
    // place its nodes while the pose stays the same.
    bone("arm")->setRotation(bone("arm")->getRotation());
    expectNear(worldOf(hand), before);
    EXPECT_NEAR(worldAngleOf(hand), angleBefore, 1e-3);
}

TEST_F(BoneTest, TurningABoneSwingsItsSpritesAndThoseOfTheBonesBelowIt)
{
    ASSERT_NE(loadSkeleton(), nullptr);
    LHBone* arm = bone("arm");
    // This first move fixes the offsets of the sprites. The reference values below are read after
    // it, so that they belong to the state the quarter turn starts from.
    arm->setRotation(0.0f);
    eng::Node* hand = skinNode("hand");
    eng::Node* tip = skinNode("tip");
    // The arm turns about its own position, so the pivot can be read once and used both before and
    // after the turn.
    const eng::Vec2 pivot = worldOf(arm);
    const eng::Vec2 handBefore = worldOf(hand) - pivot;
    const eng::Vec2 tipBefore = worldOf(tip) - pivot;
    const float handAngle = worldAngleOf(hand);
    arm->setRotation(90.0f);
    // A quarter turn clockwise, y up: (x, y) -> (y, -x).
    expectNear(worldOf(hand) - pivot, {handBefore.y, -handBefore.x});
    expectNear(worldOf(tip) - pivot, {tipBefore.y, -tipBefore.x});
    // The difference is wrapped because the two angles may lie on either side of a full turn:
    // going from 350 to 80 gives -270, which wraps to 90.
    EXPECT_NEAR(wrapped(worldAngleOf(hand) - handAngle), 90.0f, 1e-2);
}

TEST_F(BoneTest, MovingTheRootBoneMovesEveryConnectedSprite)
{
    ASSERT_NE(loadSkeleton(), nullptr);
    LHBone* root = bone("root");
    // A move to the same place lets the connections below the root settle before the reference
    // positions are taken. The real move after it must then shift both sprites by exactly (30,
    // -20).
    root->setPosition(root->getPosition());
    const eng::Vec2 hand = worldOf(skinNode("hand"));
    const eng::Vec2 tip = worldOf(skinNode("tip"));
    root->setPosition(root->getPosition() + eng::Vec2(30, -20));
    expectNear(worldOf(skinNode("hand")), hand + eng::Vec2(30, -20));
    expectNear(worldOf(skinNode("tip")), tip + eng::Vec2(30, -20));
}

// Builds an animation of four frames that lasts one second, so a step of 0.25 advances it by one
// frame. The root goes from x 300 to 400 while the arm turns from 0 to 90 degrees. Passing nullopt
// leaves the arm's position out of the end frame; passing false for the second argument leaves out
// the arm altogether.
AnimationRecord armSwing(std::optional<sw::Point> armAtEnd = sw::Point{50, 0}, bool armInEndFrame = true)
{
    KeyFrameRecord end(4);
    end.bone(sw::key::kRootBonePose, sw::Point{400, 524}, 0);
    if (armInEndFrame) end.bone("arm", armAtEnd, 90);
    return AnimationRecord("pose", 4, 4)
        .property(PropertyRecord(sw::propertytype::kRootBone)
                      .frame(KeyFrameRecord(0)
                                 .bone(sw::key::kRootBonePose, sw::Point{300, 524}, 0)
                                 .bone("arm", sw::Point{50, 0}, 0))
                      .frame(end))
        .active();
}

TEST_F(BoneTest, ARootBoneAnimationPosesTheSkeletonAndTheSpritesFollow)
{
    ASSERT_NE(loadSkeleton(false, armSwing()), nullptr);
    LHBone* arm = bone("arm");
    eng::Node* hand = skinNode("hand");
    step(0.25f); // the first pose resolves the connections
    // Angle and distance between hand and arm are measured only now, because the first pose is
    // what fixes them. From here on they must stay constant however the skeleton is posed.
    const float handToArm = wrapped(worldAngleOf(hand) - worldAngleOf(arm));
    const float reach = (worldOf(hand) - worldOf(arm)).length();
    // The second step reaches frame 2 of 4, halfway between the keys: the root's x is (300 + 400)
    // / 2 = 350 and the arm's rotation is 90 / 2 = 45.
    step(0.25f);
    expectNear(bone("root")->getPosition(), {350, 500});
    EXPECT_NEAR(arm->getRotation(), 45.0f, 1e-3);
    expectNear(arm->getPosition(), {50, 0});
    EXPECT_NEAR(wrapped(worldAngleOf(hand) - worldAngleOf(arm)), handToArm, 1e-2);
    EXPECT_NEAR((worldOf(hand) - worldOf(arm)).length(), reach, 1e-2);
}

TEST_F(BoneTest, ARigidBoneTakesOnlyRotationsFromThePose)
{
    // The end frame asks for the position (70, 30), which differs from the arm's own (50, 0). A
    // rigid arm that took positions from the pose would show up in the last check.
    ASSERT_NE(loadSkeleton(true, armSwing(sw::Point{70, 30})), nullptr);
    // Four quarter-second steps reach the end frame, so the full 90 degrees are expected and not a
    // value in between.
    step(0.25f, 4);
    EXPECT_NEAR(bone("arm")->getRotation(), 90.0f, 1e-3);
    expectNear(bone("arm")->getPosition(), {50, 0});
}

// Without "pos" the pose reads (0, 0): the bone goes to its parent's centre.
TEST_F(BoneTest, APoseWithoutAPositionPlacesTheBoneAtZero)
{
    ASSERT_NE(loadSkeleton(false, armSwing(std::nullopt)), nullptr);
    step(0.25f, 4);
    expectNear(bone("arm")->getPosition(), {0, 0});
    EXPECT_NEAR(bone("arm")->getRotation(), 90.0f, 1e-3);
}

TEST_F(BoneTest, ABoneMissingFromAPoseFrameKeepsItsOwnTransform)
{
    // The first frame poses the arm and the end frame does not, so there is no second key to blend
    // towards. Halfway through, the root has moved to x 350 while the arm still has rotation 0,
    // not the 45 it would have with a key of 90.
    ASSERT_NE(loadSkeleton(false, armSwing(sw::Point{50, 0}, false)), nullptr);
    step(0.25f, 2);
    expectNear(bone("root")->getPosition(), {350, 500});
    EXPECT_FLOAT_EQ(bone("arm")->getRotation(), 0.0f);
}

// A node without area has no unit point to turn about: no division by zero reaches its anchor.
TEST_F(BoneTest, AZeroSizeConnectedNodeTurnsAboutItsOwnAnchor)
{
    ASSERT_NE(loadSkeleton(), nullptr);
    auto* probe = dynamic_cast<AnchorProbe*>(skinNode("probe"));
    ASSERT_NE(probe, nullptr);
    // The test rests on this precondition: with a real size the probe would take the ordinary path
    // and prove nothing about empty nodes.
    ASSERT_EQ(probe->getContentSize(), eng::Size());
    // The first call measures the connection at rotation 0 and the second turns by 30, so the
    // probe's final rotation is expected to be 30.
    bone("arm")->setRotation(0.0f);
    bone("arm")->setRotation(30.0f);
    // Without an entry the loop below would pass without checking anything.
    ASSERT_FALSE(probe->anchors.empty());
    for (const eng::Vec2& anchor : probe->anchors) {
        EXPECT_TRUE(std::isfinite(anchor.x) && std::isfinite(anchor.y));
    }
    EXPECT_TRUE(std::isfinite(probe->getPositionX()) && std::isfinite(probe->getPositionY()));
    EXPECT_NEAR(wrapped(probe->getRotation()), 30.0f, 1e-2);
}

TEST_F(BoneTest, AConnectionWithoutAPositionDeltaReadsZero)
{
    ASSERT_NE(loadSkeleton(false, std::nullopt, std::nullopt), nullptr);
    // No bone has been moved yet, so the connection still holds what the record gave it: the angle
    // of 45 and, for the delta left out, zero.
    const LHBoneConnection* hand = bone("arm")->getConnections().front().get();
    EXPECT_EQ(hand->nodeName(), "hand");
    EXPECT_EQ(hand->positionDelta(), eng::Vec2());
    EXPECT_FLOAT_EQ(hand->angleDelta(), 45.0f);
}

// The connection does not retain its node: once removed it must read as gone and never be
// moved through a freed pointer (the sanitizer build catches that).
TEST_F(BoneTest, ARemovedConnectedNodeReadsAsGone)
{
    ASSERT_NE(loadSkeleton(), nullptr);
    LHBone* arm = bone("arm");
    arm->setRotation(0.0f);
    LHBoneConnection* hand = arm->getConnections().front().get();
    // Finding the hand first makes sure that the null read later comes from the removal and not
    // from a lookup that had not worked to begin with.
    ASSERT_EQ(hand->getConnectedNode(), skinNode("hand"));
    // Pivot and tip are recorded while the skeleton is whole, so the turn after the removal can be
    // checked against them.
    const eng::Vec2 pivot = worldOf(arm);
    const eng::Vec2 tipBefore = worldOf(skinNode("tip")) - pivot;
    skinNode("hand")->removeFromParent();
    EXPECT_EQ(hand->getConnectedNode(), nullptr);
    arm->setRotation(90.0f);
    // The other connections go on: the tip swings a quarter turn clockwise about the arm.
    expectNear(worldOf(skinNode("tip")) - pivot, {tipBefore.y, -tipBefore.x});
}

// The root keeps the container it found and the container its names: both must follow the
// skeleton's changes.
TEST_F(BoneTest, TheContainerIsFoundAgainOnceTheSkeletonChanges)
{
    ASSERT_NE(loadSkeleton(), nullptr);
    LHBone* finger = bone("finger");
    auto* skin = find<LHBoneNodes>(scene_, "skin");
    ASSERT_EQ(finger->getRootBoneNodes(), skin);
    // Keeps the container alive while it has no parent. Without this reference, removal could free
    // it, and the addChild below would be given a dead pointer.
    const eng::RefPtr<eng::Node> held(skin);

    skin->removeFromParent();
    // No bone is moved between the change and the question, so the getter itself must notice that
    // the kept container is out of date. The same holds for adding it back.
    EXPECT_EQ(finger->getRootBoneNodes(), nullptr);
    bone("root")->addChild(skin);
    EXPECT_EQ(finger->getRootBoneNodes(), skin);
}

// root -> spine -> {first, second}: every bone names a node the container "skin" lacks ("first"
// and "second" a node each, the others "nobody"); the container holds "hand" only. The
// animation poses every bone at every frame.
class StillSkeletonTest : public AnimationFixture {
protected:
    void SetUp() override
    {
        AnimationFixture::SetUp();
        writePng("images/hand.png", 20, 10);
        // Each connection names a node that doesn't exist, so a complete search ends with nothing
        // to place. That is the state in which a bone may report that it moves nothing.
        NodeRecord root = BoneRecord::bone("root", false, {{"nobody"}}).uuid("root").at({300, 500});
        NodeRecord spine =
            BoneRecord::bone("spine", false, {{"nobody"}}).uuid("spine").offsetFromParent({40, 0});
        spine.child(BoneRecord::bone("first", false, {{"ghost"}}).uuid("first").offsetFromParent({20, 0}))
            .child(
                BoneRecord::bone("second", false, {{"phantom"}}).uuid("second").offsetFromParent({20, 10}));
        NodeRecord skin = BoneRecord::boneNodes("skin").uuid("skin");
        skin.child(NodeRecord::sprite("hand", "images", "hand.png").uuid("hand").offsetFromParent({90, 10}));
        root.child(spine).child(skin);
        KeyFrameRecord start(0);
        KeyFrameRecord end(4);
        start.bone(sw::key::kRootBonePose, sw::Point{300, 524}, 0);
        end.bone(sw::key::kRootBonePose, sw::Point{340, 524}, 20);
        // These bones turn by 15 degrees per frame and the root by 5, so each step really changes
        // the pose. Bones that report standing still do so because they have no nodes to place,
        // not because the pose repeats.
        for (const char* name : {"spine", "first", "second"}) {
            start.bone(name, sw::Point{20, 0}, 0);
            end.bone(name, sw::Point{20, 0}, 60);
        }
        root.animation(AnimationRecord("pose", 4, 4)
                           .property(PropertyRecord(sw::propertytype::kRootBone).frame(start).frame(end))
                           .active());
        scene_ = loadWorld({root});
        // A fatal failure in SetUp keeps the test body from running, so the tests may use scene_
        // without checking it.
        ASSERT_NE(scene_, nullptr);
    }
    LHBone* bone(const char* name) const { return find<LHBone>(scene_, name); }
    // The bones that know placing them again moves nothing, in pre-order.
    std::vector<std::string> stillBones() const
    {
        // The names are tried in a fixed order that matches kEveryBone, since comparing vectors
        // depends on order.
        std::vector<std::string> still;
        for (const char* name : {"root", "spine", "first", "second"})
            if (bone(name)->movesNothing()) still.emplace_back(name);
        return still;
    }

    AnimationScene* scene_ = nullptr;
};

const std::vector<std::string> kEveryBone{"root", "spine", "first", "second"};

// Each pose moves every bone twice, and each move used to look up every connection below the
// bone again: the skeleton now knows it has nothing to move until the graph changes.
TEST_F(StillSkeletonTest, ConnectionsThatFoundNothingAreNotSoughtAgainWhileTheGraphStandsStill)
{
    EXPECT_EQ(stillBones(), std::vector<std::string>{}) << "nothing is known before the first pose";
    step(0.25f);
    EXPECT_EQ(stillBones(), kEveryBone);
    // Two more poses with an unchanged graph must not make any bone forget the result.
    step(0.25f, 2);
    EXPECT_EQ(stillBones(), kEveryBone);
}

// A change to make between two poses, and whether it must make the skeleton forget that it has
// nothing to move.
struct StillCase {
    const char* name;
    std::function<void(LHScene* scene)> act;
    bool graphChanges;
};

class StillSkeletonChanges : public StillSkeletonTest, public ::testing::WithParamInterface<StillCase> {};

TEST_P(StillSkeletonChanges, AreLookedAtAgainExactlyWhenTheGraphChanges)
{
    // The first pose brings all four bones to the known state. Without it the list would be empty
    // for any change, and the cases that expect an empty list would pass for nothing.
    step(0.25f);
    GetParam().act(scene_);
    EXPECT_EQ(stillBones(), GetParam().graphChanges ? std::vector<std::string>{} : kEveryBone);
    // The next pose searches again where needed. None of the changes gives the container a node
    // called "nobody", "ghost" or "phantom", so all the bones end up still again.
    step(0.25f);
    EXPECT_EQ(stillBones(), kEveryBone) << "still names nothing the container has";
}

// Moving or turning a sprite leaves names and tree as they were, so the knowledge holds. A rename
// or an added child could make a name match, so both must discard it, even though "arm" is a name
// no connection seeks.
INSTANTIATE_TEST_SUITE_P(
    Changes, StillSkeletonChanges,
    ::testing::Values(
        StillCase{"a sprite moved and turned",
                  [](LHScene* s) {
                      s->getChildNodeWithName("hand")->setPosition(eng::Vec2(5, 5));
                      s->getChildNodeWithName("hand")->setRotation(10);
                  },
                  false},
        StillCase{"a sprite renamed", [](LHScene* s) { s->getChildNodeWithName("hand")->setName("arm"); },
                  true},
        StillCase{"a node added to the container",
                  [](LHScene* s) { s->getChildNodeWithName("skin")->addChild(eng::Node::create()); }, true}),
    namedBy(&StillCase::name));

// "second" comes after a branch that moves nothing: it must still place the node it now finds,
// keeping the offset and angle the node had to it when found.
TEST_F(StillSkeletonTest, ANodeThatTurnsUpIsFoundAndFollowsItsBone)
{
    step(0.25f);
    eng::Node* hand = scene_->getChildNodeWithName("hand");
    // "phantom" is the name the connection of "second" has been seeking, so the rename makes the
    // existing sprite its match.
    hand->setName("phantom");
    step(0.25f);
    LHBone* second = bone("second");
    ASSERT_EQ(second->getConnections().front()->getConnectedNode(), hand);
    // "first" alone still moves nothing. "second" now has a node to place, and "spine" and "root"
    // have it below them.
    EXPECT_EQ(stillBones(), (std::vector<std::string>{"first"}));
    const float angle = wrapped(worldAngleOf(hand) - worldAngleOf(second));
    // The node's anchor point expressed in the space of the bone. A node that follows its bone
    // keeps this offset even though its world position changes.
    const eng::Vec2 offset = second->convertToNodeSpace(hand->convertToWorldSpaceAR(eng::Vec2()));
    // This third pose turns "second" from 30 to 45 degrees, three quarters of the way to 60, so
    // the node must be carried along for angle and offset to hold.
    step(0.25f);
    EXPECT_NEAR(second->getRotation(), 45.0f, 1e-3);
    EXPECT_NEAR(wrapped(worldAngleOf(hand) - worldAngleOf(second)), angle, 1e-2);
    expectNear(second->convertToNodeSpace(hand->convertToWorldSpaceAR(eng::Vec2())), offset);
}

// A way to make the sought node disappear and one to bring it back, run one after the other on the
// same scene.
struct LookupCase {
    const char* name;
    // Leaves the container without a node named "tip".
    std::function<void(eng::Node* skin, eng::Node* tip)> hide;
    // Gives the container a node named "tip" again; answers it.
    std::function<eng::Node*(eng::Node* skin, eng::Node* tip)> show;
};

class BoneLookup : public BoneTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(BoneLookup, AConnectionThatFoundNothingFindsTheNodeOnceItIsThere)
{
    ASSERT_NE(loadSkeleton(), nullptr);
    LHBoneConnection* tip = bone("finger")->getConnections().front().get();
    // The sprite must outlive its removal from the container, because the second step of a case
    // may add the same object again.
    const eng::RefPtr<eng::Node> held(skinNode("tip"));
    eng::Node* skin = find<LHBoneNodes>(scene_, "skin");

    GetParam().hide(skin, held.get());
    // Asking here matters: it gives the connection the chance to remember that it found nothing.
    // The answer after the node is shown again then proves that such a memory is dropped.
    EXPECT_EQ(tip->getConnectedNode(), nullptr);
    eng::Node* shown = GetParam().show(skin, held.get());
    EXPECT_EQ(tip->getConnectedNode(), shown);
}

// One case changes only the name and the other only the tree, so each kind of change must renew
// the lookup by itself.
INSTANTIATE_TEST_SUITE_P(
    Changes, BoneLookup,
    ::testing::Values(LookupCase{"RenamedAwayAndBack",
                                 [](eng::Node*, eng::Node* tip) { tip->setName("elsewhere"); },
                                 [](eng::Node*, eng::Node* tip) {
                                     tip->setName("tip");
                                     return tip;
                                 }},
                      LookupCase{"RemovedAndAddedAgain",
                                 [](eng::Node*, eng::Node* tip) { tip->removeFromParent(); },
                                 [](eng::Node* skin, eng::Node* tip) {
                                     skin->addChild(tip);
                                     return tip;
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
