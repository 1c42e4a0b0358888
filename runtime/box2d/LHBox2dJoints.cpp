#include "runtime/box2d/LHBox2dJoints.h"

#include "engine/core/Log.h"
#include "runtime/box2d/LHBox2dBounds.h"
#include "runtime/box2d/LHBox2dGeometry.h"
#include "runtime/joints/LHJointMessages.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr float kRopeEndDensity = 1.0f;
constexpr float kRopeEndFriction = 0.2f;
constexpr float kRopeEndRestitution = 0.2f;

// A prismatic or wheel joint slides along its axis, which Box2D takes as a unit vector: the
// prismatic joint normalises it (and aborts on a zero one), the wheel joint does not, and a long
// axis scales its constraints until they overflow. Scaled by its larger component first, any
// finite axis but zero normalises. False, with one line, for a zero axis.
bool unitAxis(const b2Vec2& axis, const std::string& jointName, b2Vec2& unit)
{
    const float larger = std::max(std::fabs(axis.x), std::fabs(axis.y));
    if (!(larger > 0.0f) || !std::isfinite(larger)) {
        eng::log(LHJointMessages::kZeroAxis, jointName.c_str());
        return false;
    }
    unit = b2Vec2(axis.x / larger, axis.y / larger);
    unit.Normalize();
    return true;
}

bool canBeGeared(const b2Joint* joint)
{
    return joint && (joint->GetType() == e_revoluteJoint || joint->GetType() == e_prismaticJoint);
}

// Box2D's gear moves the second body of each joint it couples, which must be dynamic.
bool movesGearedBody(b2Joint* joint)
{
    return joint->GetBodyB()->GetType() == b2_dynamicBody;
}

// Every point a joint is anchored at lies within the world, or no joint is made.
bool anchorsWithinWorld(const std::string& jointName, std::initializer_list<b2Vec2> anchors)
{
    for (const b2Vec2& anchor : anchors) {
        if (!LHBox2dGeometry::isWithinWorld(anchor)) {
            eng::log(LHJointMessages::kAnchorBeyondWorld, jointName.c_str(), LHLimits::kMaximumCoordinate);
            return false;
        }
    }
    return true;
}

// The two ends of a limit, each held within `bound`, in increasing order.
void heldLimits(b2World* world, const std::string& jointName, const LHLimits::Bound& bound, float& lower,
                float& upper)
{
    const float a = LHBox2dBounds::held(world, jointName, bound, lower);
    const float b = LHBox2dBounds::held(world, jointName, bound, upper);
    lower = std::min(a, b);
    upper = std::max(a, b);
}

} // namespace

float LHBox2dJoints::unlimitedLength()
{
    // Far beyond any two points of the world. The largest float would do as well, but Box2D divides
    // the slack to the limit by the time step, and an infinite bias times the zero mass of a joint
    // whose bodies cannot move (a static one and a dynamic one without fixtures) is NaN.
    return 1.0e6f * LHLimits::kMaximumCoordinate;
}

float LHBox2dJoints::shortestRopeLength()
{
    // Box2D raises a distance joint's minimum to the linear slop and holds min == max rigidly.
    return 2.0f * b2_linearSlop;
}

bool LHBox2dJoints::bodiesUsable(const Ends& ends)
{
    if (!ends.bodyA || !ends.bodyB) return false;
    if (ends.bodyA == ends.bodyB) {
        eng::log(LHJointMessages::kSameBody, ends.name.c_str());
        return false;
    }
    // A scene may hold more than one game world; a joint across two corrupts both.
    if (ends.bodyA->GetWorld() != ends.bodyB->GetWorld()) {
        eng::log(LHJointMessages::kTwoWorlds, ends.name.c_str());
        return false;
    }
    return true;
}

b2Joint* LHBox2dJoints::create(const Ends& ends, b2JointDef& definition)
{
    definition.collideConnected = ends.collideConnected;
    return ends.bodyA->GetWorld()->CreateJoint(&definition);
}

b2World* LHBox2dJoints::worldOf(const Ends& ends)
{
    return ends.bodyA->GetWorld();
}

float LHBox2dJoints::held(const Ends& ends, const LHLimits::Bound& bound, float value)
{
    return LHBox2dBounds::held(worldOf(ends), ends.name, bound, value);
}

