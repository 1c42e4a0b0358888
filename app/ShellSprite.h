#pragma once

#include <string>

namespace eng {
class Sprite;
}

// The sprite of an image of the shell's screens. A missing image gives an empty sprite
// (no texture, zero size) after the texture cache's log line, so a screen still builds and
// its buttons simply cannot be hit.
eng::Sprite* shellSprite(const std::string& file);
