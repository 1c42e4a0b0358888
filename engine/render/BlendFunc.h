#pragma once

#include <cstdint>

namespace eng {

// GL blend factor values, kept as plain numbers so that nothing here needs GL headers.
struct BlendFactor {
    static constexpr std::uint32_t ZERO = 0;
    static constexpr std::uint32_t ONE = 1;
    static constexpr std::uint32_t SRC_COLOR = 0x0300;
    static constexpr std::uint32_t ONE_MINUS_SRC_COLOR = 0x0301;
    static constexpr std::uint32_t SRC_ALPHA = 0x0302;
    static constexpr std::uint32_t ONE_MINUS_SRC_ALPHA = 0x0303;
    static constexpr std::uint32_t DST_ALPHA = 0x0304;
    static constexpr std::uint32_t ONE_MINUS_DST_ALPHA = 0x0305;
    static constexpr std::uint32_t DST_COLOR = 0x0306;
    static constexpr std::uint32_t ONE_MINUS_DST_COLOR = 0x0307;
};

// Source and destination blend factors of a draw.
struct BlendFunc {
    std::uint32_t src = BlendFactor::ONE;
    std::uint32_t dst = BlendFactor::ONE_MINUS_SRC_ALPHA;

    constexpr bool operator==(const BlendFunc&) const = default;

    static const BlendFunc DISABLE;
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
};

inline constexpr BlendFunc BlendFunc::DISABLE{BlendFactor::ONE, BlendFactor::ZERO};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFactor::ONE, BlendFactor::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFactor::SRC_ALPHA,
                                                              BlendFactor::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFactor::SRC_ALPHA, BlendFactor::ONE};

} // namespace eng
