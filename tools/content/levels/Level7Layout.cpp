#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball rolls right down a slope along a floor with two shafts, each bridged by a plank,
// and off the floor's right end to the bottom. Both shafts drop onto a slope that leads into
// "Net_1_2", through "whistle1" (free). Tapping "Box_3_1" drops the ball into the first shaft
// for three stars; tapping only "Box_2_2" sends it over the first plank and through "whistle",
// which costs a star, into the second.
LevelLayout level7Layout()
{
    return {LevelRegistry::sceneFile(7),
            {
                slope({20, 900}, {160, 820}),
                wall({{150, 796}, {110, 24}}), // before the first shaft
                box("Box_3_1", BoxLook::Plank, {350, 805}),
                wall({{440, 796}, {60, 24}}), // between the shafts
                whistle("whistle", {470, 846}),
                box("Box_2_2", BoxLook::Plank, {590, 805}),
                wall({{680, 796}, {10, 24}}), // the floor's right end
                slope({300, 380}, {705, 673}),
                whistle("whistle1", {480, 530}),
                net("Net_1_2", {200, 330}),
                wall({{60, 290}, {30, 250}}), // stops the ball beyond the net
                ball({60, 915}),
            }};
}

} // namespace content
