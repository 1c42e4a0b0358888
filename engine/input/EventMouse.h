#pragma once

#include "engine/core/Geometry.h"
#include "engine/input/Event.h"

namespace eng {

// The mouse wheel (mouse buttons arrive as touches).
class EventMouse : public Event {
public:
    EventMouse(float scrollX, float scrollY, const Vec2& location)
        : Event(Type::Mouse), scrollX_(scrollX), scrollY_(scrollY), location_(location)
    {
    }

    float getScrollX() const { return scrollX_; }
    float getScrollY() const { return scrollY_; }
    // Pointer position in GL points.
    const Vec2& getLocation() const { return location_; }

private:
    float scrollX_;
    float scrollY_;
    Vec2 location_;
};

} // namespace eng
