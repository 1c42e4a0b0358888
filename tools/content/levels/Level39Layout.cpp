#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball rolls right down a slope along a floor with two shafts, each bridged by a plank, and
// off the floor's right end to the bottom. Tapping "Box_2_2" drops it into the first shaft,
// into a shallow pocket whose left lip it cannot climb by itself; once it rests there, "Bomb1"
// kicks it over the lip, down through "whistle3" (free) into "Net_1_3", for three stars.
// Tapping only "Box_3_2" sends the ball over the first plank and through "whistle2", which
// costs a star, into the second shaft, which drops onto a slope into the net. "Bomb1" rests on a
// shelf, and "Bomb" shoves it along to the right, where it must then be tapped.
LevelLayout level39Layout()
{
    return {LevelRegistry::sceneFile(39),
            {
                slope({20, 900}, {160, 820}),
                wall({{150, 796}, {110, 24}}), // before the first shaft
                box("Box_2_2", BoxLook::Plank, {350, 805}),
                wall({{440, 640}, {60, 180}}), // between the shafts, the first one's right side
                whistle("whistle2", {470, 846}),
                box("Box_3_2", BoxLook::Plank, {590, 805}),
                wall({{680, 600}, {10, 220}}), // the floor's right end, the second shaft's side
                slope({300, 652}, {440, 650}), // the pocket, its lip on the left
                slope({160, 610}, {300, 652}),
                whistle("whistle3", {230, 660}),
                slope({230, 470}, {680, 600}),
                net("Net_1_3", {120, 420}),
                wall({{0, 380}, {30, 200}}),   // stops the ball beyond the net
                wall({{250, 126}, {230, 24}}), // Bomb1's shelf, a stop at its right end
                wall({{480, 126}, {20, 60}}),
                looseBomb("Bomb1", {290, 178}),
                bomb("Bomb", {580, 250}),
                box("Box_3_1", BoxLook::Square, {600, 400}),
                ball({60, 915}),
            }};
}

} // namespace content
