/*
 * Splits a record's image path into file and folder and loads that image through the shared
 * texture cache.
 */
#include "runtime/nodes/LHRecordTexture.h"

#include "engine/render/TextureCache.h"
#include "runtime/scene/LHScene.h"
#include "runtime/util/LHUtils.h"

eng::Texture2D* LHRecordTexture::forRelativePath(const std::string& relativePath, LHScene* scene)
{
    const std::string file = LHUtils::getLastPathComponent(relativePath);
    std::string folder = LHUtils::getLastPathComponent(LHUtils::removeLastPathComponent(relativePath));
    // The folder must go on as a bare name, so a separator left at its end is dropped.
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    const std::string suffix = scene ? scene->getCurrentDeviceSuffix() : std::string();
    return eng::TextureCache::instance().addImage(LHUtils::getImagePathWithFilename(file, folder, suffix));
}
