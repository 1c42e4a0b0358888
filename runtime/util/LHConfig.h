#pragma once

// Tuning numbers of the scene runtime, each with its unit.
namespace LHConfig {

// Physics space: points per metre, for every conversion between the two.
inline constexpr float PointsPerMeter = 32.0f;
// Angles: node rotations are degrees, body angles radians (single precision, as the files expect).
inline constexpr float DegreesToRadians = 0.017453292f;
inline constexpr float RadiansToDegrees = 57.29578f;

// A two-finger move in which either touch moved less than this along both axes is no pinch (points).
inline constexpr float StillFingerThreshold = 2.0f;
// Fixed priority of a scene's mouse listener.
inline constexpr int MouseListenerPriority = 1;

// Digits after the decimal point that a scene-file real keeps; later ones are ignored.
inline constexpr int RealFractionDigits = 7;

// Two device sizes match when each side differs by at most this (pixels).
inline constexpr float DeviceSizeTolerance = 1.1920929e-7f;

} // namespace LHConfig
