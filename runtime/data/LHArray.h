#pragma once

#include <cstddef>
#include <string>

namespace eng {
class PlistArray;
class PlistObject;
} // namespace eng

class LHDictionary;

// Typed read access to one array of a scene file; a view like LHDictionary.
class LHArray {
public:
    LHArray() = default;
    // Implicit on purpose: an engine array is used as an LHArray as it is.
    LHArray(eng::PlistArray* array) : array_(array) {}

    explicit operator bool() const { return array_ != nullptr; }
    eng::PlistArray* plist() const { return array_; }

    // 0 for a null view; callers iterate from 0 to count() - 1.
    std::size_t count() const;
    eng::PlistObject* objectAtIndex(std::size_t index) const;
    // The element itself; a null view out of range or when it is no dictionary.
    LHDictionary dictAtIndex(std::size_t index) const;
    // The element's text; "" out of range or when it is no text.
    std::string stringAtIndex(std::size_t index) const;

private:
    eng::PlistArray* array_ = nullptr;
};
