#pragma once

// Top-level keys of a scene file, of its device records, and the names the loader gives.
namespace LHSceneKey {
inline constexpr const char* kAspect = "aspect";
inline constexpr const char* kDesignResolution = "designResolution";
inline constexpr const char* kDevices = "devices";
inline constexpr const char* kDeviceSize = "size";
inline constexpr const char* kDeviceSuffix = "suffix";
inline constexpr const char* kDeviceRatio = "ratio";
inline constexpr const char* kTracedFixtures = "tracedFixtures";
inline constexpr const char* kBackgroundColor = "backgroundColor";
inline constexpr const char* kGameWorld = "gameWorld";
inline constexpr const char* kPhysicsBoundaries = "physicsBoundaries";
// The per-device entry used when the running device has none of its own.
inline constexpr const char* kGeneral = "general";
inline constexpr const char* kUseGlobalGravity = "useGlobalGravity";
inline constexpr const char* kGlobalGravityDirection = "globalGravityDirection";
inline constexpr const char* kGlobalGravityForce = "globalGravityForce";

// Asset files lie beside the scene file: folder, asset name, this extension.
inline constexpr const char* kAssetExtension = ".plist";

inline constexpr const char* kTopBoundary = "LHPhysicsTopBoundary";
inline constexpr const char* kRightBoundary = "LHPhysicsRightBoundary";
inline constexpr const char* kBottomBoundary = "LHPhysicsBottomBoundary";
inline constexpr const char* kLeftBoundary = "LHPhysicsLeftBoundary";
} // namespace LHSceneKey
