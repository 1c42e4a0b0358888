#pragma once

// What a scene file may ask of the runtime, each with its unit. The limits stand far above any
// real level and low enough that the worst file still loads and steps in well under a second;
// a record beyond one is bounded or skipped with one log line.
namespace LHLimits {

// A range that a number from a file is held within, and the name its log line gives it.
struct Bound {
    const char* quantity;
    float lowest;
    float highest;
};

// Geometry of bodies and joints, metres: the largest coordinate, half-extent or radius of a
// fixture, body position and joint anchor. Beyond it Box2D's float arithmetic (time of impact,
// mass) overflows or loses all precision.
inline constexpr float kMaximumCoordinate = 1.0e4f;
// Fixture material, kg per square metre: with kMaximumCoordinate, mass and rotational inertia stay
// finite, and with the smallest fixture Box2D makes, no impulse of a file gives an infinite speed.
inline constexpr float kMaximumDensity = 1.0e6f;
inline constexpr float kMinimumDensity = 1.0e-3f;

// Fixtures on one body and in one world. Box2D walks the contacts of a body for each new pair: a
// few bodies of many overlapping fixtures each would make that walk long even with the contacts
// bounded.
inline constexpr int kMaximumFixturesPerBody = 32;
inline constexpr int kMaximumFixturesPerWorld = 1024;
// Contacts in one world at once (a pair of fixtures whose boxes overlap is one). Box2D walks a
// body's contacts for each new pair, and its time-of-impact pass grows with the square of the
// contacts: this bounds the cost of crowds of overlapping fixtures, far above the few dozen
// contacts of a real level.
inline constexpr int kMaximumContactsPerWorld = 1024;
// Vertices of one chain fixture (a bezier's or a shape's outline), after near points are dropped.
inline constexpr int kMaximumChainVertices = 4096;

// Main points of one bezier path read from its record (each gives 25 samples).
inline constexpr int kMaximumBezierPoints = 160;
// Catenary samples of a rope, taken at every frame.
inline constexpr int kMaximumRopeSegments = 1024;
// Surface lines of a water, each sampled and drawn at every frame.
inline constexpr int kMaximumWaterLines = 4096;
// Assets nested in assets that still build their children (an asset file may name itself).
inline constexpr int kMaximumAssetNesting = 16;
// Nodes that the assets of one scene build in all, nested assets included.
inline constexpr int kMaximumAssetNodes = 10000;

// Numbers of bodies and fixtures.
inline constexpr Bound kFriction{"friction", 0.0f, 100.0f};
inline constexpr Bound kRestitution{"restitution", 0.0f, 10.0f};
inline constexpr Bound kGravityScale{"gravity scale", -100.0f, 100.0f};
// Per second.
inline constexpr Bound kLinearDamping{"linear damping", 0.0f, 1000.0f};
inline constexpr Bound kAngularDamping{"angular damping", 0.0f, 1000.0f};
// Radians per second.
inline constexpr Bound kAngularVelocity{"angular velocity", -1000.0f, 1000.0f};
// Metres per second, each component.
inline constexpr Bound kLinearVelocity{"linear velocity", -1000.0f, 1000.0f};

// The scene's gravity, metres per second squared, each component.
inline constexpr Bound kGravity{"gravity", -1000.0f, 1000.0f};
// A gravity area's force (divided by 32 into the impulse it gives each frame) and each component
// of its direction, which is used as it stands.
inline constexpr Bound kAreaForce{"gravity-area force", -1.0e4f, 1.0e4f};
inline constexpr Bound kAreaDirection{"gravity-area direction", -100.0f, 100.0f};

// A water's density (kg per square metre) and the speed of its current (metres per second): the
// buoyancy and drag forces are made of them at every step.
inline constexpr Bound kWaterDensity{"water density", -1000.0f, 1000.0f};
inline constexpr Bound kWaterCurrent{"water current", -1000.0f, 1000.0f};

// Numbers of joints.
// Hertz, and the ratio to critical damping, of springs.
inline constexpr Bound kFrequency{"spring frequency", 0.0f, 1000.0f};
inline constexpr Bound kDampingRatio{"damping ratio", 0.0f, 1000.0f};
// Newton metres, newtons.
inline constexpr Bound kMotorTorque{"motor torque", 0.0f, 1.0e7f};
inline constexpr Bound kMotorForce{"motor force", 0.0f, 1.0e7f};
// Radians per second, or metres per second along a prismatic axis.
inline constexpr Bound kMotorSpeed{"motor speed", -1000.0f, 1000.0f};
// Radians.
inline constexpr Bound kLimitAngle{"limit angle", -1000.0f, 1000.0f};
// Metres.
inline constexpr Bound kLimitTranslation{"limit translation", -kMaximumCoordinate, kMaximumCoordinate};
inline constexpr Bound kPulleyRatio{"pulley ratio", 0.0f, 1000.0f};
inline constexpr Bound kGearRatio{"gear ratio", -1000.0f, 1000.0f};
// Metres: the sensor circle at the free end of a cut rope.
inline constexpr Bound kRopeEndRadius{"rope end radius", 0.0f, 100.0f};

} // namespace LHLimits
