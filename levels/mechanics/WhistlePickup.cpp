#include "levels/mechanics/WhistlePickup.h"

#include "engine/core/Log.h"
#include "levels/base/LevelScene.h"
#include "levels/base/LevelTexts.h"
#include "runtime/nodes/LHSprite.h"

void WhistlePickup::build(LevelScene& level)
{
    whistle_Nodes.clear();
    for (const WhistleSpec& whistle : spec_.whistles)
        whistle_Nodes.push_back(level.lookUpSprite(whistle.node));
    whistle_Taken.assign(whistle_Nodes.size(), 0);
}

void WhistlePickup::resetFlags()
{
    // A removed whistle was forgotten with its node, so clearing every flag is safe.
    for (int& flag : whistle_Taken)
        flag = 0;
}

void WhistlePickup::beginContact(LevelScene& level, const LHContactInfo&)
{
    LHSprite* ball = level.ball();
    if (!ball) return;
    for (std::size_t i = 0; i < whistle_Nodes.size(); ++i) {
        LHSprite* whistle = whistle_Nodes[i];
        if (!whistle || whistle_Taken[i] != 0) continue;
        if (!ball->getBoundingBox().intersectsRect(whistle->getBoundingBox())) continue;
        whistle_Taken[i] = 1;
        eng::log("%s", spec_.whistles[i].logText.c_str());
        if (spec_.whistles[i].costsStar) level.costStar();
        level.showEffect(LevelTexts::StarEffect, whistle->getPosition(), LevelLayout::EffectZ);
        if (spec_.park) {
            whistle->setPosition(level.designPoint(LevelLayout::ParkAt));
        } else {
            whistle_Nodes[i] = nullptr;
            whistle->removeFromParent();
        }
    }
}
