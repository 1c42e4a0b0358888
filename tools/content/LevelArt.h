#pragma once

#include "tools/content/PackPlan.h"
#include "tools/scenewriter/SceneFile.h"

#include <string>

// The images that scene files name: whole images and one sprite sheet, drawn once per
// device into the image folder with that device's suffix.
namespace content::art {

inline constexpr const char* kFolder = "images";
inline constexpr const char* kSheetImage = "objects.png";
inline constexpr const char* kSheetList = "objects.plist";

inline constexpr const char* kBlockImage = "block.png";
inline constexpr double kBlockSize = 32.0;
inline constexpr const char* kLevelBackground = "level_bg.png";
inline constexpr const char* kMapBackground = "map_bg.png";
inline constexpr double kMapWidth = 2144.0; // the design width plus the map's 1375-point pan
inline constexpr const char* kLevelLocked = "level_locked.png";
inline constexpr const char* kLevelOpen = "level_open.png";
inline constexpr double kLevelIconSize = 48.0;

enum class Frame { Ball, SquareBox, PlankBox, TriangleBox, Net, Whistle, Bomb, Fan, FanTurned };
struct FrameSpec {
    const char* name;
    double width;
    double height;
};
const FrameSpec& frame(Frame f);

// The folder of a device's images: the folder with the device's suffix.
std::string deviceFolder(const sw::DeviceRecord& device);
void addLevelArt(PackPlan& plan);

} // namespace content::art
