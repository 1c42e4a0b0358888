#pragma once

namespace eng {

// Bit depths asked of the GL context, in this order.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    constexpr bool operator==(const GLContextAttrs&) const = default;
};

} // namespace eng
