#pragma once

#include "tools/scenewriter/Geometry.h"
#include "tools/scenewriter/NodeRecord.h"

#include <optional>
#include <string>

namespace sw {

// One main point of a bezier path, with the control points of the curves arriving at it
// (`in`) and leaving it (`out`); points in the node's space, y up. An absent control point
// makes that end of the curve use the main point.
struct BezierPoint {
    Point main;
    std::optional<Point> in = std::nullopt;
    std::optional<Point> out = std::nullopt;
};

// An "LHBezier" record. Its stroke colour and "alpha" are the node record's own.
class BezierRecord {
public:
    explicit BezierRecord(const std::string& name);

    // Appends a main point; every record carries all five keys, as the editor writes them.
    BezierRecord& point(const BezierPoint& p);
    BezierRecord& closed(bool closed);

    NodeRecord& node() { return record_; }

private:
    NodeRecord record_;
};

} // namespace sw
