#pragma once

#include "tools/content/Canvas.h"

#include <string>

namespace content {

// Writes the canvas as an RGBA PNG, creating missing parent folders. False when it cannot.
bool writePng(const std::string& path, const Canvas& canvas);

} // namespace content
