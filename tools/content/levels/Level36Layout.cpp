#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball rolls left along a floor with two shafts, each bridged by a plank, and off the
// floor's left end to the bottom. Both shafts drop onto a slope through "whistle3" (free) that
// ends on a ledge over "Net_2_2", where the square "Box_1_5" holds the ball back. Tapping
// "Box_2_2" and "Box_1_5" drops the ball into the first shaft and on into the net for three
// stars; tapping "Box_1_4" instead of "Box_2_2" sends it over the first plank and through
// "whistle2", which costs a star, into the second. "Box_4" stands out of the way.
LevelLayout level36Layout()
{
    return {LevelRegistry::sceneFile(36),
            {
                slope({748, 900}, {608, 820}),
                wall({{508, 796}, {100, 24}}), // before the first shaft
                box("Box_2_2", BoxLook::Plank, {418, 805}),
                wall({{268, 796}, {60, 24}}), // between the shafts
                whistle("whistle2", {298, 846}),
                box("Box_1_4", BoxLook::Plank, {178, 805}),
                wall({{78, 796}, {10, 24}}), // the floor's left end
                slope({63, 673}, {440, 420}),
                whistle("whistle3", {280, 560}),
                wall({{440, 396}, {60, 24}}), // the ledge over the net
                box("Box_1_5", BoxLook::Square, {470, 452}),
                net("Net_2_2", {560, 300}),
                wall({{660, 260}, {30, 300}}), // stops the ball beyond the net
                box("Box_4", BoxLook::Square, {700, 120}),
                ball({720, 915}),
            }};
}

} // namespace content
