/*
 * Parks a block at its first overlap with the ball, with a board flag as the once-only mark.
 */
#include "levels/mechanics/GiveWayBlock.h"

#include "levels/base/LevelScene.h"
#include "levels/mechanics/Parking.h"
#include "runtime/nodes/LHSprite.h"

void GiveWayBlock::build(LevelScene& level)
{
    level.board().node(spec_.node);
}

void GiveWayBlock::beginContact(LevelScene& level, const LHContactInfo&)
{
    LevelBoard& board = level.board();
    LHSprite* ball = level.ball();
    LHSprite* block = board.node(spec_.node);
    // A missing ball or block leaves the flag alone, so a later contact can still trigger it.
    if (!ball || !block || board.flag(spec_.hitFlag) != 0) return;
    if (!ball->getBoundingBox().intersectsRect(block->getBoundingBox())) return;
    board.setFlag(spec_.hitFlag, 1);
    park(level, *block, spec_.parkAt);
}
