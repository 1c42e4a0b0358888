#include "runtime/box2d/LHBox2dWorld.h"

LHBox2dWorld::LHBox2dWorld(const b2Vec2& gravity, LHGameWorldNode* owner) : b2World(gravity), owner_(owner)
{
    SetDestructionListener(&destructionListener_);
}

LHBox2dWorld::~LHBox2dWorld()
{
    SetDestructionListener(nullptr);
}

LHBox2dWorld* LHBox2dWorld::of(b2Body* body)
{
    return body ? static_cast<LHBox2dWorld*>(body->GetWorld()) : nullptr;
}

bool LHBox2dWorld::firstFixtureLimitNotice(b2World* world)
{
    if (!world) return false;
    auto* ours = static_cast<LHBox2dWorld*>(world);
    const bool first = !ours->fixtureLimitNoticed_;
    ours->fixtureLimitNoticed_ = true;
    return first;
}
