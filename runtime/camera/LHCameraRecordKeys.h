/*
 * String constants that record readers pass to the dictionary lookups, so each spelling is held in
 * one place. Being inline constexpr, they can be included by several source files without
 * duplicate definitions.
 */
#pragma once

// Keys of "LHCamera", "LHParallax" and "LHParallaxLayer" records.
namespace LHCameraKey {

inline constexpr const char* kFollowedNodeUUID = "followedNodeUUID";
inline constexpr const char* kActiveCamera = "activeCamera";
inline constexpr const char* kRestrictToGameWorld = "restrictToGameWorld";
inline constexpr const char* kOffset = "offset";
inline constexpr const char* kZoomOnPinchOrScroll = "zoomOnPinchOrScroll";
inline constexpr const char* kLockX = "lockX";
inline constexpr const char* kLockY = "lockY";
inline constexpr const char* kImportantArea = "importantArea";
inline constexpr const char* kSmoothMovement = "smoothMovement";
inline constexpr const char* kZoomValue = "zoomValue";

// Parallax layers.
inline constexpr const char* kXRatio = "xRatio";
// A layer record without this key reads 0, so the layer keeps its loaded y.
inline constexpr const char* kYRatio = "yRatio";

} // namespace LHCameraKey
