#pragma once

#include "tools/content/PackPlan.h"

namespace content {

// Every file of the demo pack: shell images, level art, sounds, particle effects, the level
// map and the demo levels.
PackPlan contentPlan();

} // namespace content
