/*
 * Reads sprite sheets into a map from frame name to frame. The file and text entry points both
 * parse their input and hand the top-level dictionary to addSpriteFramesWithDictionary, which
 * builds the frames and stores them through addSpriteFrame. Two records are shared: the frames
 * themselves and the full paths of the sheets already read. They have to be emptied together, as
 * reset() does, or a sheet could count as read while its frames are gone.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PlistDict.h"
#include "engine/data/PlistReader.h"
#include "engine/data/PlistText.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrame.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

namespace {

constexpr const char* kFramesKey = "frames";
constexpr const char* kMetadataKey = "metadata";
constexpr const char* kTextureFileKeys[] = {"textureFileName", "realTextureFileName"};
constexpr const char* kRectKeys[] = {"frame", "textureRect"};
constexpr const char* kRotatedKeys[] = {"rotated", "textureRotated"};
constexpr const char* kOffsetKeys[] = {"offset", "spriteOffset"};
constexpr const char* kSourceSizeKeys[] = {"sourceSize", "spriteSourceSize"};
constexpr const char* kImageExtension = ".png";
constexpr const char* kBadFrame = "SpriteFrameCache: frame %s has no valid rectangle";
constexpr const char* kNoTexture = "SpriteFrameCache: no texture for sheet %s";

// The numbers of a text such as "{{1,2},{3,4}}", in order; empty when any is not finite.
std::vector<float> numbersOf(std::string_view text)
{
    std::vector<float> numbers;
    const std::string terminated(text); // strtof reads up to a terminating zero
    const char* cursor = terminated.c_str();
    while (*cursor) {
        if ((*cursor >= '0' && *cursor <= '9') || *cursor == '-' || *cursor == '+' || *cursor == '.') {
            char* end = nullptr;
            const float value = std::strtof(cursor, &end);
            // A sign or point with no number behind it converts nothing. Stepping over it by hand
            // keeps the loop from standing still.
            if (end == cursor) {
                ++cursor;
                continue;
            }
            // One such value, for example 1e39, which overflows a float, discards the whole list,
            // so the callers' checks on the count reject the text.
            if (!std::isfinite(value)) return {};
            numbers.push_back(value);
            cursor = end;
        } else {
            ++cursor;
        }
    }
    return numbers;
}

template <std::size_t N> const PlistText* firstText(const PlistDict* record, const char* const (&keys)[N])
{
    // Order matters: when a record holds both spellings, the first one listed wins.
    for (const char* key : keys)
        if (const PlistText* text = record->textForKey(key)) return text;
    return nullptr;
}

std::string withImageExtension(const std::string& path)
{
    // A dot counts only inside the last path component. "a/b.plist" gives "a/b.png", while
    // "dir.v2/sheet" gives "dir.v2/sheet.png"; without the slash test it would become "dir.png".
    const auto dot = path.find_last_of('.');
    const auto slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + kImageExtension;
    return path.substr(0, dot) + kImageExtension;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::instance()
{
    static SpriteFrameCache cache;
    return cache;
}

SpriteFrameCache::~SpriteFrameCache()
{
    reset();
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName)
{
    FileUtils& files = FileUtils::instance();
    const std::string fullPath = files.fullPathForFilename(plistName);
    // Compared by full path, so two names that resolve to the same file are read once.
    if (!fullPath.empty() && loadedSheets_.count(fullPath)) return;
    PlistDict* sheet = files.readPlist(plistName); // logs when missing or malformed
    if (!sheet) return;

    const PlistDict* metadata = sheet->dictForKey(kMetadataKey);
    const PlistText* imageName = metadata ? firstText(metadata, kTextureFileKeys) : nullptr;
    TextureCache& textures = TextureCache::instance();
    Texture2D* texture = imageName && !imageName->text().empty()
                             ? textures.addImageBeside(fullPath, std::string(imageName->text()))
                             : textures.addImage(withImageExtension(fullPath));
    if (!texture) {
        log(kNoTexture, plistName.c_str());
        return;
    }
    addSpriteFramesWithDictionary(sheet, texture);
    // Recorded only after the texture was found, so a sheet that failed earlier is tried again on
    // the next call.
    loadedSheets_.insert(fullPath);
}

void SpriteFrameCache::addSpriteFramesWithFileContent(const std::string& plistText, Texture2D* texture)
{
    if (const PlistDict* sheet = PlistReader::readText(plistText, "sprite sheet"))
        addSpriteFramesWithDictionary(sheet, texture);
}

void SpriteFrameCache::addSpriteFramesWithDictionary(const PlistDict* sheet, Texture2D* texture)
{
    if (!sheet || !texture) return;
    const PlistDict* frames = sheet->dictForKey(kFramesKey);
    if (!frames) return;
    for (std::size_t i = 0; i < frames->size(); ++i) {
        const std::string name(frames->keyAt(i));
        const PlistDict* record = frames->dictForKey(name);
        // Known names are passed over before their record is parsed, so the first definition
        // stands across sheets too, and a malformed repeat logs nothing.
        if (!record || frames_.count(name)) continue;

        const PlistText* rectText = firstText(record, kRectKeys);
        const std::vector<float> rect = rectText ? numbersOf(rectText->text()) : std::vector<float>{};
        // Exactly four numbers are needed: "{{2,2},{30,40}}" passes, "{{2,2},{30}}" gives three
        // and is logged. Only this record is dropped; the loop goes on with the rest.
        if (rect.size() != 4 || rect[2] < 0.0f || rect[3] < 0.0f) {
            log(kBadFrame, name.c_str());
            continue;
        }
        const PlistText* rotatedText = firstText(record, kRotatedKeys);
        const bool rotated = rotatedText && rotatedText->boolValue();
        Vec2 offset;
        if (const PlistText* offsetText = firstText(record, kOffsetKeys)) {
            const std::vector<float> numbers = numbersOf(offsetText->text());
            // A malformed offset is not an error: the frame stays centred at (0,0).
            if (numbers.size() == 2) offset = {numbers[0], numbers[1]};
        }
        // Until a valid source size replaces it, the frame counts as untrimmed, with its content
        // as large as the cut.
        Size sourceSize(rect[2], rect[3]);
        if (const PlistText* sizeText = firstText(record, kSourceSizeKeys)) {
            const std::vector<float> numbers = numbersOf(sizeText->text());
            if (numbers.size() == 2 && numbers[0] >= 0.0f && numbers[1] >= 0.0f)
                sourceSize = {numbers[0], numbers[1]};
        }
        if (SpriteFrame* frame = SpriteFrame::create(texture, Rect(rect[0], rect[1], rect[2], rect[3]),
                                                     rotated, offset, sourceSize))
            addSpriteFrame(frame, name);
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    auto it = frames_.find(name);
    // Gives out a plain pointer. The cache's own reference ends with reset(), so a caller that
    // keeps the frame longer must hold one itself.
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    // Never replaces an entry; a name can be defined anew only after reset().
    if (!frame || frames_.count(name)) return;
    frames_[name] = frame;
}

void SpriteFrameCache::reset()
{
    // The frames go once the cache is empty: a frame's destructor may ask it again.
    const auto frames = std::move(frames_);
    // A moved-from map is valid but its contents are unspecified, so it is emptied explicitly.
    frames_.clear();
    // Without this, addSpriteFramesWithFile would skip the sheets read before and their frames
    // would stay missing.
    loadedSheets_.clear();
}

} // namespace eng
