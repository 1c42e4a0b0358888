/*
 * Checks how animation properties turn key frames into node poses, from single-node kinds through
 * children kinds with subproperties to one-shot sprite frames. Most tests load a small world whose
 * node carries an animation named "anim", then either set its time directly with
 * updateTimeWithValue or advance the scene with step. The difference matters for sprite frames,
 * whose fired flag is set by steps and not by setting the time. Key-frame values are looked up by
 * node uuid, so the uuids in the records and in the frames have to match. Tests on the family of a
 * parent and two children share scene_, which loadFamily must fill first.
 */
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/director/Director.h"
#include "runtime/animation/LHAnimation.h"
#include "runtime/animation/LHChildrenScalesProperty.h"
#include "runtime/animation/LHPositionFrame.h"
#include "runtime/animation/LHScaleProperty.h"
#include "runtime/animation/LHSpriteFrame.h"
#include "runtime/nodes/LHNode.h"
#include "runtime/nodes/LHNodeFactory.h"
#include "runtime/nodes/LHNodeProtocol.h"
#include "runtime/nodes/LHNodeRecordKeys.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/runtime/support/AnimationFixture.h"
#include "tools/scenewriter/AnimationKeys.h"
#include "tools/scenewriter/AnimationRecord.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using sw::AnimationRecord;
using sw::KeyFrameRecord;
using sw::NodeRecord;
using sw::PropertyRecord;
namespace type = sw::propertytype;

// 4 fps, 4 frames: frame n lies at n / 4 s, the pass ends at 1 s.
AnimationRecord timeline(const PropertyRecord& property)
{
    // The animation is active, so it also advances by itself when the scene is stepped. The test
    // that wants a paused one builds its record without this helper.
    return AnimationRecord("anim", 4, 4).property(property).active();
}

// Top-level nodes take key-frame points from the top-left of the 768 x 1024 design area.
eng::Vec2 topLevel(float x, float yDown)
{
    // A key-frame y of 400 becomes 1024 - 400 = 624.
    return {x, 1024.0f - yDown};
}

// The property is keyed to uuid "m", the node that the test loads, and time is in seconds.
struct PoseCase {
    const char* name;
    PropertyRecord property;
    float time;
    std::function<void(const eng::Node&)> expect;
};

class SingleNodePoseTest : public AnimationFixture, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(SingleNodePoseTest, PosesTheNodeAtTheTime)
{
    const PoseCase& c = GetParam();
    // The starting pose uses values that differ from a plain node's defaults: position (50, 60),
    // rotation 7, scale 1.5, opacity 99. A property that must leave the node alone can then be
    // told from one that resets it.
    AnimationScene* scene = loadWorld(
        {NodeRecord::node("m").uuid("m").at({50, 60}).rotation(7).scale(1.5, 1.5).alpha(99).animation(
            timeline(c.property))});
    ASSERT_NE(scene, nullptr);
    LHNode* node = find<LHNode>(scene, "m");
    // The time is set directly, with no scene step, so the pose depends on this one value alone.
    node->getAnimationWithName("anim")->updateTimeWithValue(c.time);
    c.expect(*node);
}

void expectPosition(const eng::Node& n, eng::Vec2 p)
{
    // The tolerance absorbs rounding in the float interpolation.
    EXPECT_NEAR(n.getPositionX(), p.x, 1e-3);
    EXPECT_NEAR(n.getPositionY(), p.y, 1e-3);
}

PropertyRecord positions(std::initializer_list<KeyFrameRecord> frames)
{
    PropertyRecord p(type::kPosition);
    for (const KeyFrameRecord& f : frames)
        p.frame(f);
    return p;
}

