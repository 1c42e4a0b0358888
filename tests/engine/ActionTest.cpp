/*
 * Runs the engine's actions on nodes of a test stage, advancing time by hand with fixed ticks so
 * that results can be worked out exactly. An action is started with runAction, moves forward only
 * when the director ticks, and drops out of the node's count once it has ended. The first half
 * checks the values and setter calls of single actions, the middle the order and tick at which
 * sequences, spawns and repeats reach their parts. The rest covers stopping, node lifetime and
 * nodes that are off the stage.
 */
#include "engine/action/ActionManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Hide.h"
#include "engine/action/JumpTo.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "engine/action/Spawn.h"
#include "tests/engine/SetterCountingNode.h"
#include "tests/engine/StageFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace eng;

class ActionTest : public StageFixture {
protected:
    // The node has to be in the scene before its actions are ticked, because actions wait while
    // their node is off the stage.
    SetterCountingNode* counting()
    {
        SetterCountingNode* node = SetterCountingNode::create();
        scene->addChild(node);
        return node;
    }
};

// The action comes from a factory, so it is created just before its own case runs it. The four
// integers are the number of calls expected on the setters of each axis.
struct SetterCase {
    const char* name;
    std::function<Action*()> make;
    int position, rotation, scaleX, scaleY;
    std::function<void(const Node&)> check;
};

TEST_F(ActionTest, ActionsMoveNodesOnlyThroughTheVirtualSetters)
{
    // Four steps of 0.1 s over an action of 0.4 s: one setter call per step and axis.
    const SetterCase cases[] = {
        {"ScaleTo uniform", [] { return ScaleTo::create(0.4f, 2.0f); }, 0, 0, 4, 4,
         [](const Node& n) {
             EXPECT_FLOAT_EQ(n.getScaleX(), 2.0f);
             EXPECT_FLOAT_EQ(n.getScaleY(), 2.0f);
         }},
        {"ScaleTo x/y", [] { return ScaleTo::create(0.4f, 0.5f, 3.0f); }, 0, 0, 4, 4,
         [](const Node& n) {
             EXPECT_FLOAT_EQ(n.getScaleX(), 0.5f);
             EXPECT_FLOAT_EQ(n.getScaleY(), 3.0f);
         }},
        {"MoveTo", [] { return MoveTo::create(0.4f, Vec2(40, -8)); }, 4, 0, 0, 0,
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(40, -8)); }},
        {"JumpTo", [] { return JumpTo::create(0.4f, Vec2(100, 0), 50.0f, 2); }, 4, 0, 0, 0,
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(100, 0)); }},
        {"RotateTo", [] { return RotateTo::create(0.4f, 90.0f); }, 0, 4, 0, 0,
         [](const Node& n) { EXPECT_FLOAT_EQ(n.getRotation(), 90.0f); }},
    };
    for (const SetterCase& c : cases) {
        SetterCountingNode* node = counting();
        node->runAction(c.make());
        // Two ticks more than the 0.4 s need. A setter called again after the end would push the
        // counts above 4.
        ticks(6, 0.1f);
        EXPECT_EQ(node->positionCalls, c.position) << c.name;
        EXPECT_EQ(node->rotationCalls, c.rotation) << c.name;
        EXPECT_EQ(node->scaleXCalls, c.scaleX) << c.name;
        EXPECT_EQ(node->scaleYCalls, c.scaleY) << c.name;
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << c.name;
        c.check(*node);
    }
}

TEST_F(ActionTest, IntervalsInterpolateFromTheValueAtTheirStart)
{
    Node* node = onStage();
    node->setPosition(Vec2(10, 10));
    node->runAction(MoveTo::create(1.0f, Vec2(20, 30)));
    // Half of the second has passed, so each axis is half way from its start, not from zero: 10 +
    // 10/2 = 15 and 10 + 20/2 = 20.
    ticks(5, 0.1f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 15.0f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 20.0f);
}

TEST_F(ActionTest, JumpToHopsAboveTheStraightLine)
{
    Node* node = onStage();
    // Two hops share the second, 0.5 s each, while x runs evenly. A quarter of the time is thus
    // the top of the first hop, at the full 40.
    node->runAction(JumpTo::create(1.0f, Vec2(100, 0), 40.0f, 2));
    ticks(1, 0.25f); // middle of the first hop
    EXPECT_FLOAT_EQ(node->getPositionX(), 25.0f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 40.0f);
    ticks(1, 0.25f); // between the hops: on the line
    EXPECT_NEAR(node->getPositionY(), 0.0f, 1e-4f);
}

struct RotateCase {
    float start, target;
    float halfWay;
};

