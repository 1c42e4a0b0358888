/*
 * Tests the scheduler by ticking the director with chosen time steps instead of real time. A test
 * puts a node on the stage, arms one-shot, repeating or per-frame callbacks through the node or
 * directly on the scheduler, then ticks and compares which callbacks ran, on which tick and in
 * what order. The callbacks write to locals of the test by reference, so a timer that would go on
 * firing has to end before those locals do.
 */
#include "engine/director/Scheduler.h"

#include "tests/engine/StageFixture.h"

#include <string>
#include <vector>

namespace {

using eng::Node;

class SchedulerTest : public StageFixture {
protected:
    // Ticks at `dt` until `fired` becomes non-empty or `limit` ticks pass; answers the tick number.
    int ticksUntil(const std::vector<int>& fired, float dt, int limit = 1000)
    {
        // The callback fills the vector during tick(), so it is checked after each one. Ticks
        // count from 1, and -1 means that nothing fired within the limit.
        for (int tick = 1; tick <= limit; ++tick) {
            director.tick(dt);
            if (!fired.empty()) return tick;
        }
        return -1;
    }
    eng::Scheduler& scheduler() { return *director.getScheduler(); }
};

struct OneShotCase {
    float delay;
    float dt;
    int firesAtTick;
};

TEST_F(SchedulerTest, OneShotFiresOnTheFirstTickThatReachesItsDelay)
{
    // A delay that is no multiple of the step is met on the first tick past it: with 0.1 and steps
    // of 0.03 the sums are 0.03, 0.06, 0.09 and 0.12, so tick 4 fires.
    const OneShotCase cases[] = {
        {0.0f, 1.0f / 60.0f, 1},  // delay 0: the next tick
        {1.0f, 1.0f / 60.0f, 60}, // summed float deltas still reach a round deadline
        {0.1f, 0.03f, 4},         {0.5f, 0.25f, 2}, {2.0f, 0.5f, 4},
    };
    for (const OneShotCase& c : cases) {
        Node* node = onStage();
        std::vector<int> fired;
        node->scheduleOnce([&](float) { fired.push_back(1); }, c.delay, "once");
        EXPECT_EQ(ticksUntil(fired, c.dt), c.firesAtTick) << "delay " << c.delay << " dt " << c.dt;
        // With delay 0, a timer that had not been dropped would fire again on this tick.
        director.tick(c.dt);
        EXPECT_EQ(fired.size(), 1u) << "a one-shot fires once";
        EXPECT_FALSE(node->isScheduled("once"));
    }
}

TEST_F(SchedulerTest, DelayZeroNeverFiresDuringTheCallThatAsksForIt)
{
    Node* node = onStage();
    std::vector<int> fired;
    node->scheduleOnce([&](float) { fired.push_back(1); }, 0.0f, "now");
    EXPECT_TRUE(fired.empty());

    // Asked for from inside a tick: waits for the following tick.
    std::vector<int> inner;
    node->scheduleOnce([&](float) { node->scheduleOnce([&](float) { inner.push_back(1); }, 0.0f, "inner"); },
                       0.0f, "outer");
    director.tick(0.1f);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_TRUE(inner.empty());
    director.tick(0.1f);
    EXPECT_EQ(inner.size(), 1u);
}

TEST_F(SchedulerTest, AskingAgainWhilePendingKeepsTheFirstDeadlineAndCallback)
{
    Node* node = onStage();
    std::vector<int> fired;
    node->scheduleOnce([&](float) { fired.push_back(1); }, 1.0f, "step");
    ticks(30, 1.0f / 60.0f); // half-way
    node->scheduleOnce([&](float) { fired.push_back(2); }, 1.0f, "step");
    // These bring the count to 59, one tick short of the first deadline.
    ticks(29, 1.0f / 60.0f);
    EXPECT_TRUE(fired.empty());
    director.tick(1.0f / 60.0f); // tick 60: the first deadline
    EXPECT_EQ(fired, std::vector<int>{1});
    // Runs on to tick 120, well past tick 90, where a deadline counted from the second request
    // would have fired.
    ticks(60, 1.0f / 60.0f);
    EXPECT_EQ(fired, std::vector<int>{1}) << "the second request did not add a timer";
}

TEST_F(SchedulerTest, AOneShotMayArmItsOwnKeyAgainFromItsCallback)
{
    Node* node = onStage();
    int fired = 0;
    std::function<void(float)> again = [&](float) {
        ++fired;
        // The key has to be free by the time the callback runs; were the timer still counted as
        // pending, this request would be ignored and the chain would stop at one.
        if (fired < 3) node->scheduleOnce(again, 0.2f, "again");
    };
    node->scheduleOnce(again, 0.2f, "again");
    // Three delays of 0.2 take about six ticks of 0.1; the rest leave room for a fourth firing to
    // show itself.
    ticks(10, 0.1f);
    EXPECT_EQ(fired, 3);
}

// Here repeat counts the firings after the first, so 1 gives two in all, and firingTicks numbers
// the ticks from 1.
struct RepeatCase {
    float interval;
    unsigned repeat;
    float delay;
    float dt;
    int tickCount;
    std::vector<int> firingTicks;
};

TEST_F(SchedulerTest, RepeatingTimersFireAtTheirIntervalAndStopAfterTheirRepeats)
{
    // In the last case the timer fires at 0.12 on tick 4 and carries 0.02 over, reaches 0.11 on
    // tick 7 and carries 0.01, then reaches 0.10 on tick 10. Without the carry it would fire on
    // ticks 4 and 8.
    const RepeatCase cases[] = {
        {0.1f, eng::Scheduler::kRepeatForever, 0.0f, 0.05f, 8, {2, 4, 6, 8}},
        {0.0f, eng::Scheduler::kRepeatForever, 0.0f, 0.05f, 3, {1, 2, 3}},   // every frame
        {0.1f, 2, 0.0f, 0.05f, 12, {2, 4, 6}},                               // first firing and two more
        {0.1f, 1, 0.3f, 0.1f, 8, {3, 4}},                                    // delay first, then interval
        {0.1f, eng::Scheduler::kRepeatForever, 0.0f, 0.03f, 10, {4, 7, 10}}, // overshoot carried
    };
    for (const RepeatCase& c : cases) {
        Node* node = onStage();
        std::vector<int> firing;
        // Declared outside the loop below because the callback reads it by reference to note the
        // tick it fires on.
        int tick = 0;
        scheduler().schedule(
            node, "timer", [&](float) { firing.push_back(tick); }, c.interval, c.repeat, c.delay);
        for (tick = 1; tick <= c.tickCount; ++tick)
            director.tick(c.dt);
        EXPECT_EQ(firing, c.firingTicks) << "interval " << c.interval << " repeat " << c.repeat;
        // A repeat-forever timer would otherwise go on into the next case and write to a vector
        // that no longer exists.
        node->removeFromParent();
    }
}

TEST_F(SchedulerTest, ALongFrameFiresARepeatingTimerOnce)
{
    Node* node = onStage();
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0.1f, "t");
    // Ten intervals pass at once but give one firing, with 0.1 carried over. The next tick makes
    // 0.11 and fires, leaving 0.01; the one after reaches only 0.02.
    director.tick(1.0f);
    EXPECT_EQ(fired, 1);
    director.tick(0.01f);
    EXPECT_EQ(fired, 2) << "at most one interval is carried over";
    director.tick(0.01f);
    EXPECT_EQ(fired, 2);
}

