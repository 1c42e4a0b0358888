/*
 * Gives the feedback for a popped box and leaves its state and removal to the caller, since BoxTap
 * and BallHitBox time those differently.
 */
#include "levels/mechanics/BoxPop.h"

#include "engine/core/Log.h"
#include "levels/base/LevelScene.h"
#include "levels/base/LevelTexts.h"
#include "runtime/nodes/LHSprite.h"

void popBox(LevelScene& level, const LHSprite& box, const BoxSpec& spec, int number, bool numberedLog,
            int effectZ)
{
    if (numberedLog) {
        eng::log(LevelTexts::kNumberedBoxTouch, number);
    } else {
        eng::log("%s", LevelTexts::kBoxTouch);
    }
    if (spec.playsSound) level.playSound(LevelTexts::kTapSound);
    // Reads the box's position, so callers pop before they remove or park it.
    level.showEffect(spec.effect, box.getPosition(), effectZ);
}
