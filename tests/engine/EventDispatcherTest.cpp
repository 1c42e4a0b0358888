/*
 * Checks in which order touches and mouse scrolls reach their listeners and when they are held
 * back. Tests register listeners with the director's dispatcher, many of them logging into the
 * shared calls list, then send input through the dispatcher, the director or the fixture's helpers
 * and compare what arrived. One-by-one listeners are served before all-at-once ones, and a touch
 * that a swallowing listener claims is kept from those that follow. Other tests cover removal
 * inside a callback, paused nodes, and touches that are inconsistent, too many or sent while the
 * dispatcher is disabled.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/core/Log.h"
#include "engine/input/EventListenerMouse.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/EventMouse.h"
#include "engine/input/Touch.h"
#include "tests/engine/StageFixture.h"

#include <string>
#include <vector>

namespace {

using namespace eng;

// The two factories only build listeners. Nothing is delivered to them until a test registers the
// result with a priority.
class EventDispatcherTest : public StageFixture {
protected:
    EventDispatcher& dispatcher() { return *director.getEventDispatcher(); }

    // A one-by-one listener that logs "<name>:<phase>" and claims when `claims`.
    EventListenerTouchOneByOne* oneByOne(const std::string& name, bool claims, bool swallows)
    {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // name and claims are captured by copy because the callback outlives this call. The return
        // value decides whether the listener also gets the touch's later phases.
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
            calls.push_back(name + ":began");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { calls.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { calls.push_back(name + ":ended"); };
        return listener;
    }
    // An all-at-once listener that logs "<name>:<phase>:<number of touches>".
    EventListenerTouchAllAtOnce* allAtOnce(const std::string& name)
    {
        auto* listener = EventListenerTouchAllAtOnce::create();
        // Builds one callback per phase. The inner lambda keeps the phase pointer, which stays
        // valid because the callers pass string literals.
        auto record = [this, name](const char* phase) {
            return [this, name, phase](const std::vector<Touch*>& touches, Event*) {
                calls.push_back(name + ":" + phase + ":" + std::to_string(touches.size()));
            };
        };
        listener->onTouchesBegan = record("began");
        listener->onTouchesMoved = record("moved");
        listener->onTouchesEnded = record("ended");
        return listener;
    }

    // Shared by the listeners made here, so it shows the order between listeners as well as within
    // one. Tests that loop over cases clear it for each row.
    std::vector<std::string> calls;
};

// Swallowing takes effect only together with a claim: in the third row "menu" declines, so "scene"
// still gets the touch and "menu" hears nothing of its end.
struct SwallowCase {
    bool claims;
    bool swallows;
    std::vector<std::string> expected;
};

TEST_F(EventDispatcherTest, ASwallowedTouchDoesNotReachTheAllAtOnceListeners)
{
    const SwallowCase cases[] = {
        {true, true, {"menu:began", "menu:ended"}},
        {true, false, {"menu:began", "scene:began:1", "menu:ended", "scene:ended:1"}},
        {false, true, {"menu:began", "scene:began:1", "scene:ended:1"}},
    };
    for (const SwallowCase& c : cases) {
        calls.clear();
        // Otherwise the listeners of the previous row would answer this row's tap too.
        dispatcher().removeAllEventListeners();
        // The all-at-once listener is registered first and its node is in front: one-by-one still go first.
        dispatcher().addEventListenerWithSceneGraphPriority(allAtOnce("scene"), onStage(5));
        dispatcher().addEventListenerWithSceneGraphPriority(oneByOne("menu", c.claims, c.swallows),
                                                            onStage(0));
        tapAt(Vec2(10, 10));
        EXPECT_EQ(calls, c.expected) << "claims " << c.claims << " swallows " << c.swallows;
    }
}

TEST_F(EventDispatcherTest, OnlyTheSwallowedTouchIsTakenOutOfTheSet)
{
    dispatcher().addEventListenerWithSceneGraphPriority(allAtOnce("scene"), scene);
    auto* menu = EventListenerTouchOneByOne::create();
    menu->setSwallowTouches(true);
    // Claims touch 1 and leaves touch 2 to the others.
    menu->onTouchBegan = [](Touch* touch, Event*) { return touch->getID() == 1; };
    dispatcher().addEventListenerWithSceneGraphPriority(menu, onStage());
    // Both touches travel in one set. "scene" gets that set without touch 1, so it logs a size of
    // 1, and the same happens at the end because the claim lasts until then.
    dispatcher().dispatchTouches(TouchPhase::Began, {{1, Vec2(5, 5)}, {2, Vec2(50, 50)}});
    dispatcher().dispatchTouches(TouchPhase::Ended, {{1, Vec2(5, 5)}, {2, Vec2(50, 50)}});
    EXPECT_EQ(calls, (std::vector<std::string>{"scene:began:1", "scene:ended:1"}));
    // A swallowed touch still counts as active while it is down, and its end has to release it
    // like the other.
    EXPECT_EQ(dispatcher().activeTouchCount(), 0u);
}

TEST_F(EventDispatcherTest, FrontMostNodeInDrawingOrderIsServedFirst)
{
    struct Case {
        const char* name;
        int zA, zB;
        bool bUnderA; // B is a child of A instead of a sibling
        const char* first;
    };
    const Case cases[] = {
        {"higher z in front", 3, 1, false, "a"},
        {"same z: the later sibling in front", 0, 0, false, "b"},
        {"child above its parent", 0, 0, true, "b"},
        {"child with negative z behind its parent", 0, -1, true, "a"},
    };
    for (const Case& c : cases) {
        calls.clear();
        dispatcher().removeAllEventListeners();
        Node* a = onStage(c.zA);
        // b joins the tree after a, which makes it the later sibling where both have the same z.
        Node* b = Node::create();
        (c.bUnderA ? a : static_cast<Node*>(scene))->addChild(b, c.zB);
        // b is registered first in every row, so the rows that a wins cannot be due to the order
        // of registration.
        dispatcher().addEventListenerWithSceneGraphPriority(oneByOne("b", true, true), b);
        dispatcher().addEventListenerWithSceneGraphPriority(oneByOne("a", true, true), a);
        tapAt(Vec2(1, 1));
        ASSERT_FALSE(calls.empty()) << c.name;
        EXPECT_EQ(calls.front(), std::string(c.first) + ":began") << c.name;
        // The two entries are the winner's began and ended.
        EXPECT_EQ(calls.size(), 2u) << c.name << ": the first claims and swallows";
    }
}

TEST_F(EventDispatcherTest, FixedPrioritiesGoAroundTheSceneGraph)
{
    dispatcher().addEventListenerWithFixedPriority(oneByOne("late", false, false), 10);
    dispatcher().addEventListenerWithSceneGraphPriority(oneByOne("node", false, false), onStage());
    dispatcher().addEventListenerWithFixedPriority(oneByOne("early", false, false), -10);
    dispatcher().addEventListenerWithFixedPriority(oneByOne("zero", false, false), 0);
    tapAt(Vec2(1, 1));
    // Priorities below zero come before the scene graph, and zero and above come after it, in
    // rising order. Registration went late, node, early, zero, so it has no part in this. No
    // listener claims, so each logs its began alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"early:began", "node:began", "zero:began", "late:began"}));
}

TEST_F(EventDispatcherTest, MovedAndEndedGoOnlyToTheListenerThatClaimed)
{
    dispatcher().addEventListenerWithSceneGraphPriority(oneByOne("front", false, false), onStage(2));
    dispatcher().addEventListenerWithSceneGraphPriority(oneByOne("back", true, false), onStage(1));
    touchAt(TouchPhase::Began, Vec2(1, 1));
    touchAt(TouchPhase::Moved, Vec2(2, 2));
    touchAt(TouchPhase::Ended, Vec2(3, 3));
    // "front" is asked first and declines, so it hears no more of this touch. "back" claims it and
    // gets the rest.
    EXPECT_EQ(calls, (std::vector<std::string>{"front:began", "back:began", "back:moved", "back:ended"}));
}

TEST_F(EventDispatcherTest, ListenersMayBeRemovedFromInsideACallback)
{
    auto* second = oneByOne("second", true, true);
    auto* first = EventListenerTouchOneByOne::create();
    first->onTouchBegan = [&](Touch*, Event*) {
        calls.push_back("first:began");
        // The listener removes itself while its callback runs, and also the one next in line.
        // "second" must be passed over in this same dispatch, and the second tap finds no listener
        // left.
        dispatcher().removeEventListener(first);
        dispatcher().removeEventListener(second);
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(first, onStage(2));
    dispatcher().addEventListenerWithSceneGraphPriority(second, onStage(1));
    tapAt(Vec2(1, 1));
    tapAt(Vec2(1, 1));
    EXPECT_EQ(calls, std::vector<std::string>{"first:began"});
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
}

TEST_F(EventDispatcherTest, ANodeRemovedInsideItsOwnCallbackTakesItsListenerAlong)
{
    Node* node = onStage();
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        node->removeFromParent();
        return true;
    };
    listener->onTouchEnded = [&](Touch*, Event*) { calls.push_back("ended"); };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    // The listener claims this touch although its node has just left the scene. Its end would go
    // to the claiming listener, so the test shows that removing the node cancels that.
    touchAt(TouchPhase::Began, Vec2(1, 1));
    director.tick(0.1f); // the pool frees the node
    touchAt(TouchPhase::Ended, Vec2(1, 1));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
}

TEST_F(EventDispatcherTest, ListenersOfPausedOrOffStageNodesAreSkipped)
{
    Node* paused = onStage();
    dispatcher().addEventListenerWithSceneGraphPriority(oneByOne("paused", true, false), paused);
    paused->pause();
    Node* offStage = Node::create();
    dispatcher().addEventListenerWithSceneGraphPriority(oneByOne("off", true, false), offStage);
    dispatcher().addEventListenerWithSceneGraphPriority(oneByOne("on", false, false), onStage());
    tapAt(Vec2(1, 1));
    // "paused" and "off" would claim the tap and log an end as well, so a single entry shows that
    // neither was asked.
    EXPECT_EQ(calls, std::vector<std::string>{"on:began"});
    paused->resume();
    calls.clear();
    tapAt(Vec2(1, 1));
    // After the resume, "paused" adds its began and ended to the began of "on", which makes 3. The
    // listener whose node is off stage stays silent.
    EXPECT_EQ(calls.size(), 3u) << "on:began, paused:began, paused:ended in some order";
}

TEST_F(EventDispatcherTest, TouchesCarryLocationsInGLPointsAndInTheView)
{
    std::vector<Touch*> seen;
    auto* listener = EventListenerTouchOneByOne::create();
    Vec2 previous, start, delta, view;
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchMoved = [&](Touch* touch, Event*) {
        previous = touch->getPreviousLocation();
        start = touch->getStartLocation();
        delta = touch->getDelta();
        view = touch->getLocationInView();
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, onStage());
    // The default view: 768 x 1024 pixels, no design resolution, y down in the view.
    director.injectTouch(TouchPhase::Began, 7, Vec2(100, 24));
    director.injectTouch(TouchPhase::Moved, 7, Vec2(110, 44));
    // y is measured from the other edge of the 1024 high view: 24 becomes 1000 and 44 becomes 980,
    // so the delta is (10, 980 - 1000). Start and previous location agree because this is the
    // first move, and the location in the view stays unconverted.
    EXPECT_EQ(start, Vec2(100, 1000));
    EXPECT_EQ(previous, Vec2(100, 1000));
    EXPECT_EQ(delta, Vec2(10, -20));
    EXPECT_EQ(view, Vec2(110, 44));
}

TEST_F(EventDispatcherTest, InconsistentTouchReportsAreIgnored)
{
    dispatcher().addEventListenerWithSceneGraphPriority(allAtOnce("scene"), scene);
    director.injectTouch(TouchPhase::Moved, 3, Vec2(1, 1)); // never began
    director.injectTouch(TouchPhase::Began, 3, Vec2(1, 1));
    director.injectTouch(TouchPhase::Began, 3, Vec2(1, 1)); // already down
    director.injectTouch(TouchPhase::Ended, 3, Vec2(1, 1));
    director.injectTouch(TouchPhase::Ended, 3, Vec2(1, 1)); // already up
    // Of five reports, only the first began and the first ended count. A repeated began neither
    // restarts the touch nor adds a second one.
    EXPECT_EQ(calls, (std::vector<std::string>{"scene:began:1", "scene:ended:1"}));
}

// As a touch screen, ten fingers at most: a touch beyond them never arrives, nor do its moves
// and end, and the first one refused says so once.
TEST_F(EventDispatcherTest, AtMostTenTouchesAreDownAtOnce)
{
    int began = 0, moved = 0, ended = 0;
    auto* listener = EventListenerTouchAllAtOnce::create();
    // The counters add up touches and not calls, so the totals do not depend on how touches are
    // grouped into sets.
    listener->onTouchesBegan = [&began](const std::vector<Touch*>& t, Event*) {
        began += static_cast<int>(t.size());
    };
    listener->onTouchesMoved = [&moved](const std::vector<Touch*>& t, Event*) {
        moved += static_cast<int>(t.size());
    };
    listener->onTouchesEnded = [&ended](const std::vector<Touch*>& t, Event*) {
        ended += static_cast<int>(t.size());
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
    eng::LogCapture capture;
    for (int id = 0; id < 12; ++id)
        director.injectTouch(TouchPhase::Began, id, Vec2(1, 1));
    for (int id = 0; id < 12; ++id)
        director.injectTouch(TouchPhase::Moved, id, Vec2(2, 2));
    // Ids 0 to 9 are accepted, 10 and 11 are refused, and their moves are dropped as well. The two
    // refusals in a row give one message.
    EXPECT_EQ(began, 10);
    EXPECT_EQ(moved, 10);
    EXPECT_EQ(dispatcher().activeTouchCount(), 10u);
    EXPECT_EQ(capture.count("10 touches down at once"), 1);

    // One finger lifted: one more may come down, and the next beyond says so again.
    director.injectTouch(TouchPhase::Ended, 0, Vec2(2, 2));
    director.injectTouch(TouchPhase::Ended, 11, Vec2(2, 2)); // never down
    director.injectTouch(TouchPhase::Began, 20, Vec2(1, 1));
    director.injectTouch(TouchPhase::Began, 21, Vec2(1, 1));
    // Touch 20 takes the place that touch 0 left, and 21 is refused, which brings the second
    // message. The end of 11 is not delivered, so ended stays at 1.
    EXPECT_EQ(began, 11);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(capture.count("10 touches down at once"), 2);
    // Nothing else was logged, so dropped moves and ends are silent.
    EXPECT_EQ(capture.entries().size(), 2u);
}

TEST_F(EventDispatcherTest, WhileDisabledNothingIsDeliveredAndNoEndArrivesWithoutItsBegin)
{
    dispatcher().addEventListenerWithSceneGraphPriority(allAtOnce("scene"), scene);
    director.injectTouch(TouchPhase::Began, 1, Vec2(1, 1)); // down before the gate closes
    dispatcher().setEnabled(false);
    director.injectTouch(TouchPhase::Began, 2, Vec2(1, 1));
    director.injectTap(Vec2(5, 5), 3);
    dispatcher().setEnabled(true);
    director.injectTouch(TouchPhase::Ended, 1, Vec2(1, 1));
    director.injectTouch(TouchPhase::Ended, 2, Vec2(1, 1));
    director.injectTap(Vec2(5, 5), 4);
    // The first entry is touch 1 and the last two are the tap with id 4. Touch 1 does not get its
    // end after the gate reopens, because disabling dropped it. Touch 2 began while disabled, so
    // its end is unknown, and the tap with id 3 leaves no trace.
    EXPECT_EQ(calls, (std::vector<std::string>{"scene:began:1", "scene:began:1", "scene:ended:1"}));
    EXPECT_EQ(dispatcher().activeTouchCount(), 0u);
}

TEST_F(EventDispatcherTest, MouseScrollReachesMouseListeners)
{
    auto* listener = EventListenerMouse::create();
    float scrollY = 0;
    Vec2 at;
    listener->onMouseScroll = [&](EventMouse* event) {
        scrollY = event->getScrollY();
        at = event->getLocation();
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, onStage());
    dispatcher().dispatchMouseScroll(0.0f, -2.0f, Vec2(10, 24));
    EXPECT_FLOAT_EQ(scrollY, -2.0f);
    // The scroll amount arrives unchanged, but the position is converted as for touches: 1024 - 24
    // = 1000.
    EXPECT_EQ(at, Vec2(10, 1000));
}

TEST_F(EventDispatcherTest, AListenerIsRegisteredOnlyOnce)
{
    auto* listener = oneByOne("x", false, false);
    dispatcher().addEventListenerWithFixedPriority(listener, 1);
    dispatcher().addEventListenerWithSceneGraphPriority(listener, onStage());
    dispatcher().addEventListenerWithSceneGraphPriority(oneByOne("y", false, false), nullptr);
    // Two of the three calls are refused, each with a message: the same listener a second time,
    // even with another kind of priority, and a scene graph listener without a node.
    EXPECT_EQ(dispatcher().listenerCount(), 1u);
    EXPECT_EQ(logs.count("listener refused"), 2);
}

} // namespace
