#pragma once

#include "tools/scenewriter/Geometry.h"
#include "tools/scenewriter/PlistValue.h"

#include <vector>

namespace sw {

using Polygon = std::vector<Point>;

// Polygons for a scene file or an editor body: the points are given y up (in any winding),
// multiplied by `unit` (1 for points, the content scale for sheet pixels), written y down and
// in the winding that the body loader accepts. An array of arrays of point texts.
PlistValue polygonList(const std::vector<Polygon>& polygonsYUp, double unit = 1.0);

// Twice the signed area of a polygon (positive when counter-clockwise in a y-up frame).
double doubleSignedArea(const Polygon& polygon);

} // namespace sw
