#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball rolls left along a floor with two shafts, each bridged by a plank, and off the
// floor's left end to the bottom. Both shafts drop onto a slope that runs right through
// "whistle3" (free) into a pocket at the ring's marker (700, 610), which the ball cannot leave
// by itself: only the ring takes it on, putting it out at (500, 280) over a slope that rolls it
// left into "Net_1_2". Tapping "Box_3_2" drops the ball into the first shaft for three stars;
// tapping only "Box_2_2" sends it over the first plank and through "whistle2", which costs a
// star, into the second. The bomb and the other boxes stand out of the way.
LevelLayout level28Layout()
{
    return {LevelRegistry::sceneFile(28),
            {
                slope({608, 820}, {748, 900}),
                wall({{508, 796}, {110, 24}}), // before the first shaft
                box("Box_3_2", BoxLook::Plank, {418, 805}),
                wall({{268, 796}, {60, 24}}), // between the shafts
                whistle("whistle2", {298, 846}),
                box("Box_2_2", BoxLook::Plank, {178, 805}),
                wall({{78, 670}, {10, 150}}), // the floor's left end, and the slope's below it
                slope({88, 730}, {700, 590}),
                whistle("whistle3", {560, 646}),
                wall({{724, 560}, {30, 140}}), // the pocket's far side
                slope({620, 300}, {340, 210}), // under the ring's exit
                net("Net_1_2", {240, 160}),
                wall({{90, 110}, {30, 150}}), // stops the ball beyond the net
                bomb("Bomb", {100, 960}),
                box("Box_3_4", BoxLook::Plank, {400, 980}),
                box("Box_1_2", BoxLook::Square, {620, 110}),
                box("Box_1_3", BoxLook::Square, {690, 110}),
                box("Box_1_4", BoxLook::Square, {620, 180}),
                box("Box_3_3", BoxLook::Square, {690, 180}),
                ball({708, 915}),
            }};
}

} // namespace content
