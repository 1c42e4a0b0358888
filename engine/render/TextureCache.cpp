/*
 * Keeps one reference to each loaded texture in a map keyed by resolved path, so different
 * spellings that resolve to the same file share one texture. A request is looked up first and
 * loaded only when nothing matches; failures are logged but not stored, so the next request tries
 * again.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/render/Texture2D.h"

namespace eng {

namespace {
constexpr const char* kMissingImage = "TextureCache: cannot find image %s";
constexpr const char* kUnreadableImage = "TextureCache: %s is not a readable image";
} // namespace

TextureCache& TextureCache::instance()
{
    static TextureCache cache;
    return cache;
}

TextureCache::~TextureCache()
{
    removeAll();
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    if (Texture2D* known = getTextureForKey(path)) return known;
    const std::string fullPath =
        path.empty() ? std::string() : FileUtils::instance().fullPathForFilename(path);
    if (fullPath.empty()) {
        log(kMissingImage, path.c_str());
        return nullptr;
    }
    if (auto it = textures_.find(fullPath); it != textures_.end()) return it->second;
    Texture2D* texture = Texture2D::createWithFile(fullPath);
    if (!texture) {
        log(kUnreadableImage, fullPath.c_str());
        return nullptr;
    }
    textures_[fullPath] = texture;
    return texture;
}

// For owner "/data/ui/a.plist" and image "b.png" this tries "/data/ui/b.png" first. An owner path
// without a slash goes straight to the search paths.
Texture2D* TextureCache::addImageBeside(const std::string& ownerPath, const std::string& image)
{
    const auto slash = ownerPath.find_last_of('/');
    if (slash != std::string::npos) {
        const std::string beside = ownerPath.substr(0, slash + 1) + image;
        if (FileUtils::instance().isFileExist(beside)) return addImage(beside);
    }
    return addImage(image);
}

// The path is tried as a key before it is resolved, so a full path is found without asking the
// file utilities.
Texture2D* TextureCache::getTextureForKey(const std::string& path) const
{
    if (path.empty()) return nullptr;
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    const std::string fullPath = FileUtils::instance().fullPathForFilename(path);
    if (fullPath.empty()) return nullptr;
    auto it = textures_.find(fullPath);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeAll()
{
    // Sprites and frames that still show a texture hold their own reference.
    const auto textures = std::move(textures_);
    // A moved-from map has no promised content, so it is emptied explicitly. The references go
    // when the local map is destroyed at the return, so code that runs as a texture dies finds the
    // cache already empty.
    textures_.clear();
}

} // namespace eng
