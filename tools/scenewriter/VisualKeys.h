#pragma once

// Keys and node types of the visual record kinds (textured shapes, beziers, assets, gravity
// areas) and of asset files, as their readers expect them.
namespace sw::visualkey {

inline constexpr const char* tileTexture = "tileTexture";
inline constexpr const char* tileScale = "tileScale";
inline constexpr const char* triangles = "triangles";
inline constexpr const char* point = "point";
inline constexpr const char* uv = "uv";
inline constexpr const char* color = "color";
inline constexpr const char* closed = "closed";
inline constexpr const char* mainPoint = "mainPt";
inline constexpr const char* control1 = "ctrl1";
inline constexpr const char* hasControl1 = "hasCtrl1";
inline constexpr const char* control2 = "ctrl2";
inline constexpr const char* hasControl2 = "hasCtrl2";
inline constexpr const char* assetFile = "assetFile";
inline constexpr const char* direction = "direction";
inline constexpr const char* force = "force";

} // namespace sw::visualkey

namespace sw::nodetype {

inline constexpr const char* texturedShape = "LHTexturedShape";
inline constexpr const char* bezier = "LHBezier";
inline constexpr const char* asset = "LHAsset";
inline constexpr const char* areaGravity = "LHAreaGravity";

} // namespace sw::nodetype
