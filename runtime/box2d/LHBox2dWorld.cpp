#include "runtime/box2d/LHBox2dWorld.h"

#include "runtime/box2d/LHBox2dUserData.h"

#include <unordered_set>

namespace {

// b2World is not polymorphic, so which worlds are ours is kept here.
std::unordered_set<const b2World*>& liveWorlds()
{
    static std::unordered_set<const b2World*> worlds;
    return worlds;
}

} // namespace

LHBox2dWorld::LHBox2dWorld(const b2Vec2& gravity, LHScene* scene) : b2World(gravity), scene_(scene)
{
    SetDestructionListener(&destructionListener_);
    liveWorlds().insert(this);
}

LHBox2dWorld::~LHBox2dWorld()
{
    liveWorlds().erase(this);
    SetDestructionListener(nullptr);
    scene_ = nullptr;
}

bool LHBox2dWorld::isLive(const b2World* world)
{
    return world && liveWorlds().count(world) > 0;
}

void LHBox2dWorld::forgetNode(eng::Node* node)
{
    if (!node) return;
    for (const b2World* live : liveWorlds()) {
        auto* world = const_cast<b2World*>(live);
        for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
            if (LHBox2dUserData::node(body) == node) LHBox2dUserData::setNode(body, nullptr);
        }
    }
}

bool LHBox2dWorld::firstFixtureLimitNotice(b2World* world)
{
    if (!isLive(world)) return false;
    auto* ours = static_cast<LHBox2dWorld*>(world);
    const bool first = !ours->fixtureLimitNoticed_;
    ours->fixtureLimitNoticed_ = true;
    return first;
}
