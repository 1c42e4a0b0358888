#pragma once

// Keys of the records of textured shapes, beziers, assets and gravity areas, and of asset files.
namespace LHVisualKey {

// Textured shapes.
inline constexpr const char* kTileTexture = "tileTexture";
inline constexpr const char* kTileScale = "tileScale";
inline constexpr const char* kTriangles = "triangles";
inline constexpr const char* kPoint = "point";
inline constexpr const char* kUv = "uv";
inline constexpr const char* kColor = "color";
inline constexpr const char* kPoints = "points";

// Beziers.
inline constexpr const char* kClosed = "closed";
inline constexpr const char* kMainPoint = "mainPt";
inline constexpr const char* kControl1 = "ctrl1";
inline constexpr const char* kHasControl1 = "hasCtrl1";
inline constexpr const char* kControl2 = "ctrl2";
inline constexpr const char* kHasControl2 = "hasCtrl2";

// Assets and asset files.
inline constexpr const char* kAssetFile = "assetFile";
inline constexpr const char* kTracedFixtures = "tracedFixtures";

// Gravity areas.
inline constexpr const char* kDirection = "direction";
inline constexpr const char* kForce = "force";
inline constexpr const char* kType = "type";

} // namespace LHVisualKey
