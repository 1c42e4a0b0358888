/*
 * Checks how keyframe animations advance with the clock, end their passes, repeat, pause, restart
 * and report to the scene. The builder functions describe a node that turns from 0 to 90 degrees
 * in one second; a test loads it as a world, moves time on in fixed ticks, then compares the
 * node's pose, the animation's clock and the ordered list of calls the scene recorded. Loading has
 * to come first, because it sets the scene and node pointers that the later steps use.
 * Parameterised suites cover repetition counts, replays of a finished animation and node removal
 * during a callback.
 */
#include "engine/director/Director.h"
#include "runtime/animation/LHAnimation.h"
#include "runtime/nodes/LHNode.h"
#include "tests/runtime/support/AnimationFixture.h"
#include "tools/scenewriter/AnimationKeys.h"
#include "tools/scenewriter/AnimationRecord.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using sw::AnimationRecord;
using sw::KeyFrameRecord;
using sw::NodeRecord;
using sw::PropertyRecord;

// Four frames at 4 fps: a pass lasts exactly 1 s, and ticks of 0.25 s add up without rounding.
constexpr float Tick = 0.25f;

// The turn is linear over the pass, so expected angles follow from the tick count: 22.5 degrees a
// tick, 45 after two, 67.5 after three and 90 after four.
PropertyRecord quarterTurn(const std::string& uuid)
{
    return PropertyRecord(sw::propertytype::kRotation)
        .frame(KeyFrameRecord(0).rotation(uuid, 0))
        .frame(KeyFrameRecord(4).rotation(uuid, 90));
}

// Both fours matter: 4 frames at 4 fps put the key at frame 4 exactly on the end of the pass. A
// repetition count of 0 loops without end. The record is not marked active here; callers that want
// it to run from loading add active().
AnimationRecord spin(const std::string& name, const std::string& uuid, int repetitions = 0)
{
    return AnimationRecord(name, 4, 4, repetitions).property(quarterTurn(uuid));
}

// The name doubles as the uuid, so the uuid handed to spin() or to a key has to be this same
// string. The record is returned by value, which lets a caller chain a second animation onto it.
NodeRecord animated(const std::string& name, const AnimationRecord& animation)
{
    return NodeRecord::node(name).uuid(name).at({100, 100}).animation(animation);
}

class AnimationTimelineTest : public AnimationFixture {
protected:
    // Returns the scene instead of asserting here, because ASSERT_* needs a function that returns
    // void. Each test asserts on the result before it touches spinner_, which is looked up only
    // when loading gave a scene.
    AnimationScene* loadSpinner(int repetitions, bool active = true)
    {
        scene_ = loadWorld({animated("spinner", spin("spin", "spinner", repetitions).active(active))});
        if (scene_) spinner_ = find<LHNode>(scene_, "spinner");
        return scene_;
    }
    // Dereferences spinner_, so it may be called only after loadSpinner() has succeeded.
    LHAnimation* spinAnimation() const { return spinner_->getAnimationWithName("spin"); }

    AnimationScene* scene_ = nullptr;
    // Stays null in tests that build their own world and set only scene_; those look their nodes
    // up themselves.
    LHNode* spinner_ = nullptr;
};

struct RepetitionCase {
    const char* name;
    int repetitions;
    // Total ticks from loading. Since a pass takes five, 15 ticks cover three passes.
    int ticks;
    // Calls in the order expected, as "repetition:" or "finished:" plus the animation's name. The
    // whole list is compared, so an extra or missing call fails too.
    std::vector<std::string> calls;
    bool stillActive;
};

class RepetitionTest : public AnimationTimelineTest, public ::testing::WithParamInterface<RepetitionCase> {};

// A pass of 1 s ends at the fifth tick (time 1.25 s, past the end); the next starts from 0.
TEST_P(RepetitionTest, PassEndsReportToTheScene)
{
    const RepetitionCase& c = GetParam();
    ASSERT_NE(loadSpinner(c.repetitions), nullptr);
    step(Tick, c.ticks);
    EXPECT_EQ(scene_->calls, c.calls);
    EXPECT_EQ(spinner_->getActiveAnimation() != nullptr, c.stillActive);
}

