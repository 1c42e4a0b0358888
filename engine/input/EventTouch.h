#pragma once

#include "engine/input/Event.h"

#include <vector>

namespace eng {

class Touch;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// The touches of one phase, as they reach the listeners.
class EventTouch : public Event {
public:
    using EventCode = TouchPhase;

    EventTouch(TouchPhase phase, std::vector<Touch*> touches)
        : Event(Type::Touch), phase_(phase), touches_(std::move(touches))
    {
    }

    TouchPhase getEventCode() const { return phase_; }
    const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    TouchPhase phase_;
    std::vector<Touch*> touches_;
};

} // namespace eng
