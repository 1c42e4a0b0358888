#pragma once

#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/PlistValue.h"
#include "tools/scenewriter/PolygonText.h"

#include <string>
#include <vector>

namespace sw {

// An asset file: the node tree an "LHAsset" record builds, and its traced fixtures. It lives
// beside the scene file as "<name>.plist".
class AssetFile {
public:
    // An "LHAsset" record named `name` that instantiates the asset file `assetFile` (no folder,
    // no ".plist").
    static NodeRecord instance(const std::string& name, const std::string& assetFile);

    AssetFile& child(const NodeRecord& record);
    // Polygons in points from the node's origin, y up (as the scene file's own).
    AssetFile& tracedFixtures(const std::string& uuid, const std::vector<Polygon>& polygonsYUp);

    const PlistValue& value() const { return root_; }
    std::string xml() const;
    bool write(const std::string& path) const;

private:
    PlistValue root_ = PlistValue::dict();
};

} // namespace sw
