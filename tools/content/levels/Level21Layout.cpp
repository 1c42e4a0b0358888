#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball creeps right off a short ramp and rolls slowly along a floor with two square plugs,
// "Box_1_3" and "Box_1_4", and off the floor's right end to the bottom. Under the floor a slope
// runs down to the left into "Net_1_2". Tapping "Box_1_3" drops the ball through the first hole
// onto the slope's foot for three stars; tapping only "Box_1_4" drops it through the second,
// past "whistle2", which costs a star, and down the slope over "whistle3" (free). The other
// boxes stand out of the way below.
LevelLayout level21Layout()
{
    return {LevelRegistry::sceneFile(21),
            {
                slope({20, 840}, {150, 820}),
                wall({{150, 796}, {150, 24}}), // the floor, top at 820
                box("Box_1_3", BoxLook::Square, {332, 788}),
                wall({{364, 796}, {136, 24}}),
                box("Box_1_4", BoxLook::Square, {532, 788}),
                wall({{564, 796}, {60, 24}}), // the floor's right end
                whistle("whistle2", {532, 700}),
                slope({300, 420}, {590, 648}),
                whistle("whistle3", {430, 545}),
                net("Net_1_2", {180, 330}),
                box("Box_2_2", BoxLook::Square, {420, 250}),
                box("Box_3_2", BoxLook::Triangle, {60, 150}),
                box("Box_3_4", BoxLook::Triangle, {130, 150}),
                box("Box_3_3", BoxLook::Triangle, {200, 150}),
                ball({50, 870}),
            }};
}

} // namespace content
