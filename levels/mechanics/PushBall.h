#pragma once

#include "levels/mechanics/MechanicSpecs.h"

class LevelScene;

// Gives the level's ball the push as an impulse at its world centre, waking it; nothing while
// the ball or its body is missing.
void pushBall(LevelScene& level, const BallPush& push);
