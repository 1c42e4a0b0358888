/*
 * Gives the scene writer its own names for the runtime's water, camera and parallax keys and node
 * types. The water keys are those WaterRecord fills in, and each value is taken from the runtime's
 * constant, so writer and runtime share one spelling.
 */
#pragma once

#include "runtime/camera/LHCameraRecordKeys.h"
#include "runtime/nodes/LHNodeRecordKeys.h"
#include "runtime/water/LHWaterRecordKeys.h"

// Keys and node types of water, camera and parallax records: the runtime's own constants.
namespace sw::waterkey {

inline constexpr const char* kWidth = LHWaterKey::kWidth;
inline constexpr const char* kHeight = LHWaterKey::kHeight;
inline constexpr const char* kNumLines = LHWaterKey::kNumLines;
inline constexpr const char* kWaterDensity = LHWaterKey::kWaterDensity;
// On/off flag for the wave; WaterRecord::turbulence sets it to true along with the four values
// below.
inline constexpr const char* kTurbulence = LHWaterKey::kTurbulence;
inline constexpr const char* kTurbulenceL = LHWaterKey::kTurbulenceL;
inline constexpr const char* kTurbulenceH = LHWaterKey::kTurbulenceH;
// Holds the phase step per frame, whereas kTurbulenceVelocity holds the current in m/s. The two
// names are easy to swap, and both take a real, so the compiler would not notice.
inline constexpr const char* kTurbulenceV = LHWaterKey::kTurbulenceV;
inline constexpr const char* kTurbulenceVelocity = LHWaterKey::kTurbulenceVelocity;
// Flag for splashes, set to true together with the height, width and duration keys below.
inline constexpr const char* kSplash = LHWaterKey::kSplash;
inline constexpr const char* kSplashH = LHWaterKey::kSplashH;
inline constexpr const char* kSplashW = LHWaterKey::kSplashW;
inline constexpr const char* kSplashT = LHWaterKey::kSplashT;

} // namespace sw::waterkey

namespace sw::camerakey {

inline constexpr const char* kFollowedNodeUUID = LHCameraKey::kFollowedNodeUUID;
inline constexpr const char* kActiveCamera = LHCameraKey::kActiveCamera;
inline constexpr const char* kRestrictToGameWorld = LHCameraKey::kRestrictToGameWorld;
// Separate from key::kOffset, which sprite sheet frames use; the namespace keeps the two apart.
inline constexpr const char* kOffset = LHCameraKey::kOffset;
inline constexpr const char* kZoomOnPinchOrScroll = LHCameraKey::kZoomOnPinchOrScroll;
inline constexpr const char* kLockX = LHCameraKey::kLockX;
inline constexpr const char* kLockY = LHCameraKey::kLockY;
inline constexpr const char* kImportantArea = LHCameraKey::kImportantArea;
inline constexpr const char* kSmoothMovement = LHCameraKey::kSmoothMovement;
inline constexpr const char* kZoomValue = LHCameraKey::kZoomValue;
inline constexpr const char* kXRatio = LHCameraKey::kXRatio;
inline constexpr const char* kYRatio = LHCameraKey::kYRatio;

} // namespace sw::camerakey

namespace sw::nodetype {

// This namespace is also opened in VisualKeys.h, so a name added here must not repeat one there,
// or a source that includes both headers will not compile.
inline constexpr const char* kWaves = LHNodeType::kWaves;
inline constexpr const char* kCamera = LHNodeType::kCamera;
inline constexpr const char* kParallax = LHNodeType::kParallax;
inline constexpr const char* kParallaxLayer = LHNodeType::kParallaxLayer;

} // namespace sw::nodetype
