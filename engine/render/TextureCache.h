#pragma once

#include "engine/core/RefPtr.h"

#include <map>
#include <string>

namespace eng {

class Texture2D;

// Textures by resolved file path; each image is read once.
class TextureCache {
public:
    static TextureCache& instance();

    // Resolves `path` through the file utilities; null and one log line when the file is
    // missing or not a readable image.
    Texture2D* addImage(const std::string& path);
    // The image a data file names: from the folder of `ownerPath` (the file's full path) when
    // it is there, else through the search paths, as addImage.
    Texture2D* addImageBeside(const std::string& ownerPath, const std::string& image);
    // The texture loaded for `path` (as given to addImage, or its full path), or null.
    Texture2D* getTextureForKey(const std::string& path) const;
    void removeAll();
    std::size_t size() const { return textures_.size(); }
    // Tests start clean.
    void reset() { removeAll(); }

    ~TextureCache();

private:
    TextureCache() = default;
    std::map<std::string, RefPtr<Texture2D>> textures_; // by full path
};

} // namespace eng
