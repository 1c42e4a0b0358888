#pragma once

// Texts of the joint and rope nodes (printf formats, engine log).
namespace LHJointMessages {

inline constexpr const char* kNotConnected = "WARNING: Joint %s is not connected to a node";

// Our own guards: Box2D aborts on such joints, so none is made.
inline constexpr const char* kSameBody = "WARNING: joint \"%s\" joins a body to itself; no joint";
inline constexpr const char* kTwoWorlds =
    "WARNING: joint \"%s\" joins bodies or joints of two physics worlds; no joint";
inline constexpr const char* kPulleyRatio =
    "WARNING: pulley joint \"%s\" has ratio %g, not above %g; no joint";
inline constexpr const char* kGearOverOtherKind =
    "WARNING: gear joint \"%s\" couples joints that are not all revolute or prismatic; no joint";
inline constexpr const char* kGearOverFixedBody =
    "WARNING: gear joint \"%s\" couples a joint whose second body is not dynamic; no joint";
inline constexpr const char* kZeroAxis = "WARNING: joint \"%s\" has a zero axis; no joint";
inline constexpr const char* kAnchorBeyondWorld = "WARNING: joint \"%s\" is anchored beyond %g m; no joint";
// A rope's record asking for more samples than are drawn: name, asked, used.
inline constexpr const char* kTooManyRopeSegments =
    "WARNING: rope \"%s\" asks for %d segments; drawn with %d";

} // namespace LHJointMessages
