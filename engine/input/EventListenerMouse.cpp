/*
 * Builds wheel listeners through the shared createWith helper, without a callback.
 */
#include "engine/input/EventListenerMouse.h"

namespace eng {

EventListenerMouse* EventListenerMouse::create()
{
    return createWith<EventListenerMouse>();
}

} // namespace eng
