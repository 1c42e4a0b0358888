/*
 * Stateless sign and unit conversions, applied before values reach Box2D.
 */
#include "runtime/joints/LHJointUnits.h"

#include "runtime/util/LHConfig.h"

namespace LHJointUnits {

float radiansFromDegrees(float degrees)
{
    // 90 degrees becomes about -1.571 radians.
    return degrees * -1.0f * LHConfig::kDegreesToRadians;
}

float radiansPerSecondFromTurns(float turns, double sign)
{
    // Half a turn per second with sign 1 becomes about 3.142 radians per second.
    return static_cast<float>(static_cast<double>(turns) * sign * 360.0 *
                              static_cast<double>(LHConfig::kDegreesToRadians));
}

void increasing(float a, float b, float& lower, float& upper)
{
    lower = a < b ? a : b;
    upper = a < b ? b : a;
}

b2Vec2 box2dAxis(eng::Vec2 axis)
{
    return b2Vec2(-axis.x, axis.y);
}

} // namespace LHJointUnits
