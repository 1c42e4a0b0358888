#pragma once

// Texts of the draw node, shapes, beziers, assets and gravity areas. Printf formats.
namespace LHVisualMessages {

// The draw node's check after each draw (source file, routine, line).
inline constexpr const char* kOpenGLError = "OpenGL error 0x%04X in %s %s %d\n";

// An asset record whose asset file could not be had (the instance's name).
inline constexpr const char* kAssetInfoMissing =
    "WARNING: COULD NOT FIND INFORMATION FOR ASSET %s. This usually means that the asset was created but "
    "not saved. Check your level and in the Scene Navigator, click on the lock icon next to the asset name.";

// Our own guards.
inline constexpr const char* kAssetNestedTooDeep =
    "WARNING: asset %s nests assets more than %d deep (does an asset file name itself?); its children are "
    "skipped";
inline constexpr const char* kAssetCreatedWithoutInfo =
    "WARNING: no information for asset file %s; asset %s not created";
inline constexpr const char* kAssetWithoutGameWorld =
    "WARNING: asset %s is built in a scene without a game-world node; its scale and position are left alone";
inline constexpr const char* kGravityAreaWithoutGameWorld =
    "WARNING: gravity area %s is in a scene without a game-world node; it pushes nothing";
inline constexpr const char* kBezierTooManyPoints =
    "WARNING: bezier %s has %zu points; the path ends at point %d";
inline constexpr const char* kShapeIncompleteTriangle =
    "WARNING: textured shape %s has %zu vertex records, not a multiple of 3; the last %zu are skipped";

} // namespace LHVisualMessages
