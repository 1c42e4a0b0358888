#pragma once

#include "tools/scenewriter/Geometry.h"
#include "tools/scenewriter/NodeRecord.h"

#include <string>

namespace sw {

// An "LHWaves" record: a flat, still water of `size` points cut into `lines` surface segments.
// Place it with node().at(...); colour and opacity with node().color(...).alpha(...).
class WaterRecord {
public:
    WaterRecord(const std::string& name, Size size, double lines);

    WaterRecord& density(double waterDensity);
    // A sine wave of `length`, `height` points high, moving its phase by `velocity` per frame,
    // and a current of `current` m/s.
    WaterRecord& turbulence(double length, double height, double velocity, double current);
    // Splashes `height` x `width` points that last `frames`.
    WaterRecord& splash(double height, double width, double frames);

    NodeRecord& node() { return record_; }

private:
    NodeRecord record_;
};

} // namespace sw
