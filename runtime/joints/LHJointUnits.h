#pragma once

#include "engine/core/Geometry.h"

#include <box2d/b2_math.h>

// The conversions from joint records (degrees clockwise, turns per second, editor axes) to
// what Box2D takes (radians counter-clockwise).
namespace LHJointUnits {

// value x -1 x pi/180, in single precision.
float radiansFromDegrees(float degrees);
// value x sign x 360 x pi/180, computed in double precision.
float radiansPerSecondFromTurns(float turns, double sign);
// (a, b) when a < b, else (b, a).
void increasing(float a, float b, float& lower, float& upper);
// The editor's axis mirrored in x, not normalised.
b2Vec2 box2dAxis(eng::Vec2 axis);

} // namespace LHJointUnits
