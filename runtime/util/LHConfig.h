#pragma once

// Tuning numbers of the scene runtime, each with its unit (those of physics: LHPhysicsSettings.h).
namespace LHConfig {

// Angles: node rotations are degrees, body angles radians (single precision, as the files expect).
inline constexpr float kDegreesToRadians = 0.017453292f;
inline constexpr float kRadiansToDegrees = 57.29578f;

// A two-finger move in which either touch moved less than this along both axes is no pinch (points).
inline constexpr float kStillFingerThreshold = 2.0f;
// Fixed priority of a scene's mouse listener.
inline constexpr int kMouseListenerPriority = 1;
// Scale step handed to each zoomable camera per pinch move (negative when the fingers came closer).
inline constexpr float kPinchZoomStep = 0.2f;
// Each wheel event changes the game world's scale by this fraction of itself.
inline constexpr double kWheelZoomFactor = 0.025;

// Digits after the decimal point that a scene-file real keeps; later ones are ignored.
inline constexpr int kRealFractionDigits = 7;

// Two device sizes match when each side differs by at most this (pixels).
inline constexpr float kDeviceSizeTolerance = 1.1920929e-7f;

} // namespace LHConfig
