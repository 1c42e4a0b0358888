#pragma once

#include "engine/core/Color.h"

#include <string>

// Writes a PNG of one colour, `width` x `height` pixels, to `path`; answers `path`.
std::string writePng(const std::string& path, int width, int height,
                     eng::Color4B fill = {255, 255, 255, 255});
