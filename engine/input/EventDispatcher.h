#pragma once

#include "engine/core/Geometry.h"
#include "engine/input/EventTouch.h"

#include <functional>
#include <map>
#include <vector>

namespace eng {

class EventListener;
class Node;
class Touch;

// One point of a touch report from the platform or a test: finger id and window position.
struct TouchPoint {
    int id = 0;
    Vec2 viewPoint;
};

// Hands touches and wheel events to listeners.
// Order: fixed priorities below 0 (lowest first), then scene-graph listeners front-most node
// first (reverse drawing order of the running scene), then fixed priorities from 0 up.
// One-by-one listeners are all served before any all-at-once listener; touches they claim
// and swallow are taken out of the set the all-at-once listeners get.
// A scene-graph listener is skipped while its node is off the stage or paused, or not in the
// running scene. Listeners added or removed during a dispatch take effect for the next one.
class EventDispatcher {
public:
    // Touches held down at once, as a touch screen reports them; a touch that begins while
    // this many are down is ignored (its moves and end too), with one log line each time the
    // limit is reached.
    static constexpr std::size_t kMostTouchesDown = 10;

    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The dispatcher retains the listener. A listener that is registered already, or a null
    // node, is refused with a log line.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    // With `recursive` the listeners of the node's descendants go too.
    void removeEventListenersForTarget(const Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(const Node* node, bool recursive = false);
    void resumeEventListenersForTarget(const Node* node, bool recursive = false);
    std::size_t listenerCount() const { return listeners_.size(); }

    // While disabled (the director during a scene change) events reach no listener. Touches
    // are still tracked so that ids stay consistent, and a touch that was down or began while
    // disabled is never delivered later (no listener gets an ended without its began).
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // The entry for the platform and for tests: window positions are converted to GL points by
    // the director's view. A began of an id that is down already or beyond kMostTouchesDown,
    // or a moved/ended of an id that is not down, is ignored.
    void dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points);
    void dispatchMouseScroll(float scrollX, float scrollY, const Vec2& viewPoint);
    std::size_t activeTouchCount() const { return touches_.size(); }

private:
    // The touches of a report to deliver: new ones for a began, known ones moved otherwise.
    std::vector<Touch*> track(TouchPhase phase, const std::vector<TouchPoint>& points);
    // Serves the one-by-one listeners; answers the touches none of them swallowed.
    std::vector<Touch*> deliverOneByOne(TouchPhase phase, const std::vector<Touch*>& touches,
                                        const std::vector<EventListener*>& listeners);
    void deliverAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches,
                          const std::vector<EventListener*>& listeners);
    // Ended or cancelled: the touches of the report are no longer down or claimed.
    void forgetTouches(const std::vector<TouchPoint>& points);
    std::vector<EventListener*> orderedListeners() const;
    bool canReceive(const EventListener* listener) const;
    void forget(EventListener* listener);
    void setPausedForTarget(const Node* node, bool recursive, bool paused);
    void forEachInTree(const Node* node, bool recursive, const std::function<void(const Node*)>& fn) const;

    std::vector<EventListener*> listeners_;
    struct ActiveTouch {
        Touch* touch;
        bool dropped;
    };
    std::map<int, ActiveTouch> touches_;
    unsigned long long nextOrder_ = 0;
    bool enabled_ = true;
    bool full_ = false; // said so since the limit was last reached
};

} // namespace eng
