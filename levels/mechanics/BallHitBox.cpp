/*
 * Takes one box through Untouched, Popped and Gone: a begin contact pops it and requests the
 * level's delayed pass, and that pass removes it. The flag guards both steps, so further contacts
 * before the removal do not pop the box again.
 */
#include "levels/mechanics/BallHitBox.h"

#include "levels/base/LevelScene.h"
#include "levels/mechanics/BoxPop.h"
#include "runtime/nodes/LHSprite.h"

void BallHitBox::build(LevelScene& level)
{
    level.board().node(spec_.box.node);
}

void BallHitBox::resetFlags()
{
    // A box that already left play must never be touched again.
    if (box_Tapped != Gone) box_Tapped = Untouched;
}

void BallHitBox::beginContact(LevelScene& level, const LHContactInfo&)
{
    LHSprite* ball = level.ball();
    LHSprite* box = level.board().node(spec_.box.node);
    if (!ball || !box || box_Tapped != Untouched) return;
    if (!box->getBoundingBox().intersectsRect(ball->getBoundingBox())) return;
    box_Tapped = Popped;
    popBox(level, *box, spec_.box, spec_.number, true, LevelLayout::kEffectZ);
    // A request already pending keeps its deadline, so the box may leave sooner than its own
    // delay.
    level.requestMoveNode(spec_.moveNodeDelay);
}

void BallHitBox::moveNodes(LevelScene& level)
{
    if (box_Tapped != Popped) return;
    box_Tapped = Gone;
    level.board().removeNode(spec_.box.node);
}
