#pragma once

#include "tools/content/ImageSpec.h"
#include "tools/content/PackPlan.h"

#include <vector>

namespace content {

// The images that the loading screen, the main screen, the level map's home button, the HUD
// and the level panels load by plain name from the pack's top folder, plus the particle dot.
const std::vector<ImageSpec>& shellImages();
void addShellImages(PackPlan& plan);

} // namespace content
