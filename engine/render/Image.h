#pragma once

#include "engine/core/Color.h"

#include <cstddef>
#include <vector>

namespace eng {

// RGBA pixels, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at (x, y) counted from the top-left corner; callers keep inside the image.
    Color4B at(int x, int y) const
    {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

} // namespace eng
