/*
 * Collects sprite sheet frames into one property list and writes it to disk. The constructor lays
 * down an empty frame dictionary and the metadata, each frame() call adds a record under the
 * frame's name, and write() passes the finished tree to the plist writer.
 */
#include "tools/scenewriter/SpriteSheetFile.h"

#include "tools/scenewriter/PlistXml.h"
#include "tools/scenewriter/SceneKeys.h"
#include "tools/scenewriter/ValueText.h"

namespace sw {

SpriteSheetFile::SpriteSheetFile(const std::string& textureFileName, Size texturePixels)
{
    // This must exist before the first frame() call, which dereferences the result of find()
    // without a check.
    root_.set(key::kFrames, PlistValue::dict());
    PlistValue meta = PlistValue::dict();
    meta.set(key::kFormat, PlistValue::integer(2));
    meta.set(key::kTextureFileName, textureFileName);
    meta.set(key::kSize, PlistValue::string(sizeText(texturePixels)));
    root_.set(key::kMetadata, std::move(meta));
}

SpriteSheetFile& SpriteSheetFile::frame(const SheetFrame& f)
{
    PlistValue record = PlistValue::dict();
    record.set(key::kFrame, PlistValue::string(rectText(f.rect)));
    record.set(key::kOffset, PlistValue::string(pointText(f.offset)));
    record.set(key::kRotated, PlistValue::boolean(f.rotated));
    // The origin is zero and the size is the frame's own: {{10,20},{30,40}} gives
    // "{{0,0},{30,40}}".
    record.set(key::kSourceColorRect, PlistValue::string(rectText({{0.0, 0.0}, f.rect.size})));
    record.set(key::kSourceSize, PlistValue::string(sizeText(f.sourceSize)));
    if (f.body) record.set(key::kBody, f.body->value());
    root_.find(key::kFrames)->set(f.name, std::move(record));
    return *this;
}

bool SpriteSheetFile::write(const std::string& path) const
{
    return writePlistFile(path, root_);
}

} // namespace sw
