/*
 * Passes Box2D's four contact reports on to function pointers, each called with handlingObject as
 * its first argument. A report is dropped when a fixture is missing or its callback is unset, so a
 * listener with no callbacks installed is harmless to a stepping world.
 */
#include "runtime/physics/LHContactListenerPimpl.h"

namespace {

bool hasBothFixtures(b2Contact* contact)
{
    return contact && contact->GetFixtureA() && contact->GetFixtureB();
}

} // namespace

void LHContactListenerPimpl::BeginContact(b2Contact* contact)
{
    if (hasBothFixtures(contact) && beginContactCallback) beginContactCallback(handlingObject, contact);
}

void LHContactListenerPimpl::EndContact(b2Contact* contact)
{
    if (hasBothFixtures(contact) && endContactCallback) endContactCallback(handlingObject, contact);
}

void LHContactListenerPimpl::PreSolve(b2Contact* contact, const b2Manifold* oldManifold)
{
    if (hasBothFixtures(contact) && preSolveCallback) preSolveCallback(handlingObject, contact, oldManifold);
}

void LHContactListenerPimpl::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse)
{
    if (hasBothFixtures(contact) && postSolveCallback) postSolveCallback(handlingObject, contact, impulse);
}
