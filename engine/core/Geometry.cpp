#include "engine/core/Geometry.h"

#include <algorithm>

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
    return {x * c - y * s, x * s + y * c};
}

Rect Rect::unionWithRect(const Rect& r) const
{
    const float minX = std::min(getMinX(), r.getMinX());
    const float minY = std::min(getMinY(), r.getMinY());
    const float maxX = std::max(getMaxX(), r.getMaxX());
    const float maxY = std::max(getMaxY(), r.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace eng
