#pragma once

// Keys and node types of the visual record kinds (textured shapes, beziers, assets, gravity
// areas) and of asset files, as their readers expect them.
namespace sw::visualkey {

inline constexpr const char* kTileTexture = "tileTexture";
inline constexpr const char* kTileScale = "tileScale";
inline constexpr const char* kTriangles = "triangles";
inline constexpr const char* kPoint = "point";
inline constexpr const char* kUv = "uv";
inline constexpr const char* kColor = "color";
inline constexpr const char* kClosed = "closed";
inline constexpr const char* kMainPoint = "mainPt";
inline constexpr const char* kControl1 = "ctrl1";
inline constexpr const char* kHasControl1 = "hasCtrl1";
inline constexpr const char* kControl2 = "ctrl2";
inline constexpr const char* kHasControl2 = "hasCtrl2";
inline constexpr const char* kAssetFile = "assetFile";
inline constexpr const char* kDirection = "direction";
inline constexpr const char* kForce = "force";

} // namespace sw::visualkey

namespace sw::nodetype {

inline constexpr const char* kTexturedShape = "LHTexturedShape";
inline constexpr const char* kBezier = "LHBezier";
inline constexpr const char* kAsset = "LHAsset";
inline constexpr const char* kAreaGravity = "LHAreaGravity";

} // namespace sw::nodetype
