/*
 * Pairs the two factors that weigh what is drawn against what is already there: result = source *
 * src + destination * dst. The presets differ in whether a colour was already multiplied by its
 * alpha; white at half alpha over black gives 0.5 either way, as 0.5 * 1 when premultiplied and as
 * 1 * 0.5 when not.
 */
#pragma once

#include <cstdint>

namespace eng {

// GL blend factor values, kept as plain numbers so that nothing here needs GL headers.
struct BlendFactor {
    static constexpr std::uint32_t kZero = 0;
    static constexpr std::uint32_t kOne = 1;
    static constexpr std::uint32_t kSrcColor = 0x0300;
    static constexpr std::uint32_t kOneMinusSrcColor = 0x0301;
    static constexpr std::uint32_t kSrcAlpha = 0x0302;
    static constexpr std::uint32_t kOneMinusSrcAlpha = 0x0303;
    static constexpr std::uint32_t kDstAlpha = 0x0304;
    static constexpr std::uint32_t kOneMinusDstAlpha = 0x0305;
    static constexpr std::uint32_t kDstColor = 0x0306;
    static constexpr std::uint32_t kOneMinusDstColor = 0x0307;
};

// Source and destination blend factors of a draw.
struct BlendFunc {
    std::uint32_t src = BlendFactor::kOne;
    std::uint32_t dst = BlendFactor::kOneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;

    // Only declared here, since the type is still incomplete inside its own body; the inline
    // constexpr definitions below the struct make them compile-time constants.
    static const BlendFunc kDisable;
    static const BlendFunc kAlphaPremultiplied;
    static const BlendFunc kAlphaNonPremultiplied;
    static const BlendFunc kAdditive;
};

inline constexpr BlendFunc BlendFunc::kDisable{BlendFactor::kOne, BlendFactor::kZero};
inline constexpr BlendFunc BlendFunc::kAlphaPremultiplied{BlendFactor::kOne, BlendFactor::kOneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::kAlphaNonPremultiplied{BlendFactor::kSrcAlpha,
                                                             BlendFactor::kOneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::kAdditive{BlendFactor::kSrcAlpha, BlendFactor::kOne};

} // namespace eng
