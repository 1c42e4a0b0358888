#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball rolls right down a short slope along a floor and off its end into a pit. "Bomb"
// slows it; only then does the fan "Fen_Frent" answer, and each switch-on speeds the ball up:
// two switch-ons (on, off, on) make it fast enough to jump the pit onto a ledge, from which it
// drops into "Net_2_2"; one is not enough. Four fly it over the net onto the ramp behind, through
// "whistle2", which costs a star, and against the net's far side.
LevelLayout level35Layout()
{
    return {LevelRegistry::sceneFile(35),
            {
                slope({20, 840}, {100, 820}),
                wall({{100, 796}, {300, 24}}),
                wall({{456, 746}, {80, 24}}), // the ledge beyond the pit
                net("Net_2_2", {600, 480}),
                slope({690, 440}, {768, 560}), // the ramp behind the net
                whistle("whistle2", {735, 545}),
                fan("Fen_Frent", {100, 300}),
                fan("Fen_img_1", {180, 300}),
                bomb("Bomb", {600, 960}),
                ball({50, 858}),
            }};
}

} // namespace content
