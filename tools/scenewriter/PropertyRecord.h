#pragma once

#include "tools/scenewriter/KeyFrameRecord.h"
#include "tools/scenewriter/PlistValue.h"

#include <string>

namespace sw {

// One animated property of an animation: its "type" (a propertytype name), its key frames in
// the order given (readers walk them so, sorted or not) and, for the children kinds,
// subproperties keyed by a descendant's uuid.
class PropertyRecord {
public:
    explicit PropertyRecord(const std::string& type);

    PropertyRecord& frame(const KeyFrameRecord& keyFrame);
    PropertyRecord& subproperty(const std::string& uuid, const PropertyRecord& property);

    const PlistValue& value() const { return record_; }

private:
    PlistValue record_ = PlistValue::dict();
};

} // namespace sw
