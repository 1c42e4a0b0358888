#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace eng {

// One vertex of a draw: position in the command's model space (points), texture
// coordinate (0..1, v down the image) and colour with the node's opacity applied.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color4B color;

    constexpr bool operator==(const Vertex&) const = default;
};

} // namespace eng