TEST_F(ActionTest, RotateToTurnsTheShorterWay)
{
    // The difference is reduced to at most half a turn and then added to the start, and the angle
    // is not wrapped on the way. From 350 to 10 is +20, so half way is 360; from 0 to 270 is -90,
    // so half way is -45. From -720 to 90 the two full turns drop out, leaving +90 and a middle of
    // -675.
    const RotateCase cases[] = {{0, 90, 45}, {350, 10, 360}, {10, 350, 0}, {0, 270, -45}, {-720, 90, -675}};
    for (const RotateCase& c : cases) {
        Node* node = onStage();
        node->setRotation(c.start);
        node->runAction(RotateTo::create(1.0f, c.target));
        ticks(5, 0.1f);
        EXPECT_NEAR(node->getRotation(), c.halfWay, 1e-3f) << c.start << " -> " << c.target;
    }
}

TEST_F(ActionTest, VisibilityAndOpacityActions)
{
    Node* node = onStage();
    node->runAction(Hide::create());
    director.tick(0.1f);
    EXPECT_FALSE(node->isVisible());
    node->runAction(Show::create());
    director.tick(0.1f);
    EXPECT_TRUE(node->isVisible());

    node->runAction(FadeOut::create(0.4f));
    ticks(2, 0.1f);
    // Half of 255 is 127.5, which is rounded up and not cut off.
    EXPECT_EQ(node->getOpacity(), 128);
    ticks(2, 0.1f);
    EXPECT_EQ(node->getOpacity(), 0);
    node->runAction(FadeIn::create(0.2f));
    ticks(2, 0.1f);
    EXPECT_EQ(node->getOpacity(), 255);
}

// Tick numbers (from 1) at which the marks were called.
class Marks {
public:
    // Keeps a reference to the caller's counter, so a mark reports the tick at which it runs, not
    // the one at which it was made.
    explicit Marks(const int& tick) : tick_(tick) {}
    CallFunc* mark(const std::string& name)
    {
        // The callback captures this object's address. The object must stay in place and outlive
        // any action that still holds one of its marks.
        return CallFunc::create([this, name] { seen.push_back(name + "@" + std::to_string(tick_)); });
    }
    std::vector<std::string> seen;

private:
    const int& tick_;
};

struct TimingCase {
    const char* name;
    float dt;
    int tickCount;
    std::function<Action*(Marks&)> make;
    std::vector<std::string> expected;
};

TEST_F(ActionTest, SequenceSpawnAndRepeatTimingAtAFixedDelta)
{
    // A part ends in the tick that reaches its end, and what follows it starts within that same
    // tick. In the first case the delay of 0.2 s ends at tick 2 and the move takes 0.3 s more, so
    // "b" comes at tick 5.
    const TimingCase cases[] = {
        {"sequence",
         0.1f,
         8,
         [](Marks& m) {
             return Sequence::create(DelayTime::create(0.2f), m.mark("a"), MoveTo::create(0.3f, Vec2(1, 1)),
                                     m.mark("b"));
         },
         {"a@2", "b@5"}},
        {"instants at the start run at the first step",
         0.1f,
         3,
         [](Marks& m) {
             // The instants take no time, so the delay also gets the whole first step, ends with
             // it, and "c" still runs in tick 1.
             return Sequence::create(m.mark("a"), m.mark("b"), DelayTime::create(0.1f), m.mark("c"));
         },
         {"a@1", "b@1", "c@1"}},
        {"a step crossing several parts runs them all",
         0.5f,
         1,
         [](Marks& m) {
             return Sequence::create(DelayTime::create(0.1f), m.mark("a"), DelayTime::create(0.1f),
                                     m.mark("b"));
         },
         {"a@1", "b@1"}},
        {"spawn lasts as long as its longest part",
         0.1f,
         6,
         [](Marks& m) {
             // The inner sequence is over at 0.2 s, but the spawn holds the outer one back until
             // its 0.4 s delay has ended.
             return Sequence::create(Spawn::create(Sequence::create(DelayTime::create(0.2f), m.mark("short")),
                                                   DelayTime::create(0.4f)),
                                     m.mark("after"));
         },
         {"short@2", "after@4"}},
        {"repeat forever",
         0.1f,
         10,
         [](Marks& m) {
             return RepeatForever::create(Sequence::create(DelayTime::create(0.3f), m.mark("r")));
         },
         {"r@3", "r@6", "r@9"}},
        {"repeat carries the overshoot",
         0.2f,
         10,
         [](Marks& m) {
             // The rounds end at 0.3, 0.6, 0.9, 1.2 s and so on, and ticks come every 0.2 s: 0.3
             // is passed in tick 2, 0.6 reached in tick 3, 0.9 passed in tick 5. Restarting from
             // zero after each round would give ticks 2, 4, 6 instead.
             return RepeatForever::create(Sequence::create(DelayTime::create(0.3f), m.mark("r")));
         },
         {"r@2", "r@3", "r@5", "r@6", "r@8", "r@9"}},
        {"the button bounce",
         0.1f,
         5,
         [](Marks& m) {
             // A delay of no length must neither use up a tick nor divide by its duration: the two
             // scalings alone fill the four ticks.
             return Sequence::create(DelayTime::create(0.0f), ScaleTo::create(0.2f, 0.7f),
                                     ScaleTo::create(0.2f, 0.8f), m.mark("end"));
         },
         {"end@4"}},
    };
    for (const TimingCase& c : cases) {
        Node* node = onStage();
        int tick = 0;
        Marks marks(tick);
        node->runAction(c.make(marks));
        // The loop variable is the counter the marks read, so it has to hold the new number before
        // the director ticks.
        for (tick = 1; tick <= c.tickCount; ++tick)
            director.tick(c.dt);
        EXPECT_EQ(marks.seen, c.expected) << c.name;
        node->removeFromParent(); // its marks go out of scope
    }
}

