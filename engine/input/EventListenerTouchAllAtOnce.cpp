/*
 * Builds all-at-once touch listeners through createWith, with their callbacks still empty.
 */
#include "engine/input/EventListenerTouchAllAtOnce.h"

namespace eng {

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create()
{
    return createWith<EventListenerTouchAllAtOnce>();
}

} // namespace eng
