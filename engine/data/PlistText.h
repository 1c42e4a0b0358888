#pragma once

#include "engine/data/PlistObject.h"

#include <string>
#include <string_view>

namespace eng {

// A leaf of a property list: strings as written, numbers as their decimal text,
// booleans as "true" / "false", dates and data as their text.
class PlistText : public PlistObject {
public:
    // Autoreleased.
    static PlistText* create(std::string_view text);
    // Owned by the caller (one reference); for builders that hand it on at once.
    static PlistText* make(std::string_view text);

    const std::string& text() const { return text_; }
    // "true" / "yes" in any case, or a leading number other than zero.
    bool boolValue() const;
    // The leading integer (white space, sign, digits), clamped to int; 0 without digits.
    int intValue() const;
    // The leading decimal number as strtod reads it in the "C" locale; NaN gives 0 and values
    // beyond the type's range give its largest finite value, so geometry never goes non-finite.
    float floatValue() const;
    double doubleValue() const;

private:
    explicit PlistText(std::string_view text) : PlistObject(Kind::Text), text_(text) {}

    std::string text_;
};

} // namespace eng
