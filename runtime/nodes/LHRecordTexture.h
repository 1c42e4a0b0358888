#pragma once

#include <string>

class LHScene;
namespace eng {
class Texture2D;
}

// The texture a record's "relativeImagePath" names: its last component is the image file, the
// component before it the image folder, which gets the scene's device suffix.
class LHRecordTexture {
public:
    // Through the texture cache; null when the image does not load. No scene: no suffix.
    static eng::Texture2D* forRelativePath(const std::string& relativePath, LHScene* scene);
};
