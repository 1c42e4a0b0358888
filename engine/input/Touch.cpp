/*
 * Sets up a touch and steps its positions forward, in GL points and window pixels side by side.
 */
#include "engine/input/Touch.h"

namespace eng {

Touch* Touch::create(int id, const Vec2& viewPoint, const Vec2& glPoint)
{
    return createWith<Touch>(id, viewPoint, glPoint);
}

bool Touch::init(int id, const Vec2& viewPoint, const Vec2& glPoint)
{
    id_ = id;
    // All three start equal, so getDelta() is zero until the first moveTo().
    location_ = previous_ = start_ = glPoint;
    viewLocation_ = previousView_ = viewPoint;
    return true;
}

void Touch::moveTo(const Vec2& viewPoint, const Vec2& glPoint)
{
    // Saved before the overwrite below: after x goes 10, 14, 15 the delta is 1, not 5.
    previous_ = location_;
    previousView_ = viewLocation_;
    location_ = glPoint;
    viewLocation_ = viewPoint;
}

} // namespace eng
