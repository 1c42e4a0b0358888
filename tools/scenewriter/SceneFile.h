#pragma once

#include "tools/scenewriter/DesignSpace.h"
#include "tools/scenewriter/Geometry.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/PlistValue.h"

#include <string>

namespace sw {

// One device a scene file was prepared for.
struct DeviceRecord {
    Size pixels;
    double ratio = 1.0; // pixels per point
    std::string suffix; // appended to image folders
};

// The top level of a published scene file.
class SceneFile {
public:
    enum class Aspect { Stretch = 0, Fill = 1, Fit = 2 };

    // Only the design resolution; no devices, no world, no gravity.
    explicit SceneFile(Size designResolution = DesignSpace::standard().resolution());
    // 768 x 1024, stretched, one device of 768 x 1024 pixels at ratio 1, the game world and the
    // physics boundaries on the whole design area, gravity of 10 m/s^2 downward.
    static SceneFile standard();

    SceneFile& aspect(Aspect a);
    SceneFile& device(const DeviceRecord& d);
    SceneFile& backgroundColor(Color c);
    // Rectangles are design points (lower-left corner and size, y up); `frame` keys a per-device
    // entry, none gives the "general" one.
    SceneFile& gameWorld(Rect design);
    SceneFile& gameWorld(Rect design, Size frame);
    SceneFile& physicsBoundaries(Rect design);
    SceneFile& physicsBoundaries(Rect design, Size frame);
    // Turns global gravity on: direction x force, in metres per second squared.
    SceneFile& gravity(Point direction, double force);
    SceneFile& tracedFixtures(const std::string& uuid, const std::vector<Polygon>& polygonsYUp);
    SceneFile& child(const NodeRecord& record);
    SceneFile& set(const std::string& key, PlistValue value);
    SceneFile& remove(const std::string& key);

    const DesignSpace& space() const { return space_; }
    const PlistValue& value() const { return root_; }
    std::string xml() const;
    // False when the file cannot be written.
    bool write(const std::string& path) const;

private:
    PlistValue& entry(const char* key);
    SceneFile& perDeviceRect(const char* key, const std::string& slot, Rect design);

    DesignSpace space_;
    PlistValue root_ = PlistValue::dict();
};

} // namespace sw
