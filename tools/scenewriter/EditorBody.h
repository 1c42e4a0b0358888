#pragma once

#include "tools/scenewriter/FixtureRecord.h"
#include "tools/scenewriter/Geometry.h"
#include "tools/scenewriter/PlistValue.h"
#include "tools/scenewriter/PolygonText.h"

#include <vector>

namespace sw {

// The body traced in the level editor for one sprite-sheet frame: its "shapes", each a
// fixture with polygons or a circle. Geometry is in points from the frame's centre, y up;
// `pixelsPerPoint` turns it into the sheet image's pixels as the file stores it.
class EditorBody {
public:
    explicit EditorBody(double pixelsPerPoint = 1.0) : pixelsPerPoint_(pixelsPerPoint) {}

    EditorBody& polygons(const FixtureRecord& fixture, const std::vector<Polygon>& yUp);
    EditorBody& circle(const FixtureRecord& fixture, Point centre, double radius);

    PlistValue value() const;

private:
    double pixelsPerPoint_;
    PlistValue shapes_ = PlistValue::array();
};

} // namespace sw
