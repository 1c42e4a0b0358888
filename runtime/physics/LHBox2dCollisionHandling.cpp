/*
 * Carries each Box2D contact report from the listener to the game-world node. A report arrives
 * through one of the plain functions at the end, which casts the handling object back and calls
 * the matching method. Begin, end and post-solve reports become records built by
 * getContactInfoForb2Contact, are dropped unless both nodes have parents, and wait in the node's
 * queues until the sub-step is over. Pre-solve cannot wait, since its answer must affect the solve
 * about to run, so it asks the scene at once and queues nothing.
 */
#include "runtime/physics/LHBox2dCollisionHandling.h"

#include "engine/scene/Node.h"
#include "runtime/box2d/LHBox2dUserData.h"
#include "runtime/physics/LHBodyShape.h"
#include "runtime/physics/LHContactListenerPimpl.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/physics/LHPhysicsMessages.h"
#include "runtime/scene/LHScene.h"

#include <utility>

namespace {

// Also rejects the default record that getContactInfoForb2Contact returns on failure, whose nodes
// are null. Delivery repeats this test, because an earlier callback can detach a node after its
// record was queued.
bool bothInTree(const LHContactInfo& record)
{
    return record.nodeA && record.nodeB && record.nodeA->getParent() && record.nodeB->getParent();
}

} // namespace

LHBox2dCollisionHandling::LHBox2dCollisionHandling(LHGameWorldNode* gameWorld, b2World* world)
    : gameWorld_(gameWorld), contactListener_(std::make_unique<LHContactListenerPimpl>())
{
    // The listener hands this pointer back as void*, so it has to be stored as exactly the type
    // the caller functions cast to.
    contactListener_->handlingObject = this;
    if (world) world->SetContactListener(contactListener_.get());
    contactListener_->preSolveCallback = lhContactPreSolveCaller;
    contactListener_->postSolveCallback = lhContactPostSolveCaller;
    contactListener_->beginContactCallback = lhContactBeginContactCaller;
    contactListener_->endContactCallback = lhContactEndContactCaller;
}

// Defined here, where LHContactListenerPimpl is a complete type; the header only forward-declares
// it, and unique_ptr cannot delete an incomplete type.
LHBox2dCollisionHandling::~LHBox2dCollisionHandling() = default;

void LHBox2dCollisionHandling::beginContact(b2Contact* contact)
{
    LHContactInfo record = getContactInfoForb2Contact(contact);
    if (!bothInTree(record)) return;
    record.impulse = 0.0f;
    gameWorld_->scheduleDidBeginContact(std::move(record));
}

// The fixtures usually no longer touch by now, so the manifold is often empty and the record's
// contactPoint is then (0, 0).
void LHBox2dCollisionHandling::endContact(b2Contact* contact)
{
    LHContactInfo record = getContactInfoForb2Contact(contact);
    if (!bothInTree(record)) return;
    gameWorld_->scheduleDidEndContact(std::move(record));
}

void LHBox2dCollisionHandling::preSolve(b2Contact* contact, const b2Manifold*)
{
    eng::Node* nodeA = getNodeAFromContact(contact);
    eng::Node* nodeB = getNodeBFromContact(contact);
    if (!nodeA || !nodeB) return;
    // Asked at each solve: the layer may have changed scenes since the world was made.
    LHScene* scene = gameWorld_->lhScene();
    // Box2D enables the contact again at its next update, so the refusal has to be repeated for
    // each solve. A disabled contact is not solved and gives no post-solve report, but its begin
    // and end records are still queued.
    if (scene && scene->shouldDisableContactBetweenNodes(nodeA, nodeB)) contact->SetEnabled(false);
}

// Queues into the begin queue as well, so one touch can give the scene several begin callbacks:
// the first from beginContact with impulse 0, then one for each solve. A contact solved in three
// sub-steps yields up to four.
void LHBox2dCollisionHandling::postSolve(b2Contact* contact, const b2ContactImpulse* impulse)
{
    LHContactInfo record = getContactInfoForb2Contact(contact);
    if (!bothInTree(record)) return;
    // Only the first manifold point counts: with impulses 5 and 3 for two points, the record
    // carries 5.
    record.impulse = impulse && impulse->count > 0 ? impulse->normalImpulses[0] : 0.0f;
    gameWorld_->scheduleDidBeginContact(std::move(record));
}