b2Joint* LHBox2dJoints::createDistance(const Ends& ends, const Distance& d)
{
    if (!bodiesUsable(ends) || !anchorsWithinWorld(ends.name, {d.worldAnchorA, d.worldAnchorB}))
        return nullptr;
    b2DistanceJointDef definition;
    definition.Initialize(ends.bodyA, ends.bodyB, d.worldAnchorA, d.worldAnchorB);
    const float frequency = held(ends, LHLimits::kFrequency, d.frequencyHz);
    if (frequency > 0.0f) {
        // A spring pulls towards the rest length from either side, with no limits.
        b2LinearStiffness(definition.stiffness, definition.damping, frequency,
                          held(ends, LHLimits::kDampingRatio, d.dampingRatio), ends.bodyA, ends.bodyB);
        definition.minLength = 0.0f;
        definition.maxLength = unlimitedLength();
    }
    return create(ends, definition);
}

b2Joint* LHBox2dJoints::createRevolute(const Ends& ends, const Revolute& d)
{
    if (!bodiesUsable(ends) || !anchorsWithinWorld(ends.name, {d.worldAnchor})) return nullptr;
    b2RevoluteJointDef definition;
    definition.Initialize(ends.bodyA, ends.bodyB, d.worldAnchor);
    definition.enableLimit = d.enableLimit;
    definition.enableMotor = d.enableMotor;
    definition.lowerAngle = d.lowerAngle;
    definition.upperAngle = d.upperAngle;
    heldLimits(worldOf(ends), ends.name, LHLimits::kLimitAngle, definition.lowerAngle, definition.upperAngle);
    definition.maxMotorTorque = held(ends, LHLimits::kMotorTorque, d.maxMotorTorque);
    definition.motorSpeed = held(ends, LHLimits::kMotorSpeed, d.motorSpeed);
    return create(ends, definition);
}

b2Joint* LHBox2dJoints::createPrismatic(const Ends& ends, const Prismatic& d)
{
    b2Vec2 axis;
    if (!bodiesUsable(ends) || !anchorsWithinWorld(ends.name, {d.worldAnchor}) ||
        !unitAxis(d.axis, ends.name, axis))
        return nullptr;
    b2PrismaticJointDef definition;
    definition.Initialize(ends.bodyA, ends.bodyB, d.worldAnchor, axis);
    definition.enableLimit = d.enableLimit;
    definition.enableMotor = d.enableMotor;
    definition.lowerTranslation = d.lowerTranslation;
    definition.upperTranslation = d.upperTranslation;
    heldLimits(worldOf(ends), ends.name, LHLimits::kLimitTranslation, definition.lowerTranslation,
               definition.upperTranslation);
    definition.maxMotorForce = held(ends, LHLimits::kMotorForce, d.maxMotorForce);
    definition.motorSpeed = held(ends, LHLimits::kMotorSpeed, d.motorSpeed);
    return create(ends, definition);
}

b2Joint* LHBox2dJoints::createWheel(const Ends& ends, const Wheel& d)
{
    b2Vec2 axis;
    if (!bodiesUsable(ends) || !anchorsWithinWorld(ends.name, {d.worldAnchor}) ||
        !unitAxis(d.axis, ends.name, axis))
        return nullptr;
    b2WheelJointDef definition;
    definition.Initialize(ends.bodyA, ends.bodyB, d.worldAnchor, axis);
    definition.enableMotor = d.enableMotor;
    definition.maxMotorTorque = held(ends, LHLimits::kMotorTorque, d.maxMotorTorque);
    definition.motorSpeed = held(ends, LHLimits::kMotorSpeed, d.motorSpeed);
    b2LinearStiffness(definition.stiffness, definition.damping,
                      held(ends, LHLimits::kFrequency, d.frequencyHz),
                      held(ends, LHLimits::kDampingRatio, d.dampingRatio), ends.bodyA, ends.bodyB);
    return create(ends, definition);
}

b2Joint* LHBox2dJoints::createWeld(const Ends& ends, const Weld& d)
{
    if (!bodiesUsable(ends) || !anchorsWithinWorld(ends.name, {d.worldAnchor})) return nullptr;
    b2WeldJointDef definition;
    definition.Initialize(ends.bodyA, ends.bodyB, d.worldAnchor);
    b2AngularStiffness(definition.stiffness, definition.damping,
                       held(ends, LHLimits::kFrequency, d.frequencyHz),
                       held(ends, LHLimits::kDampingRatio, d.dampingRatio), ends.bodyA, ends.bodyB);
    return create(ends, definition);
}

