#pragma once

#include "runtime/box2d/LHBox2dContactFilter.h"
#include "runtime/box2d/LHBox2dDestructionListener.h"

#include <box2d/box2d.h>
#include <set>
#include <string>
#include <vector>

class LHGameWorldNode;

// A game-world node's physics world. b2World has no virtual destructor, so the world is always
// deleted through this class. Each world carries its own destruction listener and contact filter.
class LHBox2dWorld : public b2World {
public:
    // Gravity in metres per second squared; `owner` is the game-world node that owns the world
    // (null for a world of its own, as in tests).
    LHBox2dWorld(const b2Vec2& gravity, LHGameWorldNode* owner);
    // Frees every body, fixture and joint still in the world.
    virtual ~LHBox2dWorld();

    LHGameWorldNode* getGameWorldNode() const { return owner_; }
    // The world that holds `body`: every body the runtime makes lives in an LHBox2dWorld.
    static LHBox2dWorld* of(b2Body* body);
    // True the first time `kind` is asked for `world`: each kind of limit applied to a world's
    // contents is reported once. Always true without a world.
    static bool firstNotice(b2World* world, const char* kind);

    // Whether `world` has room for `count` more fixtures under `limit`. Box2D keeps no count
    // and walking every body for each new fixture made loading quadratic in the bodies, so the
    // world keeps the fixtures made through here since it last counted them, and counts again
    // only when that reaches the limit.
    static bool hasRoomForFixtures(b2World* world, int count, int limit);
    // `count` fixtures were made on a body of `world`.
    static void fixturesMade(b2World* world, int count);

    // Joint owners of a world hear of the joints Box2D frees and of the world's end.
    static void addJointOwner(b2World* world, LHBox2dDestructionListener::JointOwner* owner);
    static void removeJointOwner(b2World* world, LHBox2dDestructionListener::JointOwner* owner);
    // Body watchers of a world hear of the bodies destroyBody destroys and of the world's end.
    static void addBodyWatcher(b2World* world, LHBox2dDestructionListener::BodyWatcher* watcher);
    static void removeBodyWatcher(b2World* world, LHBox2dDestructionListener::BodyWatcher* watcher);
    // Box2D leaves a gear joint dangling when a joint it couples goes: these destroy such gears
    // first (their owners are told), then the joint, or the body with its joints.
    static void destroyJoint(b2Joint* joint);
    static void destroyBody(b2Body* body);

private:
    // Destroys every gear joint over one of `joints`, telling the owners.
    static void destroyGearsOver(b2World* world, const std::vector<b2Joint*>& joints);

    LHGameWorldNode* owner_;
    std::set<std::string> noticed_;
    // At least the fixtures made through fixturesMade since the last count, plus that count.
    int fixturesKnown_ = 0;
    LHBox2dDestructionListener destructionListener_;
    LHBox2dContactFilter contactFilter_;
};
