#pragma once

// Keys of the records of textured shapes, beziers, assets and gravity areas, and of asset files.
namespace LHVisualKey {

// Textured shapes.
inline constexpr const char* TileTexture = "tileTexture";
inline constexpr const char* TileScale = "tileScale";
inline constexpr const char* Triangles = "triangles";
inline constexpr const char* Point = "point";
inline constexpr const char* Uv = "uv";
inline constexpr const char* Color = "color";
inline constexpr const char* Points = "points";

// Beziers.
inline constexpr const char* Closed = "closed";
inline constexpr const char* MainPoint = "mainPt";
inline constexpr const char* Control1 = "ctrl1";
inline constexpr const char* HasControl1 = "hasCtrl1";
inline constexpr const char* Control2 = "ctrl2";
inline constexpr const char* HasControl2 = "hasCtrl2";

// Assets and asset files.
inline constexpr const char* AssetFile = "assetFile";
inline constexpr const char* TracedFixtures = "tracedFixtures";

// Gravity areas.
inline constexpr const char* Direction = "direction";
inline constexpr const char* Force = "force";
inline constexpr const char* Type = "type";

} // namespace LHVisualKey