// Builds a property of the given kind with its frames in the order listed. They are not sorted
// here, which the rows with unsorted frames depend on.
PropertyRecord single(const char* kind, std::initializer_list<KeyFrameRecord> frames)
{
    PropertyRecord p(kind);
    for (const KeyFrameRecord& f : frames)
        p.frame(f);
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Poses, SingleNodePoseTest,
    ::testing::Values(
        PoseCase{"PositionHalfway",
                 positions({KeyFrameRecord(0).position("m", {100, 200}), KeyFrameRecord(4).position("m", {300, 600})}),
                 0.5f, [](const eng::Node& n) { expectPosition(n, topLevel(200, 400)); }},
        PoseCase{"PositionHeldAfterTheLastFrame",
                 positions({KeyFrameRecord(0).position("m", {100, 200}), KeyFrameRecord(2).position("m", {300, 600})}),
                 0.75f, [](const eng::Node& n) { expectPosition(n, topLevel(300, 600)); }},
        PoseCase{"PositionUntouchedBeforeTheFirstFrame",
                 positions({KeyFrameRecord(2).position("m", {100, 200}), KeyFrameRecord(4).position("m", {300, 600})}),
                 0.25f, [](const eng::Node& n) { expectPosition(n, {50, 60}); }},
        PoseCase{"AMissingUuidReadsAsTheFramePointZero",
                 positions({KeyFrameRecord(0).position("other", {5, 5}), KeyFrameRecord(4).position("m", {300, 600})}),
                 0.5f, [](const eng::Node& n) { expectPosition(n, topLevel(150, 300)); }},
        // Walked as stored: the later frame first ends the walk before it, then the earlier one wins.
        PoseCase{"UnsortedFramesBeforeTheFirstStoredOne",
                 positions({KeyFrameRecord(4).position("m", {300, 600}), KeyFrameRecord(0).position("m", {100, 200})}),
                 0.5f, [](const eng::Node& n) { expectPosition(n, {50, 60}); }},
        PoseCase{"UnsortedFramesAtTheEndHoldTheLastStoredOne",
                 positions({KeyFrameRecord(4).position("m", {300, 600}), KeyFrameRecord(0).position("m", {100, 200})}),
                 1.0f, [](const eng::Node& n) { expectPosition(n, topLevel(100, 200)); }},
        PoseCase{"RotationHalfway",
                 single(type::kRotation, {KeyFrameRecord(0).rotation("m", 30), KeyFrameRecord(4).rotation("m", 90)}),
                 0.25f, [](const eng::Node& n) { EXPECT_FLOAT_EQ(n.getRotation(), 45.0f); }},
        PoseCase{"RotationFrom350To10TurnsForwardThrough360",
                 single(type::kRotation, {KeyFrameRecord(0).rotation("m", 350), KeyFrameRecord(4).rotation("m", 10)}),
                 0.5f, [](const eng::Node& n) { EXPECT_FLOAT_EQ(n.getRotation(), 360.0f); }},
        PoseCase{"RotationFrom10To350TurnsBackThrough0",
                 single(type::kRotation, {KeyFrameRecord(0).rotation("m", 10), KeyFrameRecord(4).rotation("m", 350)}),
                 0.5f, [](const eng::Node& n) { EXPECT_NEAR(n.getRotation(), 0.0f, 1e-4); }},
        PoseCase{"ScaleHalfwayOnBothAxes",
                 single(type::kScale, {KeyFrameRecord(0).scale("m", 1, 1), KeyFrameRecord(4).scale("m", 3, 5)}), 0.5f,
                 [](const eng::Node& n) {
                     // The axes are interpolated separately: x goes from 1 to 3 and is 2 halfway,
                     // y goes from 1 to 5 and is 3.
                     EXPECT_FLOAT_EQ(n.getScaleX(), 2.0f);
                     EXPECT_FLOAT_EQ(n.getScaleY(), 3.0f);
                 }},
        PoseCase{"AScaleMissingFromTheEndFrameShrinksTowardZero",
                 single(type::kScale, {KeyFrameRecord(0).scale("m", 1, 1), KeyFrameRecord(4).scale("other", 9, 9)}),
                 0.5f,
                 [](const eng::Node& n) {
                     // The end frame has no entry for "m", which counts as scale 0, so halfway
                     // from 1 the result is 0.5.
                     EXPECT_FLOAT_EQ(n.getScaleX(), 0.5f);
                     EXPECT_FLOAT_EQ(n.getScaleY(), 0.5f);
                 }},
        PoseCase{"OpacityHalfway",
                 single(type::kOpacity, {KeyFrameRecord(0).opacity("m", 0), KeyFrameRecord(4).opacity("m", 200)}), 0.5f,
                 [](const eng::Node& n) { EXPECT_EQ(n.getOpacity(), 100); }},
        PoseCase{"OpacityBetween255And256IsSetAs255",
                 single(type::kOpacity, {KeyFrameRecord(0).opacity("m", 255), KeyFrameRecord(4).opacity("m", 256)}),
                 0.5f, [](const eng::Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
        PoseCase{"Opacity256KeepsItsLowEightBits", single(type::kOpacity, {KeyFrameRecord(0).opacity("m", 256)}), 0.5f,
                 [](const eng::Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
        PoseCase{"Opacity300KeepsItsLowEightBits", single(type::kOpacity, {KeyFrameRecord(0).opacity("m", 300)}), 0.5f,
                 [](const eng::Node& n) { EXPECT_EQ(n.getOpacity(), 44); }},
        PoseCase{"ANegativeOpacityReadsAsZero", single(type::kOpacity, {KeyFrameRecord(0).opacity("m", -20)}), 0.5f,
                 [](const eng::Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
        PoseCase{"CameraActivationChangesNothing",
                 single(type::kCameraActivate, {KeyFrameRecord(0), KeyFrameRecord(4)}), 0.5f,
                 [](const eng::Node& n) {
                     // Position, rotation and opacity must still be the values the record was
                     // loaded with.
                     expectPosition(n, {50, 60});
                     EXPECT_FLOAT_EQ(n.getRotation(), 7.0f);
                     EXPECT_EQ(n.getOpacity(), 99);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

class AnimationPropertyTest : public AnimationFixture {
protected:
    // "parent" (200 x 100, uuid p) holding "c1" and "c2", with `property` on the parent.
    AnimationScene* loadFamily(const PropertyRecord& property)
    {
        // The children's uuids equal their names, so one text serves both for key frames and for
        // finding the node; the parent's uuid "p" differs from its name. The 200 x 100 size fixes
        // the centre at (100, 50), from which the children's expected positions are worked out.
        scene_ = loadWorld({NodeRecord::node("parent")
                                .uuid("p")
                                .size({200, 100})
                                .at({300, 300})
                                .child(NodeRecord::node("c1").uuid("c1").offsetFromParent({0, 0}))
                                .child(NodeRecord::node("c2").uuid("c2").offsetFromParent({0, 0}))
                                .animation(timeline(property))});
        return scene_;
    }
    void poseAt(float t) const
    {
        // Works on the scene loaded last, so loadFamily has to come first. The time is set
        // directly and no frame of the scene runs.
        find<LHNode>(scene_, "parent")->getAnimationWithName("anim")->updateTimeWithValue(t);
    }
    LHNode* node(const char* name) const { return find<LHNode>(scene_, name); }
    // The one property of the parent's animation.
    LHAnimationProperty* parentsProperty() const
    {
        // The pointer is borrowed from the animation's list, so it is good as long as the
        // animation lives. A caller that needs a property for longer holds it in a RefPtr.
        return node("parent")->getAnimationWithName("anim")->properties().front().get();
    }
    // A children-positions property that files a subproperty for "c2".
    AnimationScene* loadFamilyWithSubpropertyForC2()
    {
        return loadFamily(PropertyRecord(type::kChildrenPositions)
                              .frame(KeyFrameRecord(0))
                              .subproperty("c2", positions({KeyFrameRecord(0).position("c2", {1, 1})})));
    }

    // A borrowed pointer to the scene loaded last, and null until then. The test that tears the
    // scene down clears it by hand.
    AnimationScene* scene_ = nullptr;
};

// Nested nodes take key-frame points from the parent's centre, y downward.
TEST_F(AnimationPropertyTest, ChildrenPositionsPoseEachDescendantAndSubpropertiesTheirOwn)
{
    // The point (10, 20) for c1 becomes (100 + 10, 50 - 20) = (110, 30). For c2 the subproperty's
    // (-50, 10) gives (50, 40); the children kind's own (30, 40) would have given (130, 10), so
    // the result shows which of the two was applied.
    ASSERT_NE(loadFamily(PropertyRecord(type::kChildrenPositions)
                             .frame(KeyFrameRecord(0).position("c1", {10, 20}).position("c2", {30, 40}))
                             .subproperty("c2", PropertyRecord(type::kPosition)
                                                    .frame(KeyFrameRecord(0).position("c2", {-50, 10})))),
              nullptr);
    // The animated parent has no entry of its own in the frames. Its place is kept to show that a
    // children kind leaves the parent alone and does not read the missing entry as zero.
    const eng::Vec2 parentAt = node("parent")->getPosition();
    poseAt(0.5f);
    expectPosition(*node("c1"), {110, 30});
    expectPosition(*node("c2"), {50, 40});
    expectPosition(*node("parent"), parentAt);
}

struct ChildrenCase {
    const char* name;
    PropertyRecord property;
    std::function<void(const eng::Node& c1, const eng::Node& c2)> expect;
};

class ChildrenKindsTest : public AnimationPropertyTest, public ::testing::WithParamInterface<ChildrenCase> {};

TEST_P(ChildrenKindsTest, TheChildrenKindPosesDescendantsAndItsSubpropertyTheOneItNames)
{
    ASSERT_NE(loadFamily(GetParam().property), nullptr);
    poseAt(0.5f);
    GetParam().expect(*node("c1"), *node("c2"));
}

// In every row the children kind gives both children the same value and the subproperty gives c2
// another. A c2 that differs from c1 therefore proves that the subproperty took over that node.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ChildrenKindsTest,
    ::testing::Values(
        ChildrenCase{"Rotations",
                     PropertyRecord(type::kChildrenRotations)
                         .frame(KeyFrameRecord(0).rotation("c1", 30).rotation("c2", 30))
                         .subproperty("c2", single(type::kRotation, {KeyFrameRecord(0).rotation("c2", 60)})),
                     [](const eng::Node& c1, const eng::Node& c2) {
                         EXPECT_FLOAT_EQ(c1.getRotation(), 30.0f);
                         EXPECT_FLOAT_EQ(c2.getRotation(), 60.0f);
                     }},
        ChildrenCase{"Scales",
                     PropertyRecord(type::kChildrenScales)
                         .frame(KeyFrameRecord(0).scale("c1", 2, 3).scale("c2", 2, 3))
                         .subproperty("c2", single(type::kScale, {KeyFrameRecord(0).scale("c2", 4, 5)})),
                     [](const eng::Node& c1, const eng::Node& c2) {
                         EXPECT_FLOAT_EQ(c1.getScaleY(), 3.0f);
                         EXPECT_FLOAT_EQ(c2.getScaleY(), 5.0f);
                     }},
        ChildrenCase{"Opacities",
                     PropertyRecord(type::kChildrenOpacities)
                         .frame(KeyFrameRecord(0).opacity("c1", 10).opacity("c2", 10))
                         .subproperty("c2", single(type::kOpacity, {KeyFrameRecord(0).opacity("c2", 20)})),
                     [](const eng::Node& c1, const eng::Node& c2) {
                         EXPECT_EQ(c1.getOpacity(), 10);
                         EXPECT_EQ(c2.getOpacity(), 20);
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// The subproperty's node is not retained: once it is gone it must never be posed (the
// sanitizer build catches a freed node), and the other descendants go on.
TEST_F(AnimationPropertyTest, ASubpropertyWhoseNodeWasRemovedPosesNothing)
{
    ASSERT_NE(loadFamily(PropertyRecord(type::kChildrenPositions)
                             .frame(KeyFrameRecord(0).position("c1", {10, 20}))
                             .frame(KeyFrameRecord(4).position("c1", {30, 20}))
                             .subproperty("c2", positions({KeyFrameRecord(0).position("c2", {1, 1})}))),
              nullptr);
    LHAnimation* anim = node("parent")->getAnimationWithName("anim");
    // Borrowed before the node is removed. The property belongs to the parent's animation, so
    // removing c2 does not affect it.
    LHAnimationProperty* children = anim->properties().front().get();
    ASSERT_NE(children->subpropertyForUUID("c2"), nullptr);
    node("c2")->removeFromParent();
    // The subproperty stays filed under its uuid after the node has gone; what changes is that it
    // reports no node.
    EXPECT_EQ(children->subpropertyForUUID("c2")->subpropertyNode(), nullptr);
    const eng::Vec2 parentAt = node("parent")->getPosition();
    // Two steps reach 0.5 s, halfway from (10, 20) to (30, 20). That is (20, 20), and from the
    // parent's centre it gives (120, 30).
    step(0.25f, 2);
    expectPosition(*node("c1"), {120, 30});
    // A subproperty that has lost its node must not fall back to posing the animated parent.
    expectPosition(*node("parent"), parentAt);
}

// A subproperty added by hand takes its node out of the children kind's own frames; removed,
// the node follows them again.
TEST_F(AnimationPropertyTest, AnAddedSubpropertyIsFiledUnderItsNodesUuidUntilRemoved)
{
    ASSERT_NE(loadFamily(PropertyRecord(type::kChildrenPositions)
                             .frame(KeyFrameRecord(0).position("c1", {10, 20}).position("c2", {30, 40}))),
              nullptr);
    LHAnimationProperty* children = parentsProperty();
    EXPECT_TRUE(children->canHaveSubproperties());
    EXPECT_EQ(children->parentProperty(), nullptr);
    // The RefPtr keeps the subproperty alive after removeSubproperty, so its parent link can still
    // be read at the end.
    const eng::RefPtr<LHAnimationProperty> sub = children->newSubpropertyForNode(node("c2"));
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(sub->canHaveSubproperties());
    // Making a subproperty does not file it: until addSubproperty is called it has no parent and
    // affects no node.
    EXPECT_FALSE(sub->isSubproperty());
    // The new subproperty is given no key frames here, so once it is filed c2 is expected to stay
    // at this place.
    const eng::Vec2 c2At = node("c2")->getPosition();

    // Filing sets both directions of the link: the children kind finds the subproperty by the
    // node's uuid, and the subproperty names the children kind as its parent.
    children->addSubproperty(sub.get());
    EXPECT_EQ(children->subpropertyForUUID("c2"), sub.get());
    EXPECT_EQ(children->allSubproperties(), std::vector<LHAnimationProperty*>{sub.get()});
    EXPECT_EQ(sub->parentProperty(), children);
    EXPECT_TRUE(sub->isSubproperty());
    poseAt(0.5f);
    expectPosition(*node("c1"), {110, 30});
    expectPosition(*node("c2"), c2At);

    children->removeSubproperty(sub.get());
    EXPECT_EQ(children->subpropertyForUUID("c2"), nullptr);
    EXPECT_TRUE(children->allSubproperties().empty());
    EXPECT_EQ(sub->parentProperty(), nullptr);
    EXPECT_FALSE(sub->isSubproperty());
    poseAt(0.5f);
    // Back under the children kind's frame, the point (30, 40) gives (100 + 30, 50 - 40) = (130,
    // 10).
    expectPosition(*node("c2"), {130, 10});
}

struct RefusedSubpropertyCase {
    const char* name;
    // Makes the subproperty to add (null for none) from the children kind and the family's nodes.
    std::function<LHAnimationProperty*(LHAnimationProperty* children, eng::Node* c1, eng::Node* parent)> make;
};

class RefusedSubpropertyTest : public AnimationPropertyTest,
                               public ::testing::WithParamInterface<RefusedSubpropertyCase> {};

TEST_P(RefusedSubpropertyTest, IsNotFiled)
{
    ASSERT_NE(loadFamily(PropertyRecord(type::kChildrenPositions).frame(KeyFrameRecord(0))), nullptr);
    LHAnimationProperty* children = parentsProperty();
    // The RefPtr may hold null, for the row that adds nothing, and otherwise keeps the refused
    // subproperty alive for the check of its parent.
    const eng::RefPtr<LHAnimationProperty> sub = GetParam().make(children, node("c1"), node("parent"));
    children->addSubproperty(sub.get());
    EXPECT_TRUE(children->allSubproperties().empty());
    if (sub) {
        // A refusal must leave no half-made link: the subproperty may not name a parent that does
        // not list it.
        EXPECT_EQ(sub->parentProperty(), nullptr);
    }
    // Removing something that was not filed, null included, has to be harmless.
    children->removeSubproperty(sub.get());
    EXPECT_TRUE(children->allSubproperties().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Subproperties, RefusedSubpropertyTest,
    ::testing::Values(
        RefusedSubpropertyCase{
            "None",
            [](LHAnimationProperty*, eng::Node*, eng::Node*) -> LHAnimationProperty* { return nullptr; }},
        RefusedSubpropertyCase{"ForANodeWithoutAUuid",
                               [](LHAnimationProperty* children, eng::Node* c1, eng::Node*) {
                                   // The uuid is the key for filing, so a node whose uuid has been
                                   // emptied gives nothing to file under. It is cleared before the
                                   // subproperty is made.
                                   LHNodeProtocol::LHGetNodeProtocol(c1)->setUuid("");
                                   return children->newSubpropertyForNode(dynamic_cast<LHNode*>(c1));
                               }},
        RefusedSubpropertyCase{"ForANodeThatHasLeft",
                               [](LHAnimationProperty* children, eng::Node* c1, eng::Node*) {
                                   // The order matters: the subproperty is made while c1 is still
                                   // in the tree, and the node leaves before the test tries to add
                                   // it.
                                   LHAnimationProperty* sub =
                                       children->newSubpropertyForNode(dynamic_cast<LHNode*>(c1));
                                   c1->removeFromParent();
                                   return sub;
                               }},
        RefusedSubpropertyCase{"ForTheAnimatedNodeItself",
                               [](LHAnimationProperty* children, eng::Node*, eng::Node* parent) {
                                   // The parent carries the animation itself, so it is not one of
                                   // the descendants that a subproperty may take over.
                                   return children->newSubpropertyForNode(dynamic_cast<LHNode*>(parent));
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationPropertyTest, ASubpropertyFiledAgainUnderItsUuidReplacesTheFirst)
{
    ASSERT_NE(loadFamilyWithSubpropertyForC2(), nullptr);
    LHAnimationProperty* children = parentsProperty();
    // Held in a RefPtr, because being replaced takes it out of the children kind while the test
    // still reads its parent below.
    const eng::RefPtr<LHAnimationProperty> first = children->subpropertyForUUID("c2");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parentProperty(), children);
    const eng::RefPtr<LHAnimationProperty> second = children->newSubpropertyForNode(node("c2"));
    children->addSubproperty(second.get());
    // There is one subproperty per uuid: the second takes the place of the first, and the first
    // loses its parent.
    EXPECT_EQ(children->allSubproperties(), std::vector<LHAnimationProperty*>{second.get()});
    EXPECT_EQ(first->parentProperty(), nullptr);
    // Both subproperties belong to c2, so removal has to compare the object itself. Going by uuid
    // alone would throw out the second one here.
    children->removeSubproperty(first.get());
    EXPECT_EQ(children->subpropertyForUUID("c2"), second.get()) << "removing one not filed changes nothing";
}

// A subproperty kept beyond its parent's life does not point at the freed parent.
TEST_F(AnimationPropertyTest, ASubpropertyOutlivingItsParentHasNoParent)
{
    ASSERT_NE(loadFamilyWithSubpropertyForC2(), nullptr);
    LHAnimationProperty* children = parentsProperty();
    // This reference is what keeps the subproperty alive through the teardown below, while nothing
    // in the test holds its parent.
    const eng::RefPtr<LHAnimationProperty> sub = children->subpropertyForUUID("c2");
    ASSERT_NE(sub, nullptr);
    // The reset makes the director let go of the scene, and draining the pool then drops the
    // references still waiting there. The parent property has to be destroyed by this point for
    // the checks below to mean anything.
    eng::Director::instance().reset();
    eng::AutoreleasePool::current().drain();
    // The old pointer would dangle after the teardown, so no fixture helper may use it from here
    // on.
    scene_ = nullptr;
    EXPECT_EQ(sub->parentProperty(), nullptr);
    EXPECT_FALSE(sub->isSubproperty());
}

TEST_F(AnimationPropertyTest, KindTestsFollowTheClassTree)
{
    ASSERT_NE(loadFamily(PropertyRecord(type::kChildrenScales).frame(KeyFrameRecord(0))), nullptr);
    LHAnimationProperty* children = node("parent")->getAnimationWithName("anim")->properties().front().get();
    // The children kind passes the test for the single-node scale kind as well, so code that must
    // tell them apart has to ask for the children kind. The subproperty it makes is a plain scale
    // property and passes only the first test.
    EXPECT_TRUE(LHScaleProperty::isLHScaleProperty(children));
    EXPECT_TRUE(LHChildrenScalesProperty::isLHChildrenScalesProperty(children));
    EXPECT_TRUE(children->allSubproperties().empty());
    LHAnimationProperty* sub = children->newSubpropertyForNode(node("c1"));
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(LHScaleProperty::isLHScaleProperty(sub));
    EXPECT_FALSE(LHChildrenScalesProperty::isLHChildrenScalesProperty(sub));
}

TEST_F(AnimationPropertyTest, AnUnknownTypeIsLoggedAndTheOtherPropertiesStillPlay)
{
    // The unknown type comes first in the record, so the rotation after it plays only if loading
    // goes on past the failure.
    AnimationScene* scene = loadWorld({NodeRecord::node("m").uuid("m").animation(
        AnimationRecord("anim", 4, 4)
            .property(PropertyRecord("LHWobbleProperty").frame(KeyFrameRecord(0)))
            .property(single(type::kRotation, {KeyFrameRecord(0).rotation("m", 40)}))
            .active())});
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(log_.count("COULD NOT FIND ANIMATION PROPETY LHWobbleProperty"), 1);
    step(0.25f);
    EXPECT_FLOAT_EQ(find<LHNode>(scene, "m")->getRotation(), 40.0f);
}

TEST_F(AnimationPropertyTest, SubpropertiesUnderASingleNodeKindAreRefusedOncePerFoundNode)
{
    // Rotation is a single-node kind and cannot make subproperties. "c1" names a node in the scene
    // and causes the one message; "nobody" matches no node, so no subproperty is asked for and
    // nothing is printed.
    ASSERT_NE(loadFamily(single(type::kRotation, {KeyFrameRecord(0)})
                             .subproperty("c1", single(type::kRotation, {}))
                             .subproperty("nobody", single(type::kRotation, {}))),
              nullptr);
    EXPECT_EQ(printedCount("SUBCLASSERS NEED TO IMPLEMENT newSubpropertyForNode"), 1);
}

TEST_F(AnimationPropertyTest, AFrameWithOnlyItsIndexHasAnEmptyTable)
{
    ASSERT_NE(loadFamily(positions({KeyFrameRecord(3)})), nullptr);
    const auto& frames = node("parent")->getAnimationWithName("anim")->properties().front()->keyFrames();
    ASSERT_EQ(frames.size(), 1u);
    const auto* frame = dynamic_cast<const LHPositionFrame*>(frames.front().get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->frameNumber(), 3);
    // An absent value is not stored as a zero entry: the table is empty, and the zero appears when
    // a pose looks up a uuid that is not there.
    EXPECT_EQ(frame->valueCount(), 0u);
}

// A node kind that answers as a camera, for the camera rule of key-frame positions.
class TestCamera : public LHNode {
public:
    // Has the creator signature that the node factory registers, and builds the node from its
    // record under the given parent.
    static eng::Node* create(LHDictionary record, eng::Node* parent)
    {
        return eng::create<TestCamera>([&](TestCamera* n) { return n->initWithDictionary(record, parent); });
    }
    bool isCamera() const override { return true; }
};

TEST_F(AnimationPropertyTest, FramePositionsConvertForTopLevelNestedAndCameraNodes)
{
    // Registration has to come before the file is loaded, so that the camera record is built as a
    // TestCamera.
    LHNodeFactory::instance().registerType(LHNodeType::kCamera, &TestCamera::create);
    sw::SceneFile file = sw::SceneFile::standard();
    file.child(
            NodeRecord::gameWorld()
                .child(NodeRecord::node("top").child(NodeRecord::node("nested")))
                .child(NodeRecord::ofType(LHNodeType::kCamera)
                           .name("camera")
                           .uuid("cam")
                           .animation(timeline(positions({KeyFrameRecord(0).position("cam", {100, 200})})))))
        .child(NodeRecord::ui().child(NodeRecord::node("hud")));
    AnimationScene* scene = loadFile(file);
    ASSERT_NE(scene, nullptr);
    LHNode* camera = find<LHNode>(scene, "camera");
    ASSERT_NE(camera, nullptr);
    LHNode* top = find<LHNode>(scene, "top");
    // The size of "top" sets the centre from which its child "nested" is placed, here (100, 50).
    top->setContentSize({200, 100});
    LHAnimation* anim = camera->getAnimationWithName("anim");
    // The point passed in already has its y negated. At the top level the design height is added:
    // -200 + 1024 = 824. For the nested node the parent's centre is added: (100 + 100, -200 + 50)
    // = (200, -150).
    const eng::Vec2 point(100, -200);
    const eng::Vec2 inWorld = anim->convertFramePosition(point, top);
    EXPECT_FLOAT_EQ(inWorld.x, 100.0f);
    EXPECT_FLOAT_EQ(inWorld.y, 824.0f);
    // A direct child of the UI layer counts as top-level too, so it gets the same y as a child of
    // the game world.
    const eng::Vec2 inUi = anim->convertFramePosition(point, scene->getChildNodeWithName("hud"));
    EXPECT_FLOAT_EQ(inUi.y, 824.0f);
    const eng::Vec2 nested = anim->convertFramePosition(point, scene->getChildNodeWithName("nested"));
    EXPECT_FLOAT_EQ(nested.x, 200.0f);
    EXPECT_FLOAT_EQ(nested.y, -150.0f);
    const eng::Size sceneSize = scene->getContentSize();
    // The camera is checked through its own active animation. Its key-frame point (100, 200) is
    // taken away from half the scene width and, with y downward, added to minus half the scene
    // height.
    step(0.25f);
    EXPECT_FLOAT_EQ(camera->getPositionX(), sceneSize.width * 0.5f - 100.0f);
    EXPECT_FLOAT_EQ(camera->getPositionY(), -sceneSize.height * 0.5f + 200.0f);
}

class SpriteFrameTest : public AnimationFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first, as in the other fixtures, and the sheet must be written
        // before a test loads a sprite from it.
        AnimationFixture::SetUp();
        writeSheet();
    }
    static NodeRecord sheetSprite(const char* name)
    {
        // The sprite starts on frame "a", so seeing "b" proves that a key frame was applied. Its
        // uuid equals its name, which lets subproperties refer to it by that name.
        return NodeRecord::sheetSprite(name, "images", "sheet.png", "a").uuid(name);
    }
};

TEST_F(SpriteFrameTest, ASpriteFrameIsShownOncePerPass)
{
    AnimationScene* scene = loadWorld({sheetSprite("s").animation(
        timeline(single(type::kSpriteFrame, {KeyFrameRecord(0).spriteFrame("b")})))});
    ASSERT_NE(scene, nullptr);
    LHSprite* sprite = find<LHSprite>(scene, "s");
    step(0.25f);
    EXPECT_EQ(sprite->getSpriteFrameName(), "b");
    // Changing the sprite by hand makes a second firing visible, because the key frame would turn
    // it back to "b".
    sprite->setSpriteFrame(std::string("a"));
    // These three steps bring the time to 1 s, and the key frame, already fired in this pass,
    // leaves the sprite alone.
    step(0.25f, 3);
    EXPECT_EQ(sprite->getSpriteFrameName(), "a");
    step(0.25f, 2); // the pass ends and re-arms the frame; the next pass shows it again
    EXPECT_EQ(sprite->getSpriteFrameName(), "b");
}

TEST_F(SpriteFrameTest, ChildrenSpriteFramesFireInTheFirstPassOnly)
{
    AnimationScene* scene = loadWorld(
        {NodeRecord::node("holder")
             .uuid("h")
             .child(sheetSprite("s"))
             .animation(timeline(
                 PropertyRecord(type::kChildrenSpriteFrames)
                     .frame(KeyFrameRecord(0).spriteFrame("a"))
                     .subproperty("s", single(type::kSpriteFrame, {KeyFrameRecord(0).spriteFrame("b")}))))});
    ASSERT_NE(scene, nullptr);
    LHSprite* sprite = find<LHSprite>(scene, "s");
    step(0.25f);
    EXPECT_EQ(sprite->getSpriteFrameName(), "b");
    sprite->setSpriteFrame(std::string("a"));
    // Eight more steps bring the total to 2.25 s, beyond two pass ends. The sprite keeps "a", so
    // unlike the plain sprite-frame kind this one is not re-armed when a pass ends.
    step(0.25f, 8);
    EXPECT_EQ(sprite->getSpriteFrameName(), "a");
}

// One row gives the frame number to re-arm from and says which of the two key frames must be ready
// to fire again.
struct RearmCase {
    const char* name;
    int fromFrame;
    bool firstRearmed;  // the key frame at frame 0
    bool secondRearmed; // the key frame at frame 2
};

class OneShotRearm : public SpriteFrameTest, public ::testing::WithParamInterface<RearmCase> {};

// Both key frames have fired after two ticks (time 0.5 s); re-arming from a frame number clears
// the flag of the key frames from that number on, and a re-armed frame shows again.
TEST_P(OneShotRearm, ClearsTheFiredFlagFromTheFrameNumberOn)
{
    const RearmCase& c = GetParam();
    AnimationScene* scene = loadWorld({sheetSprite("s").animation(timeline(single(
        type::kSpriteFrame, {KeyFrameRecord(0).spriteFrame("b"), KeyFrameRecord(2).spriteFrame("a")})))});
    ASSERT_NE(scene, nullptr);
    LHSprite* sprite = find<LHSprite>(scene, "s");
    LHAnimation* anim = sprite->getAnimationWithName("anim");
    step(0.25f, 2);
    const auto& frames = anim->properties().front()->keyFrames();
    ASSERT_EQ(frames.size(), 2u);
    // Both must have fired before the reset; otherwise an unset flag afterwards would prove
    // nothing.
    ASSERT_TRUE(frames[0]->wasShot() && frames[1]->wasShot());

    anim->resetOneShotFramesStartingFromFrameNumber(c.fromFrame);

    // A cleared flag means re-armed, hence the negation.
    EXPECT_EQ(!frames[0]->wasShot(), c.firstRearmed);
    EXPECT_EQ(!frames[1]->wasShot(), c.secondRearmed);
    // The sprite is set to "b" so that a second firing of the key frame at 2, which shows "a", can
    // be seen.
    sprite->setSpriteFrame(std::string("b"));
    step(0.25f); // time 0.75 s, still after the key frame at frame 2
    // At 0.75 s the time is at frame 3, where the key frame at 2 is the current one. Even when
    // both are re-armed, "a" is therefore expected and not the earlier frame's "b".
    EXPECT_EQ(sprite->getSpriteFrameName(), c.secondRearmed ? "a" : "b");
}

// FromOne and FromTwo give the same result because no key frame lies at 1. FromTwo shows that the
// given number itself is included, and FromThree lies beyond both key frames and clears neither.
INSTANTIATE_TEST_SUITE_P(FrameNumbers, OneShotRearm,
                         ::testing::Values(RearmCase{"FromZero", 0, true, true},
                                           RearmCase{"FromOne", 1, false, true},
                                           RearmCase{"FromTwo", 2, false, true},
                                           RearmCase{"FromThree", 3, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteFrameTest, TimeSetByHandShowsTheFrameAtEveryCall)
{
    // This animation is not made active, so the calls below are the only thing that changes its
    // time.
    AnimationScene* scene = loadWorld({sheetSprite("s").animation(
        AnimationRecord("anim", 4, 4)
            .property(single(type::kSpriteFrame, {KeyFrameRecord(0).spriteFrame("b")})))});
    ASSERT_NE(scene, nullptr);
    LHSprite* sprite = find<LHSprite>(scene, "s");
    LHAnimation* anim = sprite->getAnimationWithName("anim");
    // At 4 frames a second, 0.1 s is frame 0.4, already past the key frame at 0.
    anim->updateTimeWithValue(0.1f);
    EXPECT_EQ(sprite->getSpriteFrameName(), "b");
    sprite->setSpriteFrame(std::string("a"));
    // The hand-set "a" is overwritten again, since setting the time applies the current key frame
    // without regard to earlier showings.
    anim->setCurrentFrame(1);
    EXPECT_EQ(sprite->getSpriteFrameName(), "b");
    const auto* frame =
        dynamic_cast<const LHSpriteFrame*>(anim->properties().front()->keyFrames().front().get());
    ASSERT_NE(frame, nullptr);
    // Setting the time leaves the fired flag unset, so it does not use up the one showing that a
    // later stepped pass would make.
    EXPECT_FALSE(frame->wasShot());
}

} // namespace
