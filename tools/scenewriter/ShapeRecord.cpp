#include "tools/scenewriter/ShapeRecord.h"

#include "tools/scenewriter/SceneKeys.h"
#include "tools/scenewriter/ValueText.h"
#include "tools/scenewriter/VisualKeys.h"

namespace sw {

namespace {

PlistValue yDown(Point p)
{
    return PlistValue::string(pointText({p.x, -p.y}));
}

} // namespace

ShapeRecord::ShapeRecord(const std::string& name)
    : record_(NodeRecord::ofType(nodetype::texturedShape).name(name))
{
}

ShapeRecord& ShapeRecord::triangles(const std::vector<ShapeVertex>& vertices)
{
    PlistValue list = PlistValue::array();
    for (const ShapeVertex& v : vertices) {
        PlistValue entry = PlistValue::dict();
        entry.set(visualkey::point, yDown(v.point));
        entry.set(visualkey::uv, PlistValue::string(pointText(v.uv)));
        entry.set(visualkey::color, PlistValue::string(colorText(v.color)));
        entry.set(key::alpha, PlistValue::real(v.alpha));
        list.add(std::move(entry));
    }
    record_.set(visualkey::triangles, std::move(list));
    return *this;
}

ShapeRecord& ShapeRecord::outline(const Polygon& pointsYUp)
{
    PlistValue list = PlistValue::array();
    for (const Point& p : pointsYUp) {
        PlistValue entry = PlistValue::dict();
        entry.set(visualkey::point, yDown(p));
        list.add(std::move(entry));
    }
    record_.set(key::points, std::move(list));
    return *this;
}

ShapeRecord& ShapeRecord::texture(const std::string& relativeImagePath)
{
    record_.set(key::relativeImagePath, PlistValue::string(relativeImagePath));
    return *this;
}

ShapeRecord& ShapeRecord::tiled(Size tileScale)
{
    record_.set(visualkey::tileTexture, PlistValue::boolean(true));
    record_.set(visualkey::tileScale, PlistValue::string(sizeText(tileScale)));
    return *this;
}

} // namespace sw
