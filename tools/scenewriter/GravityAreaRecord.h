#pragma once

#include "tools/scenewriter/Geometry.h"
#include "tools/scenewriter/NodeRecord.h"

#include <string>

namespace sw {

// An "LHAreaGravity" record. Place it with node().at(...); its extent is "size" times "scale".
class GravityAreaRecord {
public:
    // "type" 1: pulls towards the centre of a circle as wide as the area (pushes away with a
    // negative force).
    static GravityAreaRecord radial(const std::string& name, double diameter, double force);
    // "type" 0: pushes along `direction` (not normalised) inside the rectangle.
    static GravityAreaRecord directional(const std::string& name, Size size, Point direction, double force);

    NodeRecord& node() { return record_; }

private:
    explicit GravityAreaRecord(const std::string& name);
    NodeRecord record_;
};

} // namespace sw
