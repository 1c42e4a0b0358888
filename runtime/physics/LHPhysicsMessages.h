#pragma once

// Texts of the physics code, written once each (printf formats, engine log).
namespace LHPhysicsMessages {

inline constexpr const char* ScaleXZero = "WARNING - SCALE X value CANNOT BE 0 - BODY WILL NOT GET SCALED.";
inline constexpr const char* ScaleYZero = "WARNING - SCALE Y value CANNOT BE 0 - BODY WILL NOT GET SCALED.";
inline constexpr const char* EdgeShape = "EDGE SHAPE";

// Shape names of fixtures made outside the body-shape loader.
inline constexpr const char* UserShapeA = "userShapeA";
inline constexpr const char* UserShapeB = "userShapeB";

// Our own guards: Box2D aborts on such data, so it is skipped instead.
inline constexpr const char* BoxTooSmall =
    "WARNING: shape \"%s\" of node \"%s\": box %g x %g m is empty; no fixture";
inline constexpr const char* CircleTooSmall =
    "WARNING: shape \"%s\" of node \"%s\": circle of radius %g m is empty; no fixture";
inline constexpr const char* PolygonDegenerate =
    "WARNING: shape \"%s\" of node \"%s\": degenerate polygon of %d points; no fixture";
inline constexpr const char* ChainTooShort =
    "WARNING: shape \"%s\" of node \"%s\": chain with fewer than two distinct points; no fixture";
inline constexpr const char* ShapeBeyondWorld =
    "WARNING: shape \"%s\" of node \"%s\": reaches beyond %g m; no fixture";
inline constexpr const char* DensityClamped =
    "WARNING: shape \"%s\" of node \"%s\": density %g kg/m^2 is above %g; clamped";
inline constexpr const char* FixtureWithoutInertia =
    "WARNING: shape \"%s\" of node \"%s\": fixture too small for its distance from the body origin; no "
    "fixture";
inline constexpr const char* BodyFixtureLimit =
    "WARNING: node \"%s\": its body holds %d fixtures, the most allowed; further fixtures skipped";
inline constexpr const char* WorldFixtureLimit =
    "WARNING: the physics world holds %d fixtures, the most allowed; further fixtures skipped";
inline constexpr const char* EdgeTooShort =
    "WARNING: boundary \"%s\" is shorter than the linear slop; no fixture";
inline constexpr const char* RescaledPolygonDegenerate =
    "WARNING: node \"%s\": rescaled polygon would be degenerate; fixture left at its old size";
inline constexpr const char* BodyPoseInvalid =
    "WARNING: node \"%s\": body position or angle is not finite or beyond %g m; no body";
inline constexpr const char* WorldLocked = "WARNING: node \"%s\": physics world is inside a step; %s skipped";

} // namespace LHPhysicsMessages
