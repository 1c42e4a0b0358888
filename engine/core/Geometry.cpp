/*
 * The vector operations that divide by a length or use trigonometry.
 */
#include "engine/core/Geometry.h"

namespace eng {

Vec2 Vec2::normalized() const
{
    const float len = length();
    return len > 0.0f ? Vec2(x / len, y / len) : Vec2();
}

Vec2 Vec2::rotated(float radians) const
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // (1, 0) turned by pi/2 gives about (0, 1).
    return {x * c - y * s, x * s + y * c};
}

} // namespace eng
