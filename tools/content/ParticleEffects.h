#pragma once

#include "tools/content/PackPlan.h"

namespace content {

// The image every effect of the pack draws its particles with.
inline constexpr const char* kParticleTextureFile = "particle_dot.png";

// The box, whistle, goal and panel effects that the levels create by file name.
void addParticleEffects(PackPlan& plan);

} // namespace content
