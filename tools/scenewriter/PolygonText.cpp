/*
 * Converts y-up polygons to lists of y-down point texts, using the shoelace sum to bring them to
 * one winding.
 */
#include "tools/scenewriter/PolygonText.h"

#include "tools/scenewriter/ValueText.h"

#include <algorithm>

namespace sw {

// Shoelace sum: the square (0,0), (1,0), (1,1), (0,1) gives 2. Fewer than three points give 0.
double doubleSignedArea(const Polygon& polygon)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        sum += a.x * b.y - a.y * b.x;
    }
    return sum;
}

PlistValue polygonList(const std::vector<Polygon>& polygonsYUp, double unit)
{
    PlistValue list = PlistValue::array();
    for (const Polygon& yUp : polygonsYUp) {
        // Negating y flips the winding: with unit 1, (0,0), (1,0), (0,1) turns into (0,0), (1,0),
        // (0,-1), whose doubled area is -1, so it gets reversed. A polygon of area 0 keeps its
        // order.
        Polygon yDown;
        yDown.reserve(yUp.size());
        for (const Point& p : yUp)
            yDown.push_back({p.x * unit, -p.y * unit});
        // The loader negates y and reverses the list, so the y-down numbers must wind positively.
        if (doubleSignedArea(yDown) < 0.0) std::reverse(yDown.begin(), yDown.end());
        PlistValue polygon = PlistValue::array();
        for (const Point& p : yDown)
            polygon.add(PlistValue::string(pointText(p)));
        list.add(std::move(polygon));
    }
    return list;
}

} // namespace sw
