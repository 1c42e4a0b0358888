#pragma once

#include "engine/core/Geometry.h"

namespace eng {
class Node;
class Sprite;
} // namespace eng

// A design point (768 x 1024 space) in the points of a level scene whose design factors are
// `scales` (scale_X, scale_Y).
inline eng::Vec2 designToScene(eng::Vec2 design, eng::Vec2 scales)
{
    return {design.x * scales.x, design.y * scales.y};
}

// An image sprite at `scale` times the design factors, placed at design point `at` and added to
// `level` at `z`; null, with nothing added, when the image is missing.
eng::Sprite* addDesignSprite(eng::Node* level, const char* image, eng::Vec2 at, float scale, eng::Vec2 scales,
                             int z);
