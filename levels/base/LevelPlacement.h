#pragma once

#include "app/DesignSpace.h"
#include "engine/core/Geometry.h"

namespace eng {
class Node;
class Sprite;
} // namespace eng

// An image sprite at `scale` times the design factors, placed at design point `at` and added to
// `level` at `z`; null, with nothing added, when the image is missing.
eng::Sprite* addDesignSprite(eng::Node* level, const char* image, eng::Vec2 at, float scale,
                             const DesignSpace& design, int z);
