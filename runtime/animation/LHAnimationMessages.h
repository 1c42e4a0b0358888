#pragma once

// Diagnostic texts of the animation loader. Printf formats.
namespace LHMessages {

// Engine log.
inline constexpr const char* kUnknownAnimationProperty = "COULD NOT FIND ANIMATION PROPETY %s";
// Standard output.
inline constexpr const char* kSubpropertyNotImplemented =
    "SUBCLASSERS NEED TO IMPLEMENT newSubpropertyForNode\n";
// Engine log: our own guard, since a frame rate of 0 would make every time infinite.
inline constexpr const char* kAnimationFpsInvalid =
    "WARNING: animation %s has no positive \"fps\"; it does not play";

} // namespace LHMessages
