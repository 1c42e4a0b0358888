/*
 * Turns an overlap between two nodes into a board flag, checked whenever a begin contact is
 * delivered. A Bomb gated on that flag being 1 ignores taps until then.
 */
#include "levels/mechanics/BombArming.h"

#include "engine/core/Log.h"
#include "levels/base/LevelScene.h"
#include "levels/base/LevelTexts.h"
#include "runtime/nodes/LHSprite.h"

void BombArming::build(LevelScene& level)
{
    level.board().node(spec_.bomb);
    level.board().node(spec_.trigger);
}

void BombArming::beginContact(LevelScene& level, const LHContactInfo&)
{
    LevelBoard& board = level.board();
    // Once the flag is set, later contacts neither repeat the overlap test nor log again.
    if (board.flag(spec_.armedFlag) != 0) return;
    LHSprite* bomb = board.node(spec_.bomb);
    LHSprite* trigger = board.node(spec_.trigger);
    if (!bomb || !trigger || !bomb->getBoundingBox().intersectsRect(trigger->getBoundingBox())) return;
    board.setFlag(spec_.armedFlag, 1);
    if (spec_.logs) eng::log("%s", LevelTexts::kBombArmed);
}
