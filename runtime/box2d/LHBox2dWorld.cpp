/*
 * Adds to b2World the bookkeeping Box2D lacks: notices given once per world, an estimate of the
 * fixtures, and word to owners and watchers before joints and bodies are freed. The static
 * functions cast the b2World they get to this class without a check, so they may only be given
 * worlds made as LHBox2dWorld. Joints and bodies should go through destroyJoint and destroyBody,
 * which clear away dependent gears first.
 */
#include "runtime/box2d/LHBox2dWorld.h"

#include "runtime/box2d/LHBox2dGeometry.h"

#include <algorithm>

LHBox2dWorld::LHBox2dWorld(const b2Vec2& gravity, LHGameWorldNode* owner) : b2World(gravity), owner_(owner)
{
    SetDestructionListener(&destructionListener_);
    SetContactFilter(&contactFilter_);
}

LHBox2dWorld::~LHBox2dWorld()
{
    // Members are destroyed before the b2World base, so the listener passes on the world's end
    // while it still exists, and the base is then left without a pointer to it.
    destructionListener_.worldDestroyed();
    SetDestructionListener(nullptr);
}

LHBox2dWorld* LHBox2dWorld::of(b2Body* body)
{
    return body ? static_cast<LHBox2dWorld*>(body->GetWorld()) : nullptr;
}

bool LHBox2dWorld::firstNotice(b2World* world, const char* kind)
{
    if (!world) return true;
    return static_cast<LHBox2dWorld*>(world)->noticed_.insert(kind).second;
}

bool LHBox2dWorld::hasRoomForFixtures(b2World* world, int count, int limit)
{
    auto* self = static_cast<LHBox2dWorld*>(world);
    // The estimate only grows between counts, as removals are not subtracted. With 95 known, a
    // limit of 100 and 10 wanted, the fixtures are counted again; if 60 remain, 70 fits.
    if (self->fixturesKnown_ + count <= limit) return true;
    self->fixturesKnown_ = LHBox2dGeometry::fixtureCount(world);
    return self->fixturesKnown_ + count <= limit;
}

void LHBox2dWorld::fixturesMade(b2World* world, int count)
{
    static_cast<LHBox2dWorld*>(world)->fixturesKnown_ += count;
}

void LHBox2dWorld::addJointOwner(b2World* world, LHBox2dDestructionListener::JointOwner* owner)
{
    if (world) static_cast<LHBox2dWorld*>(world)->destructionListener_.addOwner(owner);
}

void LHBox2dWorld::removeJointOwner(b2World* world, LHBox2dDestructionListener::JointOwner* owner)
{
    if (world) static_cast<LHBox2dWorld*>(world)->destructionListener_.removeOwner(owner);
}

void LHBox2dWorld::addBodyWatcher(b2World* world, LHBox2dDestructionListener::BodyWatcher* watcher)
{
    if (world) static_cast<LHBox2dWorld*>(world)->destructionListener_.addWatcher(watcher);
}

void LHBox2dWorld::removeBodyWatcher(b2World* world, LHBox2dDestructionListener::BodyWatcher* watcher)
{
    if (world) static_cast<LHBox2dWorld*>(world)->destructionListener_.removeWatcher(watcher);
}

void LHBox2dWorld::destroyGearsOver(b2World* world, const std::vector<b2Joint*>& joints)
{
    const auto couples = [&joints](b2Joint* j) {
        if (j->GetType() != e_gearJoint) return false;
        auto* gear = static_cast<b2GearJoint*>(j);
        return std::find(joints.begin(), joints.end(), gear->GetJoint1()) != joints.end() ||
               std::find(joints.begin(), joints.end(), gear->GetJoint2()) != joints.end();
    };
    // Collected first, because destroying a joint unlinks it from the list being walked.
    std::vector<b2Joint*> gears;
    for (b2Joint* j = world->GetJointList(); j; j = j->GetNext())
        if (couples(j)) gears.push_back(j);
    LHBox2dDestructionListener& listener = static_cast<LHBox2dWorld*>(world)->destructionListener_;
    for (b2Joint* gear : gears) {
        // DestroyJoint calls no listener, so the gear's owner is told here, while the pointer is
        // still valid.
        listener.SayGoodbye(gear);
        world->DestroyJoint(gear);
    }
}

void LHBox2dWorld::destroyJoint(b2Joint* joint)
{
    if (!joint) return;
    b2World* world = joint->GetBodyA()->GetWorld();
    destroyGearsOver(world, {joint});
    world->DestroyJoint(joint);
}

void LHBox2dWorld::destroyBody(b2Body* body)
{
    if (!body) return;
    std::vector<b2Joint*> joints;
    for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next)
        joints.push_back(edge->joint);
    b2World* world = body->GetWorld();
    destroyGearsOver(world, joints);
    // Watchers hear of the body before it is freed. DestroyBody itself reports the joints that are
    // still attached.
    static_cast<LHBox2dWorld*>(world)->destructionListener_.bodyDestroyed(body);
    world->DestroyBody(body);
}
