/*
 * Applies the ball impulse that Bump, Fan and FanStream share.
 */
#include "levels/mechanics/PushBall.h"

#include "levels/base/LevelScene.h"
#include "runtime/nodes/LHSprite.h"

void pushBall(LevelScene& level, const BallPush& push)
{
    LHSprite* ball = level.ball();
    if (!ball) return;
    // One factor serves both axes, keeping the direction: {2, 4} at scale_X 1.5 becomes {3, 6}.
    const float factor = push.timesScaleX ? level.scaleX() : 1.0f;
    ball->applyLinearImpulseToCenter({push.vector.x * factor, push.vector.y * factor});
}
