#pragma once

#include "engine/input/EventListener.h"

#include <functional>
#include <vector>

namespace eng {

class Event;
class Touch;

// Receives touches one at a time. A touch is claimed when onTouchBegan answers true; only
// claimed touches reach onTouchMoved, onTouchEnded and onTouchCancelled. With swallowing on,
// a claimed touch reaches no later listener.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne() : EventListener(Kind::TouchOneByOne) {}
    bool init() { return true; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    bool hasClaimed(const Touch* touch) const;

private:
    friend class EventDispatcher;

    bool swallow_ = false;
    std::vector<const Touch*> claimed_;
};

} // namespace eng
