#pragma once

#include "tools/scenewriter/PlistValue.h"
#include "tools/scenewriter/PropertyRecord.h"

#include <string>

namespace sw {

// One entry of a node record's "animations": a named timeline of `totalFrames` frames at
// `fps` frames per second, played `repetitions` times (0: for ever).
class AnimationRecord {
public:
    AnimationRecord(const std::string& name, double fps, double totalFrames, int repetitions = 0);

    AnimationRecord& active(bool on = true);
    // Properties are keyed by `key` in the record's "properties" (readers do not use the key);
    // the type is the default key.
    AnimationRecord& property(const PropertyRecord& property, const std::string& key = "");
    AnimationRecord& set(const std::string& key, PlistValue value);
    AnimationRecord& remove(const std::string& key);

    const PlistValue& value() const { return record_; }

private:
    PlistValue record_ = PlistValue::dict();
};

} // namespace sw
