/*
 * Defines a wheel listener as an EventListener of the mouse kind whose whole behaviour is one
 * callback, empty until assigned.
 */
#pragma once

#include "engine/input/EventListener.h"

#include <functional>

namespace eng {

class EventMouse;

// Receives the mouse wheel.
class EventListenerMouse : public EventListener {
public:
    static EventListenerMouse* create();
    EventListenerMouse() : EventListener(Kind::Mouse) {}
    bool init() { return true; }

    std::function<void(EventMouse*)> onMouseScroll;
};

} // namespace eng
