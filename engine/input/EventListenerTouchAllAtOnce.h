#pragma once

#include "engine/input/EventListener.h"

#include <functional>
#include <vector>

namespace eng {

class Event;
class Touch;

// Receives every touch of a phase at once, except those that a one-by-one listener swallowed.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();
    EventListenerTouchAllAtOnce() : EventListener(Kind::TouchAllAtOnce) {}
    bool init() { return true; }

    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;
};

} // namespace eng
