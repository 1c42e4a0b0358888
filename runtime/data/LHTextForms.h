#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <string_view>

// The text forms of typed scene-file values: "{x,y}" points, "{w,h}" sizes,
// "{{x,y},{w,h}}" rectangles and colours, and the number rules shared by them.
// Text that does not have the form reads as the zero value.
class LHTextForms {
public:
    // false for "", "0" and "false"; true for any other text.
    static bool boolean(std::string_view text);
    // Leading white space, optional sign, decimal digits ("12.7" is 12); clamped to int's range.
    static int integer(std::string_view text);
    // The leading decimal number (sign, digits, fraction, exponent) with at most seven fraction
    // digits kept; an exponent after dropped digits still applies. 0 without a number.
    static double real(std::string_view text);

    static eng::Vec2 point(std::string_view text);
    static eng::Size size(std::string_view text);
    static eng::Rect rect(std::string_view text);
    // The rectangle form read as (r, g, b, ignored), each channel from 0 to 1.
    static eng::Color3B color(std::string_view text);

    // A real truncated toward zero to an unsigned integer, lowest 8 bits kept; negative and
    // non-finite values give 0 (colour channels, "alpha").
    static std::uint8_t lowByte(double value);
};
