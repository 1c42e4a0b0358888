/*
 * Plain colour values in bytes or floats, compared channel by channel, with conversions from bytes
 * to the 0..1 range.
 */
#pragma once

#include <cstdint>

namespace eng {

struct Color3B {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Color3B&) const = default;
    // Only declared here, as Color3B is still incomplete inside its own body; the values follow
    // below.
    static const Color3B WHITE;
    static const Color3B BLACK;
};

struct Color4B {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color4B&) const = default;
};

// Colour with channels from 0 to 1.
struct Color4F {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
    constexpr bool operator==(const Color4F&) const = default;

    static Color4F fromBytes(const Color4B& c)
    {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
    // Opaque unless an alpha is given; a byte of 51 becomes 0.2.
    static Color4F fromBytes(const Color3B& c, std::uint8_t alpha = 255)
    {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, alpha / 255.0f};
    }
};

// inline lets every source file that includes this header share one definition.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};

} // namespace eng
