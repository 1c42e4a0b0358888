#pragma once

#include "tools/content/PackPlan.h"

namespace content {

// The music and sound effects of the shell and the levels, as WAV data under the names the
// game plays them by (the audio layer recognises the data, whatever the extension says).
void addSounds(PackPlan& plan);

} // namespace content
