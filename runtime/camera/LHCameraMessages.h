#pragma once

// Texts of the camera and the parallax (engine log).
namespace LHCameraMessages {

inline constexpr const char* kAlreadyLooking =
    "Camera is already looking somewhere. Please first reset lookAt by calling resetLookAt";
inline constexpr const char* kNoLookToReset =
    "[ lookAtPosition: inSeconds:] must be used first. Cannot reset camera look.";

// Our own guards.
inline constexpr const char* kCameraWithoutGameWorld =
    "WARNING: camera %s is in a scene without a game-world node; it moves and zooms nothing";
inline constexpr const char* kParallaxWithoutGameWorld =
    "WARNING: parallax %s is in a scene without a game-world node; its layers stay where they are";

} // namespace LHCameraMessages
