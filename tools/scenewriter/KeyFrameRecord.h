#pragma once

#include "tools/scenewriter/Geometry.h"
#include "tools/scenewriter/PlistValue.h"

#include <optional>
#include <string>

namespace sw {

// One key frame of an animated property. Values are keyed by node uuid (bone poses by bone
// name) and written as the file stores them: positions in design points with y measured
// downward (from the top-left of the design area for top-level nodes, from the parent's centre
// for nested ones), angles in degrees clockwise, opacities from 0 to 255.
class KeyFrameRecord {
public:
    explicit KeyFrameRecord(int frameIndex);

    KeyFrameRecord& position(const std::string& uuid, Point yDown);
    KeyFrameRecord& rotation(const std::string& uuid, double degrees);
    KeyFrameRecord& scale(const std::string& uuid, double sx, double sy);
    KeyFrameRecord& opacity(const std::string& uuid, double zeroTo255);
    KeyFrameRecord& spriteFrame(const std::string& frameName);
    // A bone's pose; `name` "__rootBone__" (key::kRootBonePose) poses the root. No position
    // writes a pose without "pos".
    KeyFrameRecord& bone(const std::string& name, std::optional<Point> yDown, double degrees);

    const PlistValue& value() const { return record_; }

private:
    PlistValue& table(const char* key);
    PlistValue record_ = PlistValue::dict();
};

} // namespace sw
