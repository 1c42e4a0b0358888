/*
 * Reads typed values from a physics record that is backed by either a value map or a plist
 * dictionary. Every reader asks the map when there is one and the dictionary otherwise, so the
 * loaders need not know which they hold. A record with neither, such as a failed nested lookup
 * returns, gives 0, false or empty from each reader, so nested reads can be chained without
 * checks.
 */
#include "runtime/physics/LHPhysicsRecord.h"

#include "engine/data/PlistDict.h"
#include "engine/data/PlistText.h"
#include "runtime/util/LHUtils.h"

namespace LHPhysicsRecord {

bool Record::has(const char* key) const
{
    if (map_) return find(*map_, key) != nullptr;
    return dict_ && dict_->objectForKey(key);
}

bool Record::boolFor(const char* key) const
{
    if (map_) return LHPhysicsRecord::boolFor(*map_, key);
    const eng::PlistText* text = dict_ ? dict_->textForKey(key) : nullptr;
    return text && text->boolValue();
}

int Record::intFor(const char* key) const
{
    if (map_) return LHPhysicsRecord::intFor(*map_, key);
    const eng::PlistText* text = dict_ ? dict_->textForKey(key) : nullptr;
    return text ? text->intValue() : 0;
}

float Record::floatFor(const char* key) const
{
    if (map_) return LHPhysicsRecord::floatFor(*map_, key);
    const eng::PlistText* text = dict_ ? dict_->textForKey(key) : nullptr;
    return text ? text->floatValue() : 0.0f;
}

std::string Record::stringFor(const char* key) const
{
    if (map_) return LHPhysicsRecord::stringFor(*map_, key);
    const eng::PlistText* text = dict_ ? dict_->textForKey(key) : nullptr;
    return text ? std::string(text->text()) : std::string();
}

Record Record::recordFor(const char* key) const
{
    // A map-backed record must return from inside this branch even on a missing key, since its
    // dictionary is null.
    if (map_) {
        const eng::Value* value = find(*map_, key);
        return value ? Record(value->asValueMap()) : Record();
    }
    return Record(dict_ ? dict_->dictForKey(key) : nullptr);
}

eng::ValueVector Record::listFor(const char* key) const
{
    if (map_) {
        const eng::Value* value = find(*map_, key);
        return value ? value->asValueVector() : eng::ValueVector();
    }
    return LHUtils::Array_To_ValueVector(dict_ ? dict_->arrayForKey(key) : nullptr);
}

} // namespace LHPhysicsRecord
