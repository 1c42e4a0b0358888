#pragma once

namespace eng {

// Puts every process-wide service of the engine back to its start state: the director with its
// scheduler, actions, input and renderer; the clock; the file search paths; the settings store;
// the texture, sprite-frame and font caches and the missing-font notices; audio, ads and the GL state and
// device; then drains the autorelease pool. Tests call it between cases; a program never needs it.
void resetEngineServices();

} // namespace eng
