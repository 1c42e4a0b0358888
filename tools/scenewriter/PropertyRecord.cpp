#include "tools/scenewriter/PropertyRecord.h"

#include "tools/scenewriter/AnimationKeys.h"
#include "tools/scenewriter/SceneKeys.h"

namespace sw {

PropertyRecord::PropertyRecord(const std::string& type)
{
    record_.set(key::kType, type);
    record_.set(key::keyFrames, PlistValue::array());
}

PropertyRecord& PropertyRecord::frame(const KeyFrameRecord& keyFrame)
{
    record_.find(key::keyFrames)->add(keyFrame.value());
    return *this;
}

PropertyRecord& PropertyRecord::subproperty(const std::string& uuid, const PropertyRecord& property)
{
    if (!record_.find(key::subproperties)) record_.set(key::subproperties, PlistValue::dict());
    record_.find(key::subproperties)->set(uuid, property.value());
    return *this;
}

} // namespace sw