TEST_F(ActionTest, SequenceValuesFollowEachPartInTurn)
{
    Node* node = onStage();
    node->runAction(
        Sequence::create(DelayTime::create(0.0f), ScaleTo::create(0.2f, 0.7f), ScaleTo::create(0.2f, 0.8f)));
    director.tick(0.1f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.85f);
    director.tick(0.1f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.7f);
    // The second scaling starts from the 0.7 the first one left, giving 0.75 half way. Had it
    // taken its start value when the sequence was created, at scale 1, this would be 0.9.
    director.tick(0.1f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.75f);
    director.tick(0.1f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.8f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SeveralActionsRunAtOnceOnOneNode)
{
    SetterCountingNode* node = counting();
    node->runAction(MoveTo::create(0.2f, Vec2(10, 0)));
    node->runAction(RotateTo::create(0.4f, 40.0f));
    node->runAction(ScaleTo::create(0.1f, 3.0f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    // After 0.2 s the scaling and the move are over and the rotation is half way, so one action is
    // left.
    ticks(2, 0.1f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    EXPECT_FLOAT_EQ(node->getRotation(), 20.0f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 3.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, ACallFuncMayStopEveryActionOfItsNode)
{
    Node* node = onStage();
    bool after = false;
    // The callback empties the node's actions while one of them is being stepped. Neither the rest
    // of this sequence nor the second action, added below, may run afterwards, so the node never
    // leaves its start.
    node->runAction(Sequence::create(CallFunc::create([&] { node->stopAllActions(); }),
                                     CallFunc::create([&] { after = true; }),
                                     MoveTo::create(0.1f, Vec2(5, 5))));
    node->runAction(MoveTo::create(1.0f, Vec2(100, 0)));
    ticks(3, 0.1f);
    EXPECT_FALSE(after);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPosition(), Vec2());
}

TEST_F(ActionTest, ANodeWithRunningActionsStaysAliveUntilTheyEnd)
{
    Node* node = Node::create();
    // Holds the node until the scene owns it, then hands it over, so that after the removal below
    // nothing in this test keeps it alive.
    node->retain();
    scene->addChild(node);
    node->release();
    node->runAction(MoveTo::create(0.2f, Vec2(8, 0)));
    node->removeFromParentAndCleanup(false); // off stage: its action waits
    director.tick(0.1f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getPosition(), Vec2());
    node->stopAllActions();
    // Once its actions are stopped the node may be gone after a tick, so the check below asks the
    // manager and not the node.
    ticks(2, 0.1f); // freed by the drain, without touching freed memory
    EXPECT_EQ(director.getActionManager()->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsWaitWhileTheirNodeIsOffTheStage)
{
    Node* node = Node::create();
    // Without a parent the node needs an owner across the tick below. The scene takes over before
    // the release.
    node->retain();
    node->runAction(MoveTo::create(0.2f, Vec2(8, 0)));
    director.tick(0.1f);
    EXPECT_EQ(node->getPosition(), Vec2());
    scene->addChild(node);
    node->release();
    ticks(2, 0.1f);
    EXPECT_EQ(node->getPosition(), Vec2(8, 0));
}

TEST_F(ActionTest, ARunningActionCannotBeAddedTwice)
{
    Node* node = onStage();
    Action* move = MoveTo::create(0.3f, Vec2(9, 0));
    node->runAction(move);
    // The second call is refused with a log line. Adding it again would step the same action twice
    // per tick.
    node->runAction(move);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(logs.contains("running already"));
}

} // namespace
