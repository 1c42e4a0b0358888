/*
 * Adds a per-world contact ceiling to Box2D's default collision filtering.
 */
#include "runtime/box2d/LHBox2dContactFilter.h"

#include "engine/core/Log.h"
#include "runtime/box2d/LHBox2dWorld.h"
#include "runtime/physics/LHPhysicsMessages.h"
#include "runtime/util/LHLimits.h"

bool LHBox2dContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB)
{
    // Box2D's own refusal comes first, so a pair it rejects cannot trigger the limit notice.
    if (!b2ContactFilter::ShouldCollide(fixtureA, fixtureB)) return false;
    b2World* world = fixtureA->GetBody()->GetWorld();
    if (world->GetContactCount() < LHLimits::kMaximumContactsPerWorld) return true;
    // The message format doubles as the key of the notice.
    if (LHBox2dWorld::firstNotice(world, LHPhysicsMessages::kWorldContactLimit))
        eng::log(LHPhysicsMessages::kWorldContactLimit, LHLimits::kMaximumContactsPerWorld);
    return false;
}
