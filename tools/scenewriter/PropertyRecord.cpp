/*
 * Builds the dictionary of one animated property by copying in finished key frames and nested
 * properties.
 */
#include "tools/scenewriter/PropertyRecord.h"

#include "tools/scenewriter/AnimationKeys.h"
#include "tools/scenewriter/SceneKeys.h"

namespace sw {

PropertyRecord::PropertyRecord(const std::string& type)
{
    record_.set(key::kType, type);
    // Created even when no frame follows, which is why frame() can use the lookup without a null
    // test.
    record_.set(key::kKeyFrames, PlistValue::array());
}

PropertyRecord& PropertyRecord::frame(const KeyFrameRecord& keyFrame)
{
    record_.find(key::kKeyFrames)->add(keyFrame.value());
    return *this;
}

PropertyRecord& PropertyRecord::subproperty(const std::string& uuid, const PropertyRecord& property)
{
    if (!record_.find(key::kSubproperties)) record_.set(key::kSubproperties, PlistValue::dict());
    // The same uuid given twice keeps only the later property.
    record_.find(key::kSubproperties)->set(uuid, property.value());
    return *this;
}

} // namespace sw
