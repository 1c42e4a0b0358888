/*
 * Creates one-by-one touch listeners and answers whether one holds a given touch.
 */
#include "engine/input/EventListenerTouchOneByOne.h"

#include <algorithm>

namespace eng {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    return createWith<EventListenerTouchOneByOne>();
}

// Compares addresses, not touch ids, and never dereferences the pointer.
bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const
{
    return std::find(claimed_.begin(), claimed_.end(), touch) != claimed_.end();
}

} // namespace eng
