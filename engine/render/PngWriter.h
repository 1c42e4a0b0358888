#pragma once

#include "engine/render/Image.h"

#include <string>

namespace eng {

// Writes `image` as a PNG file; false with `error` set when it cannot.
bool writePng(const std::string& path, const Image& image, std::string& error);

} // namespace eng
