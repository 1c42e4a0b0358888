/*
 * Gathers shapes for one frame, each a copy of the fixture's settings with geometry added in
 * pixels, and wraps them in a dict on request.
 */
#include "tools/scenewriter/EditorBody.h"

#include "tools/scenewriter/SceneKeys.h"
#include "tools/scenewriter/ValueText.h"

namespace sw {

EditorBody& EditorBody::polygons(const FixtureRecord& fixture, const std::vector<Polygon>& yUp)
{
    PlistValue shape = fixture.value();
    shape.set(key::kPoints, polygonList(yUp, pixelsPerPoint_));
    shapes_.add(std::move(shape));
    return *this;
}

EditorBody& EditorBody::circle(const FixtureRecord& fixture, Point centre, double radius)
{
    PlistValue shape = fixture.value();
    shape.set(key::kRadius, PlistValue::real(radius * pixelsPerPoint_));
    // At 2 pixels per point, centre (3, 4) becomes (6, -8) and a radius of 5 becomes 10.
    shape.set(key::kCenter,
              PlistValue::string(pointText({centre.x * pixelsPerPoint_, -centre.y * pixelsPerPoint_})));
    shapes_.add(std::move(shape));
    return *this;
}

PlistValue EditorBody::value() const
{
    PlistValue body = PlistValue::dict();
    // Stores the list even when no shape was added.
    body.set(key::kShapes, shapes_);
    return body;
}

} // namespace sw
