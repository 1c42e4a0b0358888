/*
 * Divides design points by the resolution and turns y around, for positions, offsets and
 * rectangles.
 */
#include "tools/scenewriter/DesignSpace.h"

namespace sw {

Point DesignSpace::unitPosition(Point p) const
{
    return {p.x / resolution_.width, 1.0 - p.y / resolution_.height};
}

Point DesignSpace::unitOffset(Point offset) const
{
    return {offset.x / resolution_.width, -offset.y / resolution_.height};
}

Rect DesignSpace::unitRect(Rect r) const
{
    // The stored origin is the upper-left corner: at 768 x 1024, y 768 with height 256 gives top
    // 1024, so y 0 and height 0.25.
    const double top = r.origin.y + r.size.height;
    return {{r.origin.x / resolution_.width, 1.0 - top / resolution_.height},
            {r.size.width / resolution_.width, r.size.height / resolution_.height}};
}

} // namespace sw
