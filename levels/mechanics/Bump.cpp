/*
 * Gives the ball a single push: build looks the node up, and beginContact compares the two boxes
 * itself, whichever pair touched.
 */
#include "levels/mechanics/Bump.h"

#include "engine/core/Log.h"
#include "levels/base/LevelScene.h"
#include "levels/base/LevelTexts.h"
#include "levels/mechanics/PushBall.h"
#include "runtime/nodes/LHSprite.h"

void Bump::build(LevelScene& level)
{
    level.board().node(spec_.node);
}

void Bump::beginContact(LevelScene& level, const LHContactInfo&)
{
    if (bump_Used != 0) return;
    LHSprite* bump = level.board().node(spec_.node);
    LHSprite* ball = level.ball();
    if (!bump || !ball || !ball->getBoundingBox().intersectsRect(bump->getBoundingBox())) return;
    // Raised only once the overlap holds, so earlier contacts elsewhere do not spend it.
    bump_Used = 1;
    eng::log("%s", LevelTexts::kBump);
    pushBall(level, spec_.push);
}
