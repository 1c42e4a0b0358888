/*
 * Clamps scalars and vectors to a bound and logs the first replacement of a quantity in a world.
 * Both overloads clamp through within, then call report if the result differs from the input.
 */
#include "runtime/box2d/LHBox2dBounds.h"

#include "engine/core/Log.h"
#include "runtime/box2d/LHBox2dWorld.h"
#include "runtime/physics/LHPhysicsMessages.h"

namespace {

float within(const LHLimits::Bound& bound, float value)
{
    // NaN fails both tests and is first taken as 0.
    const float v = value == value ? value : 0.0f;
    // With a range of 1 to 5, NaN becomes 0 and then 1, while 7 becomes 5.
    if (v < bound.lowest) return bound.lowest;
    if (v > bound.highest) return bound.highest;
    return v;
}

void report(b2World* world, const std::string& owner, const LHLimits::Bound& bound, float value, float used)
{
    if (!LHBox2dWorld::firstNotice(world, bound.quantity)) return;
    eng::log(LHPhysicsMessages::kValueBounded, owner.c_str(), bound.quantity, value, bound.lowest,
             bound.highest, used);
}

} // namespace

float LHBox2dBounds::held(b2World* world, const std::string& owner, const LHLimits::Bound& bound, float value)
{
    const float used = within(bound, value);
    // Written as a negated equality so that NaN, which equals nothing, is reported too.
    if (!(used == value)) report(world, owner, bound, value, used);
    return used;
}

b2Vec2 LHBox2dBounds::held(b2World* world, const std::string& owner, const LHLimits::Bound& bound,
                           const b2Vec2& value)
{
    const b2Vec2 used(within(bound, value.x), within(bound, value.y));
    // One line at most: y is reported only when x was unchanged.
    if (!(used.x == value.x)) {
        report(world, owner, bound, value.x, used.x);
    } else if (!(used.y == value.y)) {
        report(world, owner, bound, value.y, used.y);
    }
    return used;
}
