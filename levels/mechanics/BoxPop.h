#pragma once

#include "levels/mechanics/MechanicSpecs.h"

class LHSprite;
class LevelScene;

// What a box does when it is popped, by a tap or by the ball: its log line ("Box[n] Touch" for
// box `number`, or the plain "Box Touch"), its sound and its effect at the box.
void popBox(LevelScene& level, const LHSprite& box, const BoxSpec& spec, int number, bool numberedLog,
            int effectZ);
