/*
 * Turns contacts into ball pushes while a board flag stands at 1, the value Fan sets at switch-on.
 */
#include "levels/mechanics/FanStream.h"

#include "engine/core/Log.h"
#include "levels/base/LevelScene.h"
#include "levels/base/LevelTexts.h"
#include "levels/mechanics/PushBall.h"
#include "runtime/nodes/LHSprite.h"

void FanStream::build(LevelScene& level)
{
    level.board().node(spec_.fanNode);
}

void FanStream::beginContact(LevelScene& level, const LHContactInfo&)
{
    // No used mark is kept, so three contacts during one overlap give three impulses.
    if (level.board().flag(spec_.onFlag) != 1) return;
    LHSprite* fan = level.board().node(spec_.fanNode);
    LHSprite* ball = level.ball();
    if (!fan || !ball || !ball->getBoundingBox().intersectsRect(fan->getBoundingBox())) return;
    eng::log("%s", LevelTexts::kFanStream);
    pushBall(level, spec_.push);
}
