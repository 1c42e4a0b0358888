#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball creeps left down a gentle slope and rolls along the top floor, over a shaft plugged
// by the crates "Box_2_6" and "Box_2_7", and off the floor's left end to the bottom. "Bomb",
// tapped while the ball is on its way to the shaft, throws the crates up out of it for a
// moment: the ball drops down the shaft and rolls to the ring's marker point (150, 200), and
// the ring puts it out at (500, 550) over a shelf that rolls it left. Tapping "Box_3_1" opens
// the shelf over "Net_1_2" for three stars; otherwise the ball crosses the plank, takes
// "whistle", which costs a star, and drops off the shelf onto a slope into the net's side.
LevelLayout level8Layout()
{
    return {LevelRegistry::sceneFile(8),
            {
                slope({680, 720}, {768, 730}),
                wall({{530, 620}, {20, 100}}), // the shaft's sides, ledges at their feet
                wall({{660, 620}, {20, 100}}),
                wall({{530, 596}, {40, 24}}),
                wall({{640, 596}, {40, 24}}),
                crate("Box_2_6", {605, 645}, {104, 50}, 0.02),
                crate("Box_2_7", {605, 695}, {104, 50}, 0.03),
                wall({{60, 696}, {470, 24}}), // the top floor, top at 720
                slope({170, 176}, {700, 340}),
                whistle("whistle1", {450, 285}),
                wall({{100, 152}, {70, 24}}), // the ring's pocket, floor top at 176
                wall({{76, 152}, {24, 120}}),
                slope({420, 500}, {520, 520}),
                box("Box_3_1", BoxLook::Plank, {330, 485}),
                wall({{180, 476}, {60, 24}}),
                whistle("whistle", {210, 524}),
                slope({90, 440}, {230, 400}),
                net("Net_1_2", {330, 380}),
                bomb("Bomb", {600, 990}),
                ball({740, 751}),
            }};
}

} // namespace content
