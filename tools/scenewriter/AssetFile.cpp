#include "tools/scenewriter/AssetFile.h"

#include "tools/scenewriter/PlistXml.h"
#include "tools/scenewriter/SceneKeys.h"
#include "tools/scenewriter/VisualKeys.h"

namespace sw {

NodeRecord AssetFile::instance(const std::string& name, const std::string& assetFile)
{
    return NodeRecord::ofType(nodetype::asset)
        .name(name)
        .set(visualkey::assetFile, PlistValue::string(assetFile));
}

AssetFile& AssetFile::child(const NodeRecord& record)
{
    if (!root_.find(key::children)) root_.set(key::children, PlistValue::array());
    root_.find(key::children)->add(record.value());
    return *this;
}

AssetFile& AssetFile::tracedFixtures(const std::string& uuid, const std::vector<Polygon>& polygonsYUp)
{
    if (!root_.find(key::tracedFixtures)) root_.set(key::tracedFixtures, PlistValue::dict());
    root_.find(key::tracedFixtures)->set(uuid, polygonList(polygonsYUp));
    return *this;
}

std::string AssetFile::xml() const
{
    return plistXml(root_);
}

bool AssetFile::write(const std::string& path) const
{
    return writePlistFile(path, root_);
}

} // namespace sw
