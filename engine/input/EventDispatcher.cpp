/*
 * Keeps the registered listeners and the touches now down, and carries touch and scroll input to
 * the listeners. A batch of touch points is first matched to tracked touches, then offered to
 * one-by-one listeners, and what they do not swallow goes to the all-at-once listeners. Each
 * dispatch works on a retained, ordered snapshot, so callbacks may add or remove listeners. The
 * dispatcher holds a reference to every registered listener and tracked touch, and gives it back
 * on removal.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/core/Log.h"
#include "engine/core/RetainedSnapshot.h"
#include "engine/director/Director.h"
#include "engine/input/EventListenerMouse.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/EventMouse.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace eng {

namespace {

constexpr const char* kTooManyTouches =
    "EventDispatcher: %zu touches down at once; ignoring more until one ends";

using DrawOrder = std::unordered_map<const Node*, std::size_t>;

// The order in which a visit draws the tree: children below z 0, the node, the rest;
// siblings by (local z, arrival).
void numberInDrawOrder(const Node* node, DrawOrder& order, std::size_t& next)
{
    // A copy, so sorting leaves the node's own list as it was; the stable sort keeps siblings of
    // equal z in arrival order.
    std::vector<Node*> children = node->getChildren();
    std::stable_sort(children.begin(), children.end(),
                     [](const Node* a, const Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        numberInDrawOrder(*child, order, next);
    // The node takes its number between its two groups of children. With leaf children at z -1 and
    // z 0, numbering from 0 gives the first child 0, the node 1 and the second child 2.
    order[node] = next++;
    for (; child != children.end(); ++child)
        numberInDrawOrder(*child, order, next);
}

void callOneByOne(EventListenerTouchOneByOne* listener, TouchPhase phase, Touch* touch, Event* event)
{
    switch (phase) {
    case TouchPhase::Moved:
        if (listener->onTouchMoved) listener->onTouchMoved(touch, event);
        break;
    case TouchPhase::Ended:
        if (listener->onTouchEnded) listener->onTouchEnded(touch, event);
        break;
    case TouchPhase::Cancelled:
        if (listener->onTouchCancelled) listener->onTouchCancelled(touch, event);
        break;
    // deliverOneByOne() calls onTouchBegan itself, because it needs the returned claim.
    case TouchPhase::Began:
        break;
    }
}

void callAllAtOnce(EventListenerTouchAllAtOnce* listener, TouchPhase phase,
                   const std::vector<Touch*>& touches, Event* event)
{
    const std::function<void(const std::vector<Touch*>&, Event*)>* handler = nullptr;
    switch (phase) {
    case TouchPhase::Began:
        handler = &listener->onTouchesBegan;
        break;
    case TouchPhase::Moved:
        handler = &listener->onTouchesMoved;
        break;
    case TouchPhase::Ended:
        handler = &listener->onTouchesEnded;
        break;
    case TouchPhase::Cancelled:
        handler = &listener->onTouchesCancelled;
        break;
    }
    // Each phase above sets the pointer; the test here is for a listener that left that handler
    // empty.
    if (*handler) (*handler)(touches, event);
}

} // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher()
{
    removeAllEventListeners();
    // Gives back the references that track() took for touches still down.
    for (auto& [id, active] : touches_)
        active.touch->release();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    // A registered listener is refused so that it stands in the list once, with one reference and
    // one place in the order. To move it to another node or priority, remove it first.
    if (!listener || !node || listener->registered_) {
        log("EventDispatcher: listener refused (null, without a node, or registered already)");
        return;
    }
    listener->retain();
    listener->registered_ = true;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->order_ = nextOrder_++;
    listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority)
{
    if (!listener || listener->registered_) {
        log("EventDispatcher: listener refused (null or registered already)");
        return;
    }
    listener->retain();
    listener->registered_ = true;
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->order_ = nextOrder_++;
    listeners_.push_back(listener);
}

// Expects the listener to be out of listeners_ already. Claims are cleared so that a listener
// registered again later does not hold on to old touches. The release comes last because it may
// destroy the listener.
void EventDispatcher::forget(EventListener* listener)
{
    listener->registered_ = false;
    listener->node_ = nullptr;
    if (listener->kind_ == EventListener::Kind::TouchOneByOne) {
        static_cast<EventListenerTouchOneByOne*>(listener)->claimed_.clear();
    }
    listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    forget(listener);
}

void EventDispatcher::forEachInTree(const Node* node, bool recursive,
                                    const std::function<void(const Node*)>& fn) const
{
    fn(node);
    if (!recursive) return;
    for (const Node* child : node->getChildren())
        forEachInTree(child, true, fn);
}

void EventDispatcher::removeEventListenersForTarget(const Node* node, bool recursive)
{
    if (!node) return;
    forEachInTree(node, recursive, [this](const Node* target) {
        // Gathered first, since removeEventListener() erases from the list being walked.
        std::vector<EventListener*> gone;
        for (EventListener* listener : listeners_) {
            if (listener->node_ == target) gone.push_back(listener);
        }
        for (EventListener* listener : gone)
            removeEventListener(listener);
    });
}

void EventDispatcher::removeAllEventListeners()
{
    std::vector<EventListener*> gone;
    // The member list is empty before any listener is released, so nothing reached from a release
    // finds a half-removed entry.
    gone.swap(listeners_);
    for (EventListener* listener : gone)
        forget(listener);
}

void EventDispatcher::setPausedForTarget(const Node* node, bool recursive, bool paused)
{
    if (!node) return;
    forEachInTree(node, recursive, [this, paused](const Node* target) {
        // Sets a flag on listeners registered at this moment; one added to the node afterwards is
        // not touched by an earlier call.
        for (EventListener* listener : listeners_) {
            if (listener->node_ == target) listener->paused_ = paused;
        }
    });
}

void EventDispatcher::pauseEventListenersForTarget(const Node* node, bool recursive)
{
    setPausedForTarget(node, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(const Node* node, bool recursive)
{
    setPausedForTarget(node, recursive, false);
}

void EventDispatcher::setEnabled(bool enabled)
{
    if (!enabled) {
        // Touches down at this point stay dropped even when dispatching is enabled again, so
        // listeners get no further events for them. They remain tracked until they end.
        for (auto& [id, active] : touches_)
            active.dropped = true;
    }
    enabled_ = enabled;
}

// Asked again right before each delivery, because an earlier callback in the same dispatch may
// have removed, disabled or paused the listener, or taken its node off the stage.
bool EventDispatcher::canReceive(const EventListener* listener) const
{
    if (!listener->registered_ || !listener->enabled_) return false;
    if (!listener->node_) return true;
    return !listener->paused_ && listener->node_->isRunning();
}

std::vector<EventListener*> EventDispatcher::orderedListeners() const
{
    DrawOrder drawOrder;
    const bool anySceneGraph = std::any_of(listeners_.begin(), listeners_.end(),
                                           [](const EventListener* l) { return l->node_ != nullptr; });
    // Numbering walks the whole running scene, so it is skipped when only fixed-priority listeners
    // exist.
    if (anySceneGraph) {
        if (const Scene* scene = Director::instance().getRunningScene()) {
            std::size_t next = 0;
            numberInDrawOrder(scene, drawOrder, next);
        }
    }

    struct Ranked {
        EventListener* listener;
        int band; // 0: fixed below 0, 1: scene graph, 2: fixed from 0
        long long key;
    };
    std::vector<Ranked> ranked;
    for (EventListener* listener : listeners_) {
        if (listener->node_) {
            auto found = drawOrder.find(listener->node_);
            if (found == drawOrder.end()) continue; // not in the running scene
            // Negated so that what is drawn last, and so lies on top, is asked first: numbers 2
            // and 7 become -2 and -7, and -7 sorts ahead.
            ranked.push_back({listener, 1, -static_cast<long long>(found->second)});
        } else {
            ranked.push_back({listener, listener->fixedPriority_ < 0 ? 0 : 2, listener->fixedPriority_});
        }
    }
    // Bands come first, then the key within a band. Listeners on the same node or with the same
    // fixed priority fall back to the order in which they were registered.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.band != b.band) return a.band < b.band;
        if (a.key != b.key) return a.key < b.key;
        return a.listener->order_ < b.listener->order_;
    });
    std::vector<EventListener*> ordered;
    ordered.reserve(ranked.size());
    for (const Ranked& r : ranked)
        ordered.push_back(r.listener);
    return ordered;
}

void EventDispatcher::dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points)
{
    const std::vector<Touch*> touches = track(phase, points);
    if (!touches.empty()) {
        // Kept alive through the callbacks even if an ended touch is forgotten below.
        const RetainedSnapshot<Touch> keptTouches(touches);
        // Retains the listeners, so one removed by a callback can still be read by canReceive(),
        // which then skips it.
        const RetainedSnapshot<EventListener> snapshot(orderedListeners());
        const std::vector<Touch*> unswallowed = deliverOneByOne(phase, touches, snapshot.objects());
        if (!unswallowed.empty()) deliverAllAtOnce(phase, unswallowed, snapshot.objects());
    }
    // Runs even when no touch was delivered, so that dropped touches leave the table too and free
    // their place.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) forgetTouches(points);
}

std::vector<Touch*> EventDispatcher::track(TouchPhase phase, const std::vector<TouchPoint>& points)
{
    const Director& director = Director::instance();
    std::vector<Touch*> touches;
    for (const TouchPoint& point : points) {
        const Vec2 glPoint = director.convertToGL(point.viewPoint);
        auto found = touches_.find(point.id);
        if (phase == TouchPhase::Began) {
            // A second Began for an id that is still down is ignored, and the first touch goes on.
            if (found != touches_.end()) continue;
            if (touches_.size() >= kMostTouchesDown) {
                // Logs once per overflow; forgetTouches() clears the flag when a tracked touch
                // ends.
                if (!full_) log(kTooManyTouches, kMostTouchesDown);
                full_ = true;
                continue;
            }
            Touch* touch = Touch::create(point.id, point.viewPoint, glPoint);
            // The table's own reference, released in forgetTouches() or in the destructor.
            touch->retain();
            // A touch that begins while dispatching is disabled is tracked as dropped, so enabling
            // it midway does not deliver a move without a beginning.
            touches_[point.id] = {touch, !enabled_};
            if (enabled_) touches.push_back(touch);
        } else {
            // Covers ids whose Began was refused because the table was full.
            if (found == touches_.end()) continue;
            // The position is kept up to date for dropped touches as well, though they are not
            // passed on.
            found->second.touch->moveTo(point.viewPoint, glPoint);
            if (enabled_ && !found->second.dropped) touches.push_back(found->second.touch);
        }
    }
    return touches;
}

std::vector<Touch*> EventDispatcher::deliverOneByOne(TouchPhase phase, const std::vector<Touch*>& touches,
                                                     const std::vector<EventListener*>& listeners)
{
    // A separate copy, because the loop below walks the original while swallowed touches are taken
    // out of this one.
    std::vector<Touch*> unswallowed = touches;
    for (Touch* touch : touches) {
        for (EventListener* listener : listeners) {
            if (listener->kind_ != EventListener::Kind::TouchOneByOne || !canReceive(listener)) continue;
            auto* oneByOne = static_cast<EventListenerTouchOneByOne*>(listener);
            EventTouch event(phase, {touch});
            event.setCurrentTarget(listener->node_);
            bool claimed = false;
            if (phase == TouchPhase::Began) {
                // Without an onTouchBegan handler the listener claims nothing, and so gets no
                // later phase of this touch.
                claimed = oneByOne->onTouchBegan && oneByOne->onTouchBegan(touch, &event);
                // The callback may have removed its own listener, and forget() has then cleared
                // the claims; adding one now would leave a touch pointer that forgetTouches() no
                // longer reaches. The local flag stays true, so such a listener can still swallow
                // the touch.
                if (claimed && oneByOne->isRegistered()) oneByOne->claimed_.push_back(touch);
            } else if (oneByOne->hasClaimed(touch)) {
                claimed = true;
                // The claim goes before the callback runs, so hasClaimed() is already false inside
                // the ended and cancelled handlers.
                if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
                    auto& list = oneByOne->claimed_;
                    list.erase(std::remove(list.begin(), list.end(), touch), list.end());
                }
                callOneByOne(oneByOne, phase, touch, &event);
            }
            // Swallowing hides the touch from the listeners after this one and from all-at-once
            // delivery. It applies in every phase of a claimed touch, while a listener that claims
            // without swallowing lets the touch travel on.
            if (claimed && oneByOne->isSwallowTouches()) {
                unswallowed.erase(std::remove(unswallowed.begin(), unswallowed.end(), touch),
                                  unswallowed.end());
                break;
            }
        }
    }
    return unswallowed;
}

void EventDispatcher::deliverAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches,
                                       const std::vector<EventListener*>& listeners)
{
    for (EventListener* listener : listeners) {
        if (listener->kind_ != EventListener::Kind::TouchAllAtOnce || !canReceive(listener)) continue;
        // Each listener gets the whole batch in one call, with an event of its own, and no
        // listener here can keep it from the next.
        EventTouch event(phase, touches);
        event.setCurrentTarget(listener->node_);
        callAllAtOnce(static_cast<EventListenerTouchAllAtOnce*>(listener), phase, touches, &event);
    }
}

void EventDispatcher::forgetTouches(const std::vector<TouchPoint>& points)
{
    for (const TouchPoint& point : points) {
        auto found = touches_.find(point.id);
        if (found == touches_.end()) continue;
        Touch* touch = found->second.touch;
        // A listener that was paused or disabled when the touch ended did not drop its claim
        // during delivery. It is dropped here, before the release below may destroy the touch and
        // leave the claim dangling.
        for (EventListener* listener : listeners_) {
            if (listener->kind_ != EventListener::Kind::TouchOneByOne) continue;
            auto& list = static_cast<EventListenerTouchOneByOne*>(listener)->claimed_;
            list.erase(std::remove(list.begin(), list.end(), touch), list.end());
        }
        touches_.erase(found);
        touch->release();
        full_ = false;
    }
}

void EventDispatcher::dispatchMouseScroll(float scrollX, float scrollY, const Vec2& viewPoint)
{
    if (!enabled_) return;
    EventMouse event(scrollX, scrollY, Director::instance().convertToGL(viewPoint));
    const RetainedSnapshot<EventListener> snapshot(orderedListeners());
    // Scrolls have no claim or swallowing: every mouse listener that can receive gets the same
    // event object, with the current target changed for each.
    for (EventListener* listener : snapshot) {
        if (listener->kind_ != EventListener::Kind::Mouse || !canReceive(listener)) continue;
        auto* mouse = static_cast<EventListenerMouse*>(listener);
        event.setCurrentTarget(listener->node_);
        if (mouse->onMouseScroll) mouse->onMouseScroll(&event);
    }
}

} // namespace eng
