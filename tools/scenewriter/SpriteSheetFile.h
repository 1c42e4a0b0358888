#pragma once

#include "tools/scenewriter/EditorBody.h"
#include "tools/scenewriter/Geometry.h"
#include "tools/scenewriter/PlistValue.h"
#include "tools/scenewriter/PlistXml.h"

#include <optional>
#include <string>

namespace sw {

// One frame of a sprite sheet, in pixels of the sheet image (rectangle from its top-left corner).
struct SheetFrame {
    std::string name;
    Rect rect;
    Point offset;
    bool rotated = false;
    Size sourceSize;
    std::optional<EditorBody> body;
};

// The property list beside a sheet image: "frames" by name and the sheet's "metadata".
class SpriteSheetFile {
public:
    SpriteSheetFile(const std::string& textureFileName, Size texturePixels);

    SpriteSheetFile& frame(const SheetFrame& f);
    const PlistValue& value() const { return root_; }
    bool write(const std::string& path) const;

private:
    PlistValue root_ = PlistValue::dict();
};

} // namespace sw