LHContactInfo LHBox2dCollisionHandling::getContactInfoForb2Contact(b2Contact* contact)
{
    LHContactInfo record;
    eng::Node* nodeA = getNodeAFromContact(contact);
    eng::Node* nodeB = getNodeBFromContact(contact);
    if (!nodeA || !nodeB || !nodeA->getParent() || !nodeB->getParent()) return record;

    record.nodeA = nodeA;
    record.nodeB = nodeB;
    // A fixture without a body shape gets the fixed user name and keeps the default shape ID 0.
    if (LHBodyShape* shape = LHBodyShape::shapeForb2Fixture(getFixtureAFromContact(contact))) {
        record.nodeAShapeName = shape->getShapeName();
        record.nodeAShapeID = shape->getShapeID();
    } else {
        record.nodeAShapeName = LHPhysicsMessages::kUserShapeA;
    }
    if (LHBodyShape* shape = LHBodyShape::shapeForb2Fixture(getFixtureBFromContact(contact))) {
        record.nodeBShapeName = shape->getShapeName();
        record.nodeBShapeID = shape->getShapeID();
    } else {
        record.nodeBShapeName = LHPhysicsMessages::kUserShapeB;
    }
    // Read now, while the contact is valid; by delivery Box2D may have freed it, so the record
    // needs its own copy of the point.
    record.contactPoint = getPointFromContact(contact);
    record.box2dContact = contact;
    return record;
}

b2Fixture* LHBox2dCollisionHandling::getFixtureAFromContact(b2Contact* contact)
{
    return contact ? contact->GetFixtureA() : nullptr;
}

b2Fixture* LHBox2dCollisionHandling::getFixtureBFromContact(b2Contact* contact)
{
    return contact ? contact->GetFixtureB() : nullptr;
}

b2Body* LHBox2dCollisionHandling::getBodyAFromContact(b2Contact* contact)
{
    b2Fixture* fixture = getFixtureAFromContact(contact);
    return fixture ? fixture->GetBody() : nullptr;
}

b2Body* LHBox2dCollisionHandling::getBodyBFromContact(b2Contact* contact)
{
    b2Fixture* fixture = getFixtureBFromContact(contact);
    return fixture ? fixture->GetBody() : nullptr;
}

eng::Node* LHBox2dCollisionHandling::getNodeAFromContact(b2Contact* contact)
{
    return LHBox2dUserData::node(getBodyAFromContact(contact));
}

eng::Node* LHBox2dCollisionHandling::getNodeBFromContact(b2Contact* contact)
{
    return LHBox2dUserData::node(getBodyBFromContact(contact));
}

eng::Vec2 LHBox2dCollisionHandling::getPointFromContact(b2Contact* contact)
{
    // Box2D leaves the world points unset when the manifold has none (sensors, parting pairs).
    if (!contact || contact->GetManifold()->pointCount == 0) return eng::Vec2();
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Box2D works in metres, while the record holds points.
    return LHScene::pointFromMeters(manifold.points[0]);
}

// The cast is unchecked: handling must be the pointer the constructor stored in the listener.
void lhContactPreSolveCaller(void* handling, b2Contact* contact, const b2Manifold* oldManifold)
{
    static_cast<LHBox2dCollisionHandling*>(handling)->preSolve(contact, oldManifold);
}

void lhContactPostSolveCaller(void* handling, b2Contact* contact, const b2ContactImpulse* impulse)
{
    static_cast<LHBox2dCollisionHandling*>(handling)->postSolve(contact, impulse);
}

void lhContactBeginContactCaller(void* handling, b2Contact* contact)
{
    static_cast<LHBox2dCollisionHandling*>(handling)->beginContact(contact);
}

void lhContactEndContactCaller(void* handling, b2Contact* contact)
{
    static_cast<LHBox2dCollisionHandling*>(handling)->endContact(contact);
}
