#pragma once

#include "tools/scenewriter/SceneFile.h"

#include <string>
#include <vector>

namespace content {

// The folder the game loads published scene files from.
inline constexpr const char* kSceneFolder = "LH2-Published/";

// The devices every scene of the pack was prepared for: the design resolution itself first,
// so that a window of any other size falls back to it, then a double-density one.
const std::vector<sw::DeviceRecord>& packDevices();

// A scene of the pack: 768 x 1024 fitted, the devices, the game world on the whole design
// area; a physical scene also has its four boundaries there and gravity of 10 m/s^2 down.
sw::SceneFile packScene(bool physical);

} // namespace content
