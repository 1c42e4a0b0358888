#pragma once

#include "runtime/physics/LHContactInfo.h"

#include <box2d/box2d.h>
#include <memory>

class LHContactListenerPimpl;
class LHGameWorldNode;

// A physics world's contact handling: turns Box2D's reports (made while the world is locked)
// into contact records queued on the world's game-world node, and asks that node's scene before
// each solve whether to disable a contact. One per world, owned by the game-world node, which
// deletes the world first.
class LHBox2dCollisionHandling {
public:
    // Installs itself as the contact listener of `world`.
    LHBox2dCollisionHandling(LHGameWorldNode* gameWorld, b2World* world);
    virtual ~LHBox2dCollisionHandling();
    LHBox2dCollisionHandling(const LHBox2dCollisionHandling&) = delete;
    LHBox2dCollisionHandling& operator=(const LHBox2dCollisionHandling&) = delete;

    void beginContact(b2Contact* contact);
    void endContact(b2Contact* contact);
    void preSolve(b2Contact* contact, const b2Manifold* oldManifold);
    void postSolve(b2Contact* contact, const b2ContactImpulse* impulse);

    // A record of the contact; a default one (null nodes) when a node is missing or parentless.
    LHContactInfo getContactInfoForb2Contact(b2Contact* contact);
    b2Fixture* getFixtureAFromContact(b2Contact* contact);
    b2Fixture* getFixtureBFromContact(b2Contact* contact);
    b2Body* getBodyAFromContact(b2Contact* contact);
    b2Body* getBodyBFromContact(b2Contact* contact);
    eng::Node* getNodeAFromContact(b2Contact* contact);
    eng::Node* getNodeBFromContact(b2Contact* contact);
    // First world-manifold point in points; (0, 0) when the manifold has no point.
    eng::Vec2 getPointFromContact(b2Contact* contact);

private:
    LHGameWorldNode* gameWorld_;
    std::unique_ptr<LHContactListenerPimpl> contactListener_;
};

void lhContactPreSolveCaller(void* handling, b2Contact* contact, const b2Manifold* oldManifold);
void lhContactPostSolveCaller(void* handling, b2Contact* contact, const b2ContactImpulse* impulse);
void lhContactBeginContactCaller(void* handling, b2Contact* contact);
void lhContactEndContactCaller(void* handling, b2Contact* contact);
