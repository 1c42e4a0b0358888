/*
 * Builds the property-list record of a textured shape by chained calls, each of which stores one
 * part in the wrapped node record and returns the same object. Positions come in y up and pass
 * through one helper that negates y as it formats them, so triangles and outline agree.
 */
#include "tools/scenewriter/ShapeRecord.h"

#include "tools/scenewriter/SceneKeys.h"
#include "tools/scenewriter/ValueText.h"
#include "tools/scenewriter/VisualKeys.h"

namespace sw {

namespace {

// The point {3,5} becomes "{3,-5}". A y of 0 negates to -0, which numberText turns back into "0".
PlistValue yDown(Point p)
{
    return PlistValue::string(pointText({p.x, -p.y}));
}

} // namespace

ShapeRecord::ShapeRecord(const std::string& name)
    : record_(NodeRecord::ofType(nodetype::kTexturedShape).name(name))
{
}

ShapeRecord& ShapeRecord::triangles(const std::vector<ShapeVertex>& vertices)
{
    PlistValue list = PlistValue::array();
    for (const ShapeVertex& v : vertices) {
        PlistValue entry = PlistValue::dict();
        entry.set(visualkey::kPoint, yDown(v.point));
        // Texture coordinates skip yDown: they are in the editor's own space, so flipping them
        // here would mirror the image.
        entry.set(visualkey::kUv, PlistValue::string(pointText(v.uv)));
        entry.set(visualkey::kColor, PlistValue::string(colorText(v.color)));
        entry.set(key::kAlpha, PlistValue::real(v.alpha));
        list.add(std::move(entry));
    }
    record_.set(visualkey::kTriangles, std::move(list));
    return *this;
}

ShapeRecord& ShapeRecord::outline(const Polygon& pointsYUp)
{
    PlistValue list = PlistValue::array();
    for (const Point& p : pointsYUp) {
        PlistValue entry = PlistValue::dict();
        entry.set(visualkey::kPoint, yDown(p));
        list.add(std::move(entry));
    }
    record_.set(key::kPoints, std::move(list));
    return *this;
}

ShapeRecord& ShapeRecord::texture(const std::string& relativeImagePath)
{
    record_.set(key::kRelativeImagePath, PlistValue::string(relativeImagePath));
    return *this;
}

ShapeRecord& ShapeRecord::tiled(Size tileScale)
{
    // The flag and the scale are stored together, so a scale from here never stands without its
    // flag.
    record_.set(visualkey::kTileTexture, PlistValue::boolean(true));
    record_.set(visualkey::kTileScale, PlistValue::string(sizeText(tileScale)));
    return *this;
}

} // namespace sw
