#include "levels/mechanics/DisarmingContact.h"

#include "engine/core/Log.h"
#include "levels/base/LevelScene.h"
#include "runtime/nodes/LHSprite.h"

void DisarmingContact::build(LevelScene& level)
{
    level.board().node(spec_.bomb);
    level.board().node(spec_.box);
}

void DisarmingContact::beginContact(LevelScene& level, const LHContactInfo&)
{
    LevelBoard& board = level.board();
    if (board.flag(spec_.usedFlag) != 0) return;
    // Null once gone: a blown bomb, or a box another bomb cleared, is never read again.
    LHSprite* bomb = board.node(spec_.bomb);
    LHSprite* box = board.node(spec_.box);
    if (!bomb || !box) return;
    if (!bomb->getBoundingBox().intersectsRect(box->getBoundingBox())) return;
    board.setFlag(spec_.usedFlag, 1);
    eng::log("%s", spec_.logText.c_str());
}
