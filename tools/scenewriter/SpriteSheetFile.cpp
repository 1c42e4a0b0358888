#include "tools/scenewriter/SpriteSheetFile.h"

#include "tools/scenewriter/PlistXml.h"
#include "tools/scenewriter/SceneKeys.h"
#include "tools/scenewriter/ValueText.h"

namespace sw {

SpriteSheetFile::SpriteSheetFile(const std::string& textureFileName, Size texturePixels)
{
    root_.set(key::frames, PlistValue::dict());
    PlistValue meta = PlistValue::dict();
    meta.set(key::format, PlistValue::integer(2));
    meta.set(key::textureFileName, textureFileName);
    meta.set(key::size, PlistValue::string(sizeText(texturePixels)));
    root_.set(key::metadata, std::move(meta));
}

SpriteSheetFile& SpriteSheetFile::frame(const SheetFrame& f)
{
    PlistValue record = PlistValue::dict();
    record.set(key::frame, PlistValue::string(rectText(f.rect)));
    record.set(key::offset, PlistValue::string(pointText(f.offset)));
    record.set(key::rotated, PlistValue::boolean(f.rotated));
    record.set(key::sourceColorRect, PlistValue::string(rectText({{0.0, 0.0}, f.rect.size})));
    record.set(key::sourceSize, PlistValue::string(sizeText(f.sourceSize)));
    if (f.body) record.set(key::body, f.body->value());
    root_.find(key::frames)->set(f.name, std::move(record));
    return *this;
}

bool SpriteSheetFile::write(const std::string& path) const
{
    return writePlistFile(path, root_);
}

} // namespace sw
