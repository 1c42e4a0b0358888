#pragma once

// Texts of the physics code, written once each (printf formats, engine log).
namespace LHPhysicsMessages {

inline constexpr const char* kScaleXZero = "WARNING - SCALE X value CANNOT BE 0 - BODY WILL NOT GET SCALED.";
inline constexpr const char* kScaleYZero = "WARNING - SCALE Y value CANNOT BE 0 - BODY WILL NOT GET SCALED.";
inline constexpr const char* kEdgeShape = "EDGE SHAPE";

// Shape names of fixtures made outside the body-shape loader.
inline constexpr const char* kUserShapeA = "userShapeA";
inline constexpr const char* kUserShapeB = "userShapeB";

// Our own guards: Box2D aborts on such data, so it is skipped instead.
inline constexpr const char* kBoxTooSmall =
    "WARNING: shape \"%s\" of node \"%s\": box %g x %g m is empty; no fixture";
inline constexpr const char* kCircleTooSmall =
    "WARNING: shape \"%s\" of node \"%s\": circle of radius %g m is empty; no fixture";
inline constexpr const char* kPolygonDegenerate =
    "WARNING: shape \"%s\" of node \"%s\": degenerate polygon of %d points; no fixture";
inline constexpr const char* kChainTooShort =
    "WARNING: shape \"%s\" of node \"%s\": chain with fewer than two distinct points; no fixture";
inline constexpr const char* kShapeBeyondWorld =
    "WARNING: shape \"%s\" of node \"%s\": reaches beyond %g m; no fixture";
inline constexpr const char* kDensityBounded =
    "WARNING: shape \"%s\" of node \"%s\": density %g kg/m^2 is outside %g to %g; held at %g";
inline constexpr const char* kFixtureWithoutInertia =
    "WARNING: shape \"%s\" of node \"%s\": fixture too small for its distance from the body origin; no "
    "fixture";
inline constexpr const char* kBodyFixtureLimit =
    "WARNING: node \"%s\": its body holds %d fixtures, the most allowed; further fixtures skipped";
inline constexpr const char* kWorldFixtureLimit =
    "WARNING: the physics world holds %d fixtures, the most allowed; further fixtures skipped";
inline constexpr const char* kWorldContactLimit =
    "WARNING: the physics world holds %d contacts, the most allowed; no new contact until one ends";
inline constexpr const char* kChainTooLong =
    "WARNING: shape \"%s\" of node \"%s\": chain of more than %d vertices; the rest are left out";
inline constexpr const char* kEdgeTooShort =
    "WARNING: boundary \"%s\" is shorter than the linear slop; no fixture";
inline constexpr const char* kRescaledPolygonDegenerate =
    "WARNING: node \"%s\": rescaled polygon would be degenerate; fixture left at its old size";
inline constexpr const char* kBodyPoseInvalid =
    "WARNING: node \"%s\": body position or angle is not finite or beyond %g m; no body";
inline constexpr const char* kBodyMovedBeyondWorld =
    "WARNING: node \"%s\" was moved beyond %g m; its body stays where it was (said once per world)";
inline constexpr const char* kRescaledBeyondWorld =
    "WARNING: node \"%s\": rescaled fixture would reach beyond %g m; fixture left at its old size";
// A number of a file held within its bounds (LHLimits.h): the owner, the quantity, the value, the
// range and the value used. Said once per quantity and world.
inline constexpr const char* kValueBounded =
    "WARNING: \"%s\": %s %g is outside %g to %g; %g is used (said once per world)";
inline constexpr const char* kWorldLocked =
    "WARNING: node \"%s\": physics world is inside a step; %s skipped";

} // namespace LHPhysicsMessages
