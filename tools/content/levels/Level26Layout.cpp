#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball rolls right along a top floor of boxes and off its right end to the bottom, through
// "whistle3" (free). Tapping the plank "Box_1_3" drops it onto a valley slope that rolls it
// left into a pocket at the ring's marker point (140, 280); the ring puts it out at (250, 635)
// over a shelf that rolls it left into "Net_1_3", for three stars. Tapping the plank "Box_1_4"
// drops it into the valley through "whistle2", which costs a star. The square "Box_2_2" closes
// the pocket, the square "Box_2_4" joins the floor's planks, and the others stand on the ground.
LevelLayout level26Layout()
{
    return {LevelRegistry::sceneFile(26),
            {
                slope({215, 490}, {270, 440}),
                box("Box_1_3", BoxLook::Plank, {360, 425}),
                box("Box_2_4", BoxLook::Square, {482, 408}),
                box("Box_1_4", BoxLook::Plank, {604, 425}),
                whistle("whistle3", {740, 250}),
                whistle("whistle2", {600, 390}),
                slope({180, 256}, {690, 356}),
                wall({{100, 232}, {80, 24}}), // the pocket's floor, top at 256
                box("Box_2_2", BoxLook::Square, {68, 288}),
                slope({200, 560}, {320, 605}),
                wall({{25, 406}, {180, 24}}), // under the net
                net("Net_1_3", {115, 470}),
                box("Box_4", BoxLook::Square, {560, 100}),
                box("Box_1_5", BoxLook::Square, {640, 100}),
                box("Box_1_6", BoxLook::Plank, {400, 100}),
                ball({238, 500}),
            }};
}

} // namespace content
