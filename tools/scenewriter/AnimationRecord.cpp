/*
 * Builds the dictionary for one animation by filling a plist record key by key. The constructor
 * writes the header keys and an empty "properties" dict, which property() later fills from
 * PropertyRecord values; the other setters write straight to the record and return it for
 * chaining.
 */
#include "tools/scenewriter/AnimationRecord.h"

#include "tools/scenewriter/AnimationKeys.h"
#include "tools/scenewriter/SceneKeys.h"

namespace sw {

AnimationRecord::AnimationRecord(const std::string& name, double fps, double totalFrames, int repetitions)
{
    record_.set(key::kName, name);
    record_.set(key::kFps, PlistValue::real(fps));
    record_.set(key::kTotalFrames, PlistValue::real(totalFrames));
    record_.set(key::kRepetitions, PlistValue::integer(repetitions));
    // A new animation starts inactive; active() writes the same key again.
    record_.set(key::kActive, PlistValue::boolean(false));
    record_.set(key::kProperties, PlistValue::dict());
}

AnimationRecord& AnimationRecord::active(bool on)
{
    return set(key::kActive, PlistValue::boolean(on));
}

AnimationRecord& AnimationRecord::property(const PropertyRecord& property, const std::string& key)
{
    const PlistValue* type = property.value().find(key::kType);
    // The constructor put this dict in, so it must not have been removed before. An empty key
    // falls back to the property's own type text, and stays empty if the property has no type.
    record_.find(key::kProperties)->set(key.empty() && type ? type->text() : key, property.value());
    return *this;
}

AnimationRecord& AnimationRecord::set(const std::string& key, PlistValue value)
{
    record_.set(key, std::move(value));
    return *this;
}

AnimationRecord& AnimationRecord::remove(const std::string& key)
{
    record_.remove(key);
    return *this;
}

} // namespace sw
