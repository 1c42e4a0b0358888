/*
 * Implements a small tagged tree: leaves keep their content as text or a flag, arrays use items_,
 * and dictionaries pair keys_[i] with items_[i]. Lookup is a linear search through the keys.
 * Operations on a value of the wrong type do nothing, so callers must start from array() or
 * dict().
 */
#include "tools/scenewriter/PlistValue.h"

#include "tools/scenewriter/ValueText.h"

#include <algorithm>

namespace sw {

PlistValue PlistValue::string(std::string text)
{
    PlistValue v(Type::String);
    v.text_ = std::move(text);
    return v;
}

PlistValue PlistValue::integer(std::int64_t value)
{
    PlistValue v(Type::Integer);
    v.text_ = std::to_string(value);
    return v;
}

PlistValue PlistValue::real(double value)
{
    PlistValue v(Type::Real);
    // Formatted once here; from now on the number is only text.
    v.text_ = numberText(value);
    return v;
}

PlistValue PlistValue::boolean(bool value)
{
    PlistValue v(Type::Boolean);
    v.flag_ = value;
    return v;
}

PlistValue PlistValue::array()
{
    return PlistValue(Type::Array);
}

PlistValue PlistValue::dict()
{
    return PlistValue(Type::Dictionary);
}

PlistValue& PlistValue::set(const std::string& key, PlistValue value)
{
    if (type_ != Type::Dictionary) return *this;
    const auto at = std::find(keys_.begin(), keys_.end(), key);
    if (at != keys_.end()) {
        // Replacing keeps the key's place: setting a, b, then a again leaves the order a, b.
        items_[static_cast<std::size_t>(at - keys_.begin())] = std::move(value);
    } else {
        keys_.push_back(key);
        items_.push_back(std::move(value));
    }
    return *this;
}

PlistValue& PlistValue::remove(const std::string& key)
{
    const auto at = std::find(keys_.begin(), keys_.end(), key);
    if (at != keys_.end()) {
        // The item goes first, because erasing from keys_ invalidates `at`, from which its index
        // is taken.
        items_.erase(items_.begin() + (at - keys_.begin()));
        keys_.erase(at);
    }
    return *this;
}

PlistValue& PlistValue::add(PlistValue value)
{
    if (type_ == Type::Array) items_.push_back(std::move(value));
    return *this;
}

const PlistValue* PlistValue::find(const std::string& key) const
{
    const auto at = std::find(keys_.begin(), keys_.end(), key);
    return at == keys_.end() ? nullptr : &items_[static_cast<std::size_t>(at - keys_.begin())];
}

PlistValue* PlistValue::find(const std::string& key)
{
    // Reuses the const lookup; the cast is valid because this object is not const. The pointer
    // lasts until a key is added or removed.
    return const_cast<PlistValue*>(static_cast<const PlistValue&>(*this).find(key));
}

} // namespace sw
