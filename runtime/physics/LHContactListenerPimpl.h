#pragma once

#include <box2d/box2d.h>

// Box2D's contact listener of a scene's world: forwards each report, when both fixtures exist,
// to a plain function together with the handling object.
class LHContactListenerPimpl : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    void* handlingObject = nullptr;
    void (*preSolveCallback)(void*, b2Contact*, const b2Manifold*) = nullptr;
    void (*postSolveCallback)(void*, b2Contact*, const b2ContactImpulse*) = nullptr;
    void (*beginContactCallback)(void*, b2Contact*) = nullptr;
    void (*endContactCallback)(void*, b2Contact*) = nullptr;
};