TEST_F(SchedulerTest, UnschedulingInsideACallbackTakesEffectAtOnce)
{
    struct Case {
        const char* name;
        bool selfFirst; // the callback removes itself rather than a later timer
    };
    for (const Case c : {Case{"other", false}, Case{"self", true}}) {
        Node* node = onStage();
        int first = 0, second = 0;
        node->schedule(
            [&](float) {
                ++first;
                // In the self case this removes the timer whose callback is still running.
                node->unschedule(c.selfFirst ? "first" : "second");
            },
            0.0f, "first");
        node->schedule([&](float) { ++second; }, 0.0f, "second");
        ticks(3, 0.1f);
        if (c.selfFirst) {
            EXPECT_EQ(first, 1) << c.name;
            // Removing the earlier timer in mid-tick must not make the scheduler skip the one
            // after it.
            EXPECT_EQ(second, 3) << c.name;
        } else {
            EXPECT_EQ(first, 3) << c.name;
            EXPECT_EQ(second, 0) << c.name << ": removed before its turn in the same tick";
        }
        node->removeFromParent();
    }
}

TEST_F(SchedulerTest, ANodeFreedInsideACallbackTakesItsPendingTimersAlong)
{
    Node* victim = onStage();
    Node* killer = onStage();
    int victimFired = 0;
    // Armed before the victim's timer, so the removal comes first in the tick while the victim's
    // timer and update are still due.
    killer->scheduleOnce([&](float) { victim->removeFromParent(); }, 0.0f, "kill");
    victim->schedule([&](float) { ++victimFired; }, 0.0f, "tick");
    victim->scheduleUpdate();
    ticks(2, 0.1f);
    EXPECT_EQ(victimFired, 0);
    // The killer's one-shot is spent by now as well, so nothing may be left.
    EXPECT_EQ(scheduler().timerCount(), 0u);
}

