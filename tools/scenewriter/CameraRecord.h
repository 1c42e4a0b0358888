#pragma once

#include "tools/scenewriter/Geometry.h"
#include "tools/scenewriter/NodeRecord.h"

#include <string>

namespace sw {

// An "LHCamera" record. Place it with node().at(...): the camera looks at that design point.
class CameraRecord {
public:
    explicit CameraRecord(const std::string& name);

    CameraRecord& active(bool on);
    CameraRecord& restrictToGameWorld(bool on);
    CameraRecord& follow(const std::string& uuid);
    // Writes "offset" (fractions of the screen), which the rest of the settings below need to be read.
    CameraRecord& offset(Point unit);
    CameraRecord& zoomOnPinchOrScroll(bool on);
    CameraRecord& lock(bool x, bool y);
    // Fractions of the screen size.
    CameraRecord& importantArea(Size unit);
    CameraRecord& smoothMovement(bool on);
    CameraRecord& zoomValue(double zoom);

    NodeRecord& node() { return record_; }

private:
    NodeRecord record_;
};

// An "LHParallax" record; its layers go in with node().child(...).
class ParallaxRecord {
public:
    explicit ParallaxRecord(const std::string& name);
    ParallaxRecord& follow(const std::string& uuid);
    NodeRecord& node() { return record_; }

    // An "LHParallaxLayer" record following by the given shares.
    static NodeRecord layer(const std::string& name, double xRatio, double yRatio);

private:
    NodeRecord record_;
};

} // namespace sw
