/*
 * Waits by letting its duration run out; it does not override update, so the target stays
 * unchanged.
 */
#include "engine/action/DelayTime.h"

namespace eng {

DelayTime* DelayTime::create(float duration)
{
    return createWith<DelayTime>(duration);
}

} // namespace eng
