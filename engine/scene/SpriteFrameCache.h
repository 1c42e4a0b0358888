#pragma once

#include "engine/core/RefPtr.h"

#include <map>
#include <set>
#include <string>

namespace eng {

class PlistDict;
class SpriteFrame;
class Texture2D;

// Sprite-sheet frames by name. A sheet is a property list whose "frames" dictionary maps frame
// names to records with "frame"/"textureRect" ("{{x,y},{w,h}}"), "rotated"/"textureRotated",
// "offset"/"spriteOffset" ("{x,y}") and "sourceSize"/"spriteSourceSize" ("{w,h}"), in pixels.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Reads the sheet; its texture is the "metadata" "textureFileName" (or "realTextureFileName")
    // beside the sheet, else the sheet's path with ".png". A sheet read before is skipped.
    void addSpriteFramesWithFile(const std::string& plistName);
    // Adds the frames of a sheet's top-level dictionary cut from `texture`.
    // Frames already known keep their first definition.
    void addSpriteFramesWithDictionary(const PlistDict* sheet, Texture2D* texture);
    // The same from the sheet's property-list text.
    void addSpriteFramesWithFileContent(const std::string& plistText, Texture2D* texture);

    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    std::size_t size() const { return frames_.size(); }
    void reset();

    ~SpriteFrameCache();

private:
    SpriteFrameCache() = default;
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::set<std::string> loadedSheets_;
};

} // namespace eng
