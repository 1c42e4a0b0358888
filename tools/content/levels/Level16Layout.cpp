#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball creeps right down a gentle floor, over "whistle2" (costs a star), and off its right
// end to the bottom. Above the floor "Bomb" sits in a walled tray under the crate "Box_1_7",
// which rests on "Box_1_3". Tapping "Box_1_3" drops the crate onto the bomb, which arms it;
// the armed bomb, tapped, pushes the ball back left along the floor and off its left end,
// past "whistle3" (free), into "Net_2_2". Tapped too late, once the ball has rolled over
// "whistle2", the push still wins, with two stars. The other boxes stand out of the way below.
LevelLayout level16Layout()
{
    return {LevelRegistry::sceneFile(16),
            {
                slope({250, 600}, {650, 593}),
                whistle("whistle2", {420, 621}),
                whistle("whistle3", {235, 560}),
                net("Net_2_2", {190, 420}),
                wall({{440, 672}, {160, 20}}), // the bomb's tray, top at 692
                wall({{440, 692}, {12, 80}}),
                wall({{588, 692}, {12, 80}}),
                bomb("Bomb", {520, 720}),
                box("Box_1_3", BoxLook::Square, {520, 850}),
                crate("Box_1_7", {545, 902}, {120, 40}, 0.2),
                box("Box_1_4", BoxLook::Square, {350, 150}),
                box("Box_1_5", BoxLook::Square, {420, 150}),
                box("Box_1_6", BoxLook::Square, {490, 150}),
                box("Box_2_2", BoxLook::Square, {560, 150}),
                ball({330, 623}),
            }};
}

} // namespace content
