#pragma once

// The physics tuning numbers, with units: the physics space and the game-world node's stepping.
// Nothing in a scene file changes these.
namespace LHPhysicsSettings {

// Points per metre, for every conversion between node points and physics metres.
inline constexpr float kPointsPerMeter = 32.0f;

// Longest physics sub-step, seconds.
inline constexpr float kFixedTimeStep = 1.0f / 120.0f;
// A remainder shorter than this joins the sub-step before it, seconds.
inline constexpr float kMinimumTimeStep = 1.0f / 600.0f;
inline constexpr int kVelocityIterations = 8;
inline constexpr int kPositionIterations = 8;
// Most sub-steps per frame; time beyond them is dropped.
inline constexpr int kMaxSteps = 2;

} // namespace LHPhysicsSettings
