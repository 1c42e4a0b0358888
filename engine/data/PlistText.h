#pragma once

#include "engine/data/PlistObject.h"

#include <cstddef>
#include <new>
#include <string_view>

namespace eng {

// A leaf of a property list: strings as written, numbers as their decimal text,
// booleans as "true" / "false", dates and data as their text. The characters follow the object
// in the same block, so a leaf costs one allocation whatever its length.
class PlistText final : public PlistObject {
public:
    // Autoreleased.
    static PlistText* create(std::string_view text);
    // Owned by the caller (one reference); for builders that hand it on at once.
    static PlistText* make(std::string_view text);
    // The block's size depends on the text, which only the object itself knows.
    static void operator delete(PlistText* text, std::destroying_delete_t) noexcept;

    // Followed by a terminating zero in memory.
    std::string_view text() const { return {chars(), length_}; }
    // "true" / "yes" in any case, or a leading number other than zero.
    bool boolValue() const;
    // The leading integer (white space, sign, digits), clamped to int; 0 without digits.
    int intValue() const;
    // The leading decimal number as strtod reads it in the "C" locale; NaN gives 0 and values
    // beyond the type's range give its largest finite value, so geometry never goes non-finite.
    float floatValue() const;
    double doubleValue() const;

private:
    explicit PlistText(std::size_t length) : PlistObject(Kind::Text), length_(length) {}
    ~PlistText() override = default;

    static std::size_t blockSize(std::size_t length) { return sizeof(PlistText) + length + 1; }
    const char* chars() const { return reinterpret_cast<const char*>(this + 1); }
    char* chars() { return reinterpret_cast<char*>(this + 1); }

    std::size_t length_;
};

} // namespace eng
