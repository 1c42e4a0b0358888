/*
 * Collects a tree of node records and traced polygons under one root dict, then turns that root
 * into plist text or a file. Both containers are made on first use, so an asset without children
 * or traced fixtures simply lacks the key.
 */
#include "tools/scenewriter/AssetFile.h"

#include "tools/scenewriter/PlistXml.h"
#include "tools/scenewriter/SceneKeys.h"
#include "tools/scenewriter/VisualKeys.h"

namespace sw {

NodeRecord AssetFile::instance(const std::string& name, const std::string& assetFile)
{
    return NodeRecord::ofType(nodetype::kAsset)
        .name(name)
        .set(visualkey::kAssetFile, PlistValue::string(assetFile));
}

AssetFile& AssetFile::child(const NodeRecord& record)
{
    // Creating the array first guarantees that the find() below has something to return.
    if (!root_.find(key::kChildren)) root_.set(key::kChildren, PlistValue::array());
    root_.find(key::kChildren)->add(record.value());
    return *this;
}

AssetFile& AssetFile::tracedFixtures(const std::string& uuid, const std::vector<Polygon>& polygonsYUp)
{
    if (!root_.find(key::kTracedFixtures)) root_.set(key::kTracedFixtures, PlistValue::dict());
    // The uuid is the key by which a body's fixtureUuid() names this polygon list.
    root_.find(key::kTracedFixtures)->set(uuid, polygonList(polygonsYUp));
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