const std::vector<std::string> threeRepetitions = {"repetition:spin", "repetition:spin", "repetition:spin"};

// A pass that has another after it reports a repetition, and the last one reports only the finish:
// with 3 repetitions, ticks 5 and 10 give "repetition:spin" and tick 15 gives "finished:spin". The
// run of 20 ticks with one repetition shows that the 15 ticks after the end add no call. The
// lambda turns each case name into a test name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Repetitions, RepetitionTest,
    ::testing::Values(
        RepetitionCase{"ZeroLoopsForEver", 0, 15, threeRepetitions, true},
        RepetitionCase{"OneFinishesAfterOnePass", 1, 5, {"finished:spin"}, false},
        RepetitionCase{"OneReportsTheEndOnce", 1, 20, {"finished:spin"}, false},
        RepetitionCase{"ThreeReportTwoRepetitionsThenTheEnd",
                       3,
                       15,
                       {"repetition:spin", "repetition:spin", "finished:spin"},
                       false},
        RepetitionCase{
            "ThreeAreStillRunningAfterTwoPasses", 3, 10, {"repetition:spin", "repetition:spin"}, true},
        // Counting the passes against one more than the largest count overflowed.
        RepetitionCase{"TheLargestCountPlaysOnWithoutOverflow", 2147483647, 15, threeRepetitions, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The end of a pass is a strict comparison. After four ticks the time is 1.0, equal to the total,
// so the node shows the full 90 degrees and nothing is reported yet.
TEST_F(AnimationTimelineTest, ATimeEqualToTheTotalTimeDoesNotEndThePass)
{
    ASSERT_NE(loadSpinner(0), nullptr);
    step(Tick, 4);
    EXPECT_FLOAT_EQ(spinAnimation()->currentTime(), 1.0f);
    EXPECT_TRUE(scene_->calls.empty());
    EXPECT_FLOAT_EQ(spinner_->getRotation(), 90.0f);
    step(Tick);
    EXPECT_EQ(scene_->calls, std::vector<std::string>{"repetition:spin"});
    // The 0.25 s past the end is dropped, not carried over: the new pass starts at 0.0, not at
    // 0.25.
    EXPECT_FLOAT_EQ(spinAnimation()->currentTime(), 0.0f);
}

TEST_F(AnimationTimelineTest, TheLastPassEndsOnTheEndPoseAndLeavesTheNode)
{
    ASSERT_NE(loadSpinner(1), nullptr);
    step(Tick, 5);
    EXPECT_FLOAT_EQ(spinner_->getRotation(), 90.0f);
    EXPECT_EQ(spinner_->getActiveAnimation(), nullptr);
    // animating() stays true after the finish, so it does not tell whether the animation still
    // drives the node; getActiveAnimation() does.
    EXPECT_TRUE(spinAnimation()->animating());
    // An angle that differs from the end pose, so that a late write by the finished animation
    // would show in the check below.
    spinner_->setRotation(10.0f);
    step(Tick, 3);
    EXPECT_FLOAT_EQ(spinner_->getRotation(), 10.0f);
}

// The expected values are read once, after the last activation and its ticks. The clock and the
// repetition count tell a resumed animation from a restarted one.
struct ReplayCase {
    const char* name;
    bool restart;
    int activations; // each followed by `ticks` ticks
    int ticks;
    float rotation;
    float time;
    int repetition;
    bool stillActive;
    std::vector<std::string> calls; // since loading
};

class ReplayTest : public AnimationTimelineTest, public ::testing::WithParamInterface<ReplayCase> {};

// One pass of 1 s, played to its end (five ticks); the node is then turned to 10 degrees and the
// animation made active again, restarted first or not. Without restart() it is still finished:
// the next update poses nothing, counts one more pass (to at most two) and leaves the node again
// with one more call.
TEST_P(ReplayTest, AFinishedAnimationMadeActiveAgain)
{
    const ReplayCase& c = GetParam();
    ASSERT_NE(loadSpinner(1), nullptr);
    step(Tick, 5);
    // Guards the premise of the test: the node must have let go of the animation before it is made
    // active again.
    ASSERT_EQ(spinner_->getActiveAnimation(), nullptr);
    spinner_->setRotation(10.0f);
    for (int i = 0; i < c.activations; ++i) {
        // restart() puts the clock and the repetition count back to zero, and it comes before the
        // ticks so that they play the new pass from its start.
        if (c.restart) spinAnimation()->restart();
        spinAnimation()->setActive(true);
        step(Tick, c.ticks);
    }

    EXPECT_FLOAT_EQ(spinner_->getRotation(), c.rotation);
    EXPECT_FLOAT_EQ(spinAnimation()->currentTime(), c.time);
    EXPECT_EQ(spinAnimation()->currentRepetition(), c.repetition);
    EXPECT_EQ(spinner_->getActiveAnimation() != nullptr, c.stillActive);
    EXPECT_EQ(scene_->calls, c.calls);
}

// The first playing ends at 1.25 s with a count of 1. Without a restart the clock goes on from
// there: one activation gives 1.5 s and a count of 2, a second gives 1.75 s with the count still
// 2. With a restart, two ticks give 0.5 s and 45 degrees, and five give 1.25 s, a count of 1 and a
// second finish.
INSTANTIATE_TEST_SUITE_P(
    Replays, ReplayTest,
    ::testing::Values(ReplayCase{"WithoutRestartItFinishesAgainAtOnce",
                                 false,
                                 1,
                                 1,
                                 10,
                                 1.5f,
                                 2,
                                 false,
                                 {"finished:spin", "finished:spin"}},
                      ReplayCase{"WithoutRestartTheCountStopsAtTwo",
                                 false,
                                 2,
                                 1,
                                 10,
                                 1.75f,
                                 2,
                                 false,
                                 {"finished:spin", "finished:spin", "finished:spin"}},
                      ReplayCase{
                          "RestartedItPlaysFromTheStart", true, 1, 2, 45, 0.5f, 0, true, {"finished:spin"}},
                      ReplayCase{"RestartedItFinishesAfterAWholePass",
                                 true,
                                 1,
                                 5,
                                 90,
                                 1.25f,
                                 1,
                                 false,
                                 {"finished:spin", "finished:spin"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationTimelineTest, APausedDirectorStopsTheClockAndResumingGoesOnFromTheSameTime)
{
    ASSERT_NE(loadSpinner(0), nullptr);
    step(Tick, 2);
    EXPECT_FLOAT_EQ(spinner_->getRotation(), 45.0f);
    // The director is reached through a shared instance, so the pause outlasts this statement. The
    // checks made while paused are EXPECTs, which lets a failing one still get to resume().
    eng::Director::instance().pause();
    step(Tick, 3);
    EXPECT_FLOAT_EQ(spinAnimation()->currentTime(), 0.5f);
    EXPECT_FLOAT_EQ(spinner_->getRotation(), 45.0f);
    eng::Director::instance().resume();
    step(Tick);
    // Two ticks before the pause and one after it make 0.75 s; the three paused ticks count for
    // nothing.
    EXPECT_FLOAT_EQ(spinAnimation()->currentTime(), 0.75f);
    EXPECT_FLOAT_EQ(spinner_->getRotation(), 67.5f);
}

TEST_F(AnimationTimelineTest, SetActiveFalseFreezesTheAnimationAndMakingItActiveAgainResumesIt)
{
    ASSERT_NE(loadSpinner(0), nullptr);
    step(Tick, 2);
    // Deactivating through the animation also clears the node's active animation, but keeps the
    // time reached, 0.5 s.
    spinAnimation()->setActive(false);
    EXPECT_FALSE(spinAnimation()->isActive());
    EXPECT_EQ(spinner_->getActiveAnimation(), nullptr);
    step(Tick, 3);
    EXPECT_FLOAT_EQ(spinAnimation()->currentTime(), 0.5f);
    EXPECT_FLOAT_EQ(spinner_->getRotation(), 45.0f);
    spinner_->setActiveAnimation(spinAnimation());
    step(Tick);
    EXPECT_FLOAT_EQ(spinAnimation()->currentTime(), 0.75f);
    // The animation is already active through the node's setter. Calling its own setter as well
    // must leave it the active one, so both ways in agree.
    spinAnimation()->setActive(true);
    EXPECT_EQ(spinner_->getActiveAnimation(), spinAnimation());
}

TEST_F(AnimationTimelineTest, AnInactiveRecordDoesNotRunUntilMadeActive)
{
    ASSERT_NE(loadSpinner(0, false), nullptr);
    EXPECT_EQ(spinner_->getActiveAnimation(), nullptr);
    EXPECT_FALSE(spinAnimation()->animating());
    step(Tick, 2);
    EXPECT_FLOAT_EQ(spinner_->getRotation(), 0.0f);
    spinner_->setActiveAnimation(spinAnimation());
    EXPECT_TRUE(spinAnimation()->animating());
    step(Tick, 2);
    // Two ticks after activation give 45 degrees. Had the two idle ticks counted, the node would
    // be at 90.
    EXPECT_FLOAT_EQ(spinner_->getRotation(), 45.0f);
}

// Activating the second record replaces the first as the node's active animation but does not
// clear the first one's animating() flag. The state is read straight after loading, before a tick.
TEST_F(AnimationTimelineTest, TheLastActiveRecordIsTheActiveOneAndBothRun)
{
    const PropertyRecord grow = PropertyRecord(sw::propertytype::kScale)
                                    .frame(KeyFrameRecord(0).scale("n", 1, 1))
                                    .frame(KeyFrameRecord(4).scale("n", 3, 3));
    scene_ = loadWorld({animated("n", spin("first", "n").active())
                            .animation(AnimationRecord("second", 4, 4).property(grow).active())});
    ASSERT_NE(scene_, nullptr);
    LHNode* node = find<LHNode>(scene_, "n");
    EXPECT_EQ(node->getActiveAnimation(), node->getAnimationWithName("second"));
    EXPECT_TRUE(node->getAnimationWithName("first")->animating());
    EXPECT_TRUE(node->getAnimationWithName("second")->animating());
}

// Only the active animation advances. Spin stops at 0.5 s and leaves its 45 degrees on the node,
// while grow runs for its own 0.5 s, halfway from scale 1 to 3, which is 2.
TEST_F(AnimationTimelineTest, SwitchingTheActiveAnimationByName)
{
    const PropertyRecord grow = PropertyRecord(sw::propertytype::kScale)
                                    .frame(KeyFrameRecord(0).scale("n", 1, 1))
                                    .frame(KeyFrameRecord(4).scale("n", 3, 3));
    scene_ = loadWorld(
        {animated("n", spin("spin", "n").active()).animation(AnimationRecord("grow", 4, 4).property(grow))});
    ASSERT_NE(scene_, nullptr);
    LHNode* node = find<LHNode>(scene_, "n");
    EXPECT_EQ(node->getAnimationWithName("none"), nullptr);
    step(Tick, 2);
    node->setActiveAnimation(node->getAnimationWithName("grow"));
    step(Tick, 2);
    EXPECT_FLOAT_EQ(node->getRotation(), 45.0f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(node->getAnimationWithName("spin")->currentTime(), 0.5f);
}

TEST_F(AnimationTimelineTest, TwoAnimatedNodesKeepTheirOwnClocks)
{
    scene_ = loadWorld(
        {animated("early", spin("spin", "early").active()), animated("late", spin("spin", "late"))});
    ASSERT_NE(scene_, nullptr);
    LHNode* early = find<LHNode>(scene_, "early");
    LHNode* late = find<LHNode>(scene_, "late");
    step(Tick);
    late->setActiveAnimation(late->getAnimationWithName("spin"));
    step(Tick);
    EXPECT_FLOAT_EQ(early->getRotation(), 45.0f);
    EXPECT_FLOAT_EQ(late->getRotation(), 22.5f);
}

TEST_F(AnimationTimelineTest, ANodeWithoutAnimationsFindsNone)
{
    scene_ = loadWorld({NodeRecord::node("still")});
    ASSERT_NE(scene_, nullptr);
    LHNode* still = find<LHNode>(scene_, "still");
    EXPECT_TRUE(still->getAnimations().empty());
    EXPECT_EQ(still->getAnimationWithName("spin"), nullptr);
}

// A frame rate of 0 would make every time infinite (or NaN for 0 frames).
TEST_F(AnimationTimelineTest, AnAnimationWithoutAPositiveFrameRateDoesNotPlayAndSaysSoOnce)
{
    // The 0 is the frame rate and the 1 the repetition count. With one repetition a playing
    // animation would finish and report, so the empty call list below means something.
    scene_ =
        loadWorld({animated("n", AnimationRecord("broken", 0, 4, 1).property(quarterTurn("n")).active())});
    ASSERT_NE(scene_, nullptr);
    LHNode* node = find<LHNode>(scene_, "n");
    // Neither key holds 5 degrees, so a pose applied by the animation would change it.
    node->setRotation(5.0f);
    step(Tick, 10);
    LHAnimation* broken = node->getAnimationWithName("broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_FLOAT_EQ(node->getRotation(), 5.0f);
    EXPECT_FLOAT_EQ(broken->currentTime(), 0.0f);
    EXPECT_FLOAT_EQ(broken->totalTime(), 0.0f);
    EXPECT_TRUE(scene_->calls.empty());
    // Ten ticks and still one message: the warning is not repeated on each update.
    EXPECT_EQ(log_.count("animation broken has no positive \"fps\""), 1);
}

struct RemovalCase {
    const char* name;
    const char* removed; // removed from its parent in the scene's callback
};

class CallbackRemovalTest : public AnimationTimelineTest,
                            public ::testing::WithParamInterface<RemovalCase> {};

// The callbacks run inside the drawing traversal; what they remove must not break it.
TEST_P(CallbackRemovalTest, TheTraversalSurvivesNodesRemovedByTheSceneCallback)
{
    // Both children of the holder and the node outside it end a pass on the same tick, so a
    // removal happens while other nodes still have updates due. Removing the holder takes both its
    // children with it.
    scene_ = loadWorld({NodeRecord::node("holder")
                            .child(animated("first", spin("spin", "first", 2).active()))
                            .child(animated("second", spin("spin", "second", 2).active())),
                        animated("third", spin("spin", "third", 2).active())});
    ASSERT_NE(scene_, nullptr);
    const std::string removed = GetParam().removed;
    // The name is captured by value, so the stored callback holds its own copy.
    scene_->onCallback = [this, removed](LHAnimation*) {
        // The callback fires again for later passes and other nodes, when the node is already
        // gone; the lookup then gives null and nothing is removed twice.
        if (eng::Node* node = scene_->getChildNodeWithName(removed)) node->removeFromParent();
    };
    // With two repetitions the passes end at ticks 5 and 10, so twelve ticks cover both and leave
    // two more updates after the finish.
    step(Tick, 12);
    EXPECT_EQ(scene_->getChildNodeWithName(removed), nullptr);
    EXPECT_NE(find<LHNode>(scene_, "third"), nullptr);
    EXPECT_FALSE(scene_->calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Removals, CallbackRemovalTest,
                         ::testing::Values(RemovalCase{"TheAnimatedNodeItself", "first"},
                                           RemovalCase{"ASiblingNotVisitedYet", "second"},
                                           RemovalCase{"TheAnimatedNodesParent", "holder"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
