#pragma once

// Top-level keys of a scene file, of its device records, and the names the loader gives.
namespace LHSceneKey {
inline constexpr const char* Aspect = "aspect";
inline constexpr const char* DesignResolution = "designResolution";
inline constexpr const char* Devices = "devices";
inline constexpr const char* DeviceSize = "size";
inline constexpr const char* DeviceSuffix = "suffix";
inline constexpr const char* DeviceRatio = "ratio";
inline constexpr const char* TracedFixtures = "tracedFixtures";
inline constexpr const char* BackgroundColor = "backgroundColor";
inline constexpr const char* GameWorld = "gameWorld";
inline constexpr const char* PhysicsBoundaries = "physicsBoundaries";
// The per-device entry used when the running device has none of its own.
inline constexpr const char* General = "general";
inline constexpr const char* UseGlobalGravity = "useGlobalGravity";
inline constexpr const char* GlobalGravityDirection = "globalGravityDirection";
inline constexpr const char* GlobalGravityForce = "globalGravityForce";

// Asset files lie beside the scene file: folder, asset name, this extension.
inline constexpr const char* AssetExtension = ".plist";

inline constexpr const char* TopBoundary = "LHPhysicsTopBoundary";
inline constexpr const char* RightBoundary = "LHPhysicsRightBoundary";
inline constexpr const char* BottomBoundary = "LHPhysicsBottomBoundary";
inline constexpr const char* LeftBoundary = "LHPhysicsLeftBoundary";
} // namespace LHSceneKey
