/*
 * Gives the scene writer its own names for the runtime's visual record keys and node types. Each
 * constant takes its value from the runtime's constant, so a key changed there reaches the writer
 * on the next build with no second spelling to update.
 */
#pragma once

#include "runtime/nodes/LHNodeRecordKeys.h"
#include "runtime/nodes/LHVisualRecordKeys.h"

// Keys and node types of the visual record kinds (textured shapes, beziers, assets, gravity
// areas) and of asset files: the runtime's own constants.
namespace sw::visualkey {

inline constexpr const char* kTileTexture = LHVisualKey::kTileTexture;
inline constexpr const char* kTileScale = LHVisualKey::kTileScale;
inline constexpr const char* kTriangles = LHVisualKey::kTriangles;
// Names the position in both triangle and outline entries; the texture coordinate and colour keys
// below go only into the triangle entries.
inline constexpr const char* kPoint = LHVisualKey::kPoint;
inline constexpr const char* kUv = LHVisualKey::kUv;
inline constexpr const char* kColor = LHVisualKey::kColor;
inline constexpr const char* kClosed = LHVisualKey::kClosed;
inline constexpr const char* kMainPoint = LHVisualKey::kMainPoint;
inline constexpr const char* kControl1 = LHVisualKey::kControl1;
inline constexpr const char* kHasControl1 = LHVisualKey::kHasControl1;
inline constexpr const char* kControl2 = LHVisualKey::kControl2;
inline constexpr const char* kHasControl2 = LHVisualKey::kHasControl2;
inline constexpr const char* kAssetFile = LHVisualKey::kAssetFile;
inline constexpr const char* kDirection = LHVisualKey::kDirection;
inline constexpr const char* kForce = LHVisualKey::kForce;

} // namespace sw::visualkey

namespace sw::nodetype {

// ShapeRecord passes this to NodeRecord::ofType, which fixes the record's type before any of its
// other keys are set.
inline constexpr const char* kTexturedShape = LHNodeType::kTexturedShape;
inline constexpr const char* kBezier = LHNodeType::kBezier;
inline constexpr const char* kAsset = LHNodeType::kAsset;
inline constexpr const char* kAreaGravity = LHNodeType::kAreaGravity;

} // namespace sw::nodetype
