#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sw {

// One value of an XML property list as it will be written. Dictionaries keep the order in
// which keys were first set.
class PlistValue {
public:
    enum class Type { String, Integer, Real, Boolean, Array, Dictionary };

    PlistValue() : type_(Type::Dictionary) {}
    static PlistValue string(std::string text);
    static PlistValue integer(std::int64_t value);
    static PlistValue real(double value);
    static PlistValue boolean(bool value);
    static PlistValue array();
    static PlistValue dict();

    Type type() const { return type_; }
    // The leaf's text as it is written between its tags ("" for containers and booleans).
    const std::string& text() const { return text_; }
    bool boolValue() const { return flag_; }

    // Dictionary: replaces the value of an existing key in place, else appends.
    PlistValue& set(const std::string& key, PlistValue value);
    PlistValue& set(const std::string& key, const char* text) { return set(key, string(text)); }
    PlistValue& set(const std::string& key, const std::string& text) { return set(key, string(text)); }
    // Dictionary: drops the key if present.
    PlistValue& remove(const std::string& key);
    // Array: appends.
    PlistValue& add(PlistValue value);

    const std::vector<std::string>& keys() const { return keys_; }
    const std::vector<PlistValue>& items() const { return items_; }
    // Dictionary lookup; null when absent.
    const PlistValue* find(const std::string& key) const;
    PlistValue* find(const std::string& key);
    std::size_t size() const { return items_.size(); }

private:
    explicit PlistValue(Type type) : type_(type) {}

    Type type_;
    std::string text_;
    bool flag_ = false;
    std::vector<std::string> keys_; // dictionaries only, parallel to items_
    std::vector<PlistValue> items_;
};

} // namespace sw
