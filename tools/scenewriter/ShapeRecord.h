#pragma once

#include "tools/scenewriter/Geometry.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/PolygonText.h"

#include <string>
#include <vector>

namespace sw {

// One vertex of a textured shape's triangle list: position in points from the shape's centre
// (y up), the editor's texture coordinate, and the vertex colour a textured shape uses.
struct ShapeVertex {
    Point point;
    Point uv;
    Color color{1.0, 1.0, 1.0, 1.0};
    double alpha = 255.0; // 0 to 255
};

// An "LHTexturedShape" record. The fill colour and "alpha" of an untextured shape are the
// node record's own color() and alpha().
class ShapeRecord {
public:
    explicit ShapeRecord(const std::string& name);

    // Three vertices per triangle, written y down; any count is written as given.
    ShapeRecord& triangles(const std::vector<ShapeVertex>& vertices);
    // The outline, y up, written y down as "points" records.
    ShapeRecord& outline(const Polygon& pointsYUp);
    // "relativeImagePath": ".../<folder>/<file>".
    ShapeRecord& texture(const std::string& relativeImagePath);
    // Texture coordinates from the positions, times `tileScale`.
    ShapeRecord& tiled(Size tileScale);

    NodeRecord& node() { return record_; }

private:
    NodeRecord record_;
};

} // namespace sw
