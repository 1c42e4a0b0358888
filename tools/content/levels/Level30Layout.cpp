#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball rolls right down a slope along a floor with two shafts, each bridged by a plank,
// and off the floor's right end to the bottom. The planks answer no tap until "Bomb" has gone
// off; its blast also clears "Box_2_11", "Box_2_10" and "Box_2_12", which wall off the slope
// under both shafts, so the ball can roll down it through "whistle3" (free) into "Net_2_2".
// Tapping "Bomb" and then "Box_1_3" drops the ball into the first shaft for three stars;
// "Bomb" and only "Box_1_4" send it over the first plank and through "whistle2", which costs
// a star, into the second. "Box_2_2" stands out of the way.
LevelLayout level30Layout()
{
    return {LevelRegistry::sceneFile(30),
            {
                slope({20, 900}, {160, 820}),
                wall({{150, 796}, {110, 24}}), // before the first shaft
                box("Box_1_3", BoxLook::Plank, {350, 805}),
                wall({{440, 796}, {60, 24}}), // between the shafts
                whistle("whistle2", {470, 846}),
                box("Box_1_4", BoxLook::Plank, {590, 805}),
                wall({{680, 796}, {10, 24}}), // the floor's right end
                slope({300, 380}, {705, 673}),
                box("Box_2_10", BoxLook::Square, {380, 470}),
                box("Box_2_11", BoxLook::Square, {380, 534}),
                box("Box_2_12", BoxLook::Square, {380, 598}),
                whistle("whistle3", {480, 530}),
                net("Net_2_2", {200, 330}),
                wall({{60, 290}, {30, 250}}), // stops the ball beyond the net
                bomb("Bomb", {700, 960}),
                box("Box_2_2", BoxLook::Square, {620, 110}),
                ball({60, 915}),
            }};
}

} // namespace content