TEST_F(SchedulerTest, UpdatesRunEveryTickInPriorityOrderWithTheDelta)
{
    struct Recorder : Node {
        std::vector<std::string>* log = nullptr;
        std::string name;
        void update(float dt) override
        {
            // The steps used, 0.25 and 0.5, are exact in binary, so the cast yields exactly 25 and
            // 50.
            log->push_back(name + ":" + std::to_string(static_cast<int>(dt * 100)));
        }
    };
    std::vector<std::string> calls;
    auto make = [&](const std::string& name) {
        auto* node = new Recorder();
        node->init();
        node->log = &calls;
        node->name = name;
        scene->addChild(node);
        // The scene's reference now keeps the node alive, so the returned pointer stays good while
        // the node is in the scene.
        node->release();
        return node;
    };
    Recorder* late = make("late");
    Recorder* early = make("early");
    Recorder* plain = make("plain");
    // Lower numbers run first. The nodes were made in a different order from the one expected, so
    // creation order cannot give the result by chance.
    scheduler().scheduleUpdate(late, 5);
    scheduler().scheduleUpdate(early, -5);
    scheduler().scheduleUpdate(plain, 0);
    director.tick(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"early:25", "plain:25", "late:25"}));
    plain->unscheduleUpdate();
    calls.clear();
    director.tick(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"early:50", "late:50"}));
}

TEST_F(SchedulerTest, TimersOfANodeOffTheStageWaitUntilItEnters)
{
    Node* node = Node::create();
    node->retain(); // kept across the pool drains of the ticks
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0.0f, "t");
    ticks(3, 0.1f);
    EXPECT_EQ(fired, 0);
    scene->addChild(node);
    node->release();
    ticks(2, 0.1f);
    // Two firings, not five: the ticks spent off the stage are not made up for.
    EXPECT_EQ(fired, 2);
}

TEST_F(SchedulerTest, PausedTargetsStandStillAndResumeWhereTheyWere)
{
    Node* node = onStage();
    std::vector<int> fired;
    node->scheduleOnce([&](float) { fired.push_back(1); }, 0.3f, "once");
    // 0.1 of the 0.3 has passed when the pause begins. The ten paused ticks add nothing, so two
    // more of 0.1 are needed after resume().
    director.tick(0.1f);
    node->pause();
    EXPECT_TRUE(scheduler().isTargetPaused(node));
    ticks(10, 0.1f);
    EXPECT_TRUE(fired.empty());
    node->resume();
    director.tick(0.1f);
    EXPECT_TRUE(fired.empty()) << "paused time does not count";
    director.tick(0.1f);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(SchedulerTest, TimersDieWithTheirTarget)
{
    // Removed with cleanup, or removed without and then freed by the pool drain.
    for (const bool cleanup : {true, false}) {
        Node* node = onStage();
        int fired = 0;
        node->schedule([&](float) { ++fired; }, 0.0f, "t");
        node->scheduleOnce([&](float) { ++fired; }, 0.5f, "once");
        node->scheduleUpdate();
        node->removeFromParentAndCleanup(cleanup); // the pool holds the last reference
        // Long enough for the one-shot too, which would come due around the fifth tick.
        ticks(10, 0.1f);
        EXPECT_EQ(fired, 0) << "cleanup " << cleanup;
        EXPECT_EQ(scheduler().timerCount(), 0u) << "cleanup " << cleanup;
    }
}

TEST_F(SchedulerTest, RefusesATimerWithoutTargetOrCallback)
{
    scheduler().scheduleOnce(
        nullptr, "k", [](float) {}, 0.0f);
    scheduler().schedule(onStage(), "k", nullptr, 0.1f);
    EXPECT_EQ(scheduler().timerCount(), 0u);
    EXPECT_EQ(logs.count("Scheduler"), 2);
    // Had either refused timer been stored, this tick would run into its missing target or
    // callback.
    director.tick(0.1f);
}

} // namespace
