#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// A light ball rolls right along a low floor and off its right end to the bottom. Over its
// start lies the crate "Box_2_4" on two ledges. "Bomb", tapped at once, throws the crate up out
// of the way and the ball up and left after it, over a wall into "Net_2_2".
LevelLayout level24Layout()
{
    return {LevelRegistry::sceneFile(24),
            {
                slope({330, 276}, {640, 262}),
                wall({{320, 330}, {28, 24}}),
                wall({{452, 330}, {28, 24}}),
                crate("Box_2_4", {400, 380}, {104, 50}, 0.03),
                net("Net_2_2", {230, 400}),
                wall({{130, 336}, {200, 24}}),
                whistle("whistle2", {560, 700}),
                bomb("Bomb", {650, 900}),
                ball({400, 300}, 0.2),
            }};
}

} // namespace content
