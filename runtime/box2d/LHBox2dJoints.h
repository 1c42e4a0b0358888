#pragma once

#include "runtime/util/LHLimits.h"

#include <box2d/box2d.h>
#include <string>

// Makes the joints of the joint and rope nodes in Box2D 2.4 terms: springs from frequency and
// damping ratio, ropes as distance joints with a free minimum. Each maker first checks what
// Box2D would abort on or corrupt (a body joined to itself, bodies or joints of two worlds, a
// pulley ratio not above b2_epsilon, a gear over joints that are neither revolute nor prismatic
// or whose second body is not dynamic, a zero axis) or could not simulate (an anchor beyond the
// world), and then makes no joint and logs one line naming `name`. The numbers of the definition
// are held within their bounds (LHLimits.h), and axes go to Box2D as unit vectors. Anchors in
// metres, angles in radians counter-clockwise.
class LHBox2dJoints {
public:
    // What every joint has: its two bodies, whether they collide, the owning node's name.
    struct Ends {
        b2Body* bodyA = nullptr;
        b2Body* bodyB = nullptr;
        bool collideConnected = false;
        std::string name;
    };
    struct Distance {
        b2Vec2 worldAnchorA{0, 0}, worldAnchorB{0, 0};
        float frequencyHz = 0, dampingRatio = 0;
    };
    struct Revolute {
        b2Vec2 worldAnchor{0, 0};
        bool enableLimit = false, enableMotor = false;
        float lowerAngle = 0, upperAngle = 0, maxMotorTorque = 0, motorSpeed = 0;
    };
    struct Prismatic {
        b2Vec2 worldAnchor{0, 0}, axis{0, 0};
        bool enableLimit = false, enableMotor = false;
        float lowerTranslation = 0, upperTranslation = 0, maxMotorForce = 0, motorSpeed = 0;
    };
    struct Wheel {
        b2Vec2 worldAnchor{0, 0}, axis{0, 0};
        bool enableMotor = false;
        float maxMotorTorque = 0, motorSpeed = 0, frequencyHz = 0, dampingRatio = 0;
    };
    struct Weld {
        b2Vec2 worldAnchor{0, 0};
        float frequencyHz = 0, dampingRatio = 0;
    };
    struct Pulley {
        b2Vec2 groundAnchorA{0, 0}, groundAnchorB{0, 0}, worldAnchorA{0, 0}, worldAnchorB{0, 0};
        float ratio = 0;
    };
    struct Gear {
        b2Joint* joint1 = nullptr;
        b2Joint* joint2 = nullptr;
        float ratio = 0;
    };
    // Keeps the anchors at most maxLength apart and lets them come as close as they like. Box2D's
    // vectors start unset, so every anchor here starts at the origin.
    struct Rope {
        b2Vec2 localAnchorA{0, 0}, localAnchorB{0, 0};
        float maxLength = 0;
    };

    // The length of a spring's and of a cut rope's span joint, metres: no practical limit.
    static float unlimitedLength();
    // The shortest rope length kept: shorter ones would make Box2D hold the anchors rigidly.
    static float shortestRopeLength();

    // Null when no joint was made. The world is the bodies'.
    static b2Joint* createDistance(const Ends& ends, const Distance& d);
    static b2Joint* createRevolute(const Ends& ends, const Revolute& d);
    static b2Joint* createPrismatic(const Ends& ends, const Prismatic& d);
    static b2Joint* createWheel(const Ends& ends, const Wheel& d);
    static b2Joint* createWeld(const Ends& ends, const Weld& d);
    static b2Joint* createPulley(const Ends& ends, const Pulley& d);
    static b2Joint* createGear(const Ends& ends, const Gear& d);
    static b2Joint* createRope(const Ends& ends, const Rope& d);

    // `local` (metres, the body's frame) in world metres; where a body stands; a joint's world.
    static b2Vec2 worldPoint(const b2Body* body, const b2Vec2& local);
    static b2Vec2 positionOf(const b2Body* body);
    static b2World* worldOf(b2Joint* joint);

    // The free end of a cut rope half: a dynamic body at `position` with one sensor circle of
    // `radius` (held within its bound, reported under `ropeName`).
    static b2Body* createRopeEnd(b2World* world, const b2Vec2& position, float radius,
                                 const std::string& ropeName);

private:
    static bool bodiesUsable(const Ends& ends);
    static b2World* worldOf(const Ends& ends);
    // `value` held within `bound`, reported under the joint's name.
    static float held(const Ends& ends, const LHLimits::Bound& bound, float value);
    static b2Joint* create(const Ends& ends, b2JointDef& definition);
};
