/*
 * Picks whistles up by comparing bounding boxes whenever a contact arrives, ignoring which bodies
 * the contact names. build sizes the taken flags to the spec list, so it must run before
 * beginContact, which reads both by one index.
 */
#include "levels/mechanics/WhistlePickup.h"

#include "engine/core/Log.h"
#include "levels/base/LevelScene.h"
#include "levels/base/LevelTexts.h"
#include "levels/mechanics/Parking.h"
#include "runtime/nodes/LHSprite.h"

void WhistlePickup::build(LevelScene& level)
{
    for (const WhistleSpec& whistle : spec_.whistles)
        level.board().node(whistle.node);
    whistle_Taken.assign(spec_.whistles.size(), 0);
}

void WhistlePickup::resetFlags()
{
    // A removed whistle is gone from the board, so clearing every flag is safe.
    for (int& flag : whistle_Taken)
        flag = 0;
}

void WhistlePickup::beginContact(LevelScene& level, const LHContactInfo&)
{
    LHSprite* ball = level.ball();
    if (!ball) return;
    for (std::size_t i = 0; i < spec_.whistles.size(); ++i) {
        const WhistleSpec& spec = spec_.whistles[i];
        LHSprite* whistle = level.board().node(spec.node);
        // The flag keeps a whistle from paying out, or costing its star, twice while its node can
        // still be found.
        if (!whistle || whistle_Taken[i] != 0) continue;
        if (!ball->getBoundingBox().intersectsRect(whistle->getBoundingBox())) continue;
        whistle_Taken[i] = 1;
        eng::log("%s", spec.logText.c_str());
        if (spec.costsStar) level.costStar();
        // The effect reads the whistle's position, so it has to come before parking or removal.
        level.showEffect(LevelTexts::kStarEffect, whistle->getPosition(), LevelLayout::kEffectZ);
        if (spec_.park) {
            park(level, *whistle);
        } else {
            level.board().removeNode(spec.node);
        }
    }
}