b2Joint* LHBox2dJoints::createPulley(const Ends& ends, const Pulley& d)
{
    if (!bodiesUsable(ends)) return nullptr;
    // Also false for NaN.
    if (!(d.ratio > b2_epsilon)) {
        eng::log(LHJointMessages::kPulleyRatio, ends.name.c_str(), d.ratio, b2_epsilon);
        return nullptr;
    }
    if (!anchorsWithinWorld(ends.name, {d.groundAnchorA, d.groundAnchorB, d.worldAnchorA, d.worldAnchorB}))
        return nullptr;
    b2PulleyJointDef definition;
    definition.Initialize(ends.bodyA, ends.bodyB, d.groundAnchorA, d.groundAnchorB, d.worldAnchorA,
                          d.worldAnchorB, held(ends, LHLimits::kPulleyRatio, d.ratio));
    return create(ends, definition);
}

b2Joint* LHBox2dJoints::createGear(const Ends& ends, const Gear& d)
{
    if (!bodiesUsable(ends)) return nullptr;
    if (!canBeGeared(d.joint1) || !canBeGeared(d.joint2)) {
        eng::log(LHJointMessages::kGearOverOtherKind, ends.name.c_str());
        return nullptr;
    }
    if (LHBox2dJoints::worldOf(d.joint1) != worldOf(ends) ||
        LHBox2dJoints::worldOf(d.joint2) != worldOf(ends)) {
        eng::log(LHJointMessages::kTwoWorlds, ends.name.c_str());
        return nullptr;
    }
    if (!movesGearedBody(d.joint1) || !movesGearedBody(d.joint2)) {
        eng::log(LHJointMessages::kGearOverFixedBody, ends.name.c_str());
        return nullptr;
    }
    b2GearJointDef definition;
    definition.bodyA = ends.bodyA;
    definition.bodyB = ends.bodyB;
    definition.joint1 = d.joint1;
    definition.joint2 = d.joint2;
    definition.ratio = held(ends, LHLimits::kGearRatio, d.ratio);
    return create(ends, definition);
}

b2Joint* LHBox2dJoints::createRope(const Ends& ends, const Rope& d)
{
    if (!bodiesUsable(ends) || !anchorsWithinWorld(ends.name, {worldPoint(ends.bodyA, d.localAnchorA),
                                                               worldPoint(ends.bodyB, d.localAnchorB)}))
        return nullptr;
    b2DistanceJointDef definition;
    definition.bodyA = ends.bodyA;
    definition.bodyB = ends.bodyB;
    definition.localAnchorA = d.localAnchorA;
    definition.localAnchorB = d.localAnchorB;
    // Also for NaN: the comparison keeps the shortest length.
    const float length = d.maxLength > shortestRopeLength() ? d.maxLength : shortestRopeLength();
    definition.length = length;
    definition.minLength = 0.0f;
    definition.maxLength = length;
    definition.stiffness = 0.0f;
    definition.damping = 0.0f;
    return create(ends, definition);
}

b2Vec2 LHBox2dJoints::worldPoint(const b2Body* body, const b2Vec2& local)
{
    return body->GetWorldPoint(local);
}

b2Vec2 LHBox2dJoints::positionOf(const b2Body* body)
{
    return body->GetPosition();
}

b2World* LHBox2dJoints::worldOf(b2Joint* joint)
{
    return joint->GetBodyA()->GetWorld();
}

b2Body* LHBox2dJoints::createRopeEnd(b2World* world, const b2Vec2& position, float radius,
                                     const std::string& ropeName)
{
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = position;
    b2Body* body = world->CreateBody(&definition);
    body->SetFixedRotation(false);
    body->SetGravityScale(1.0f);
    body->SetSleepingAllowed(true);
    b2CircleShape circle;
    // A negative radius makes an inverted box that Box2D's broad phase aborts on (NaN too); a huge
    // one an infinite mass.
    circle.m_radius = LHBox2dBounds::held(world, ropeName, LHLimits::kRopeEndRadius, radius);
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = kRopeEndDensity;
    fixture.friction = kRopeEndFriction;
    fixture.restitution = kRopeEndRestitution;
    fixture.isSensor = true;
    body->CreateFixture(&fixture);
    return body;
}
