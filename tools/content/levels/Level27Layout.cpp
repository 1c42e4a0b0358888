#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball rolls right down a slope along a floor with two shafts, each bridged by a plank,
// and off the floor's right end to the bottom. Both shafts drop onto a slope that leads through
// "whistle4" (free) into "Net_1_3". A tapped plank is parked far off the screen at once, its
// body with it: tapping "Box_1_3" drops the ball into the first shaft for three stars; tapping
// only "Box_1_4" sends it over the first plank and through "whistle3", which costs a star, into
// the second. The other boxes, "Bomb1" and the crate "Box_2_4" it nudges stand out of the way.
LevelLayout level27Layout()
{
    return {LevelRegistry::sceneFile(27),
            {
                slope({20, 900}, {160, 820}),
                wall({{150, 796}, {110, 24}}), // before the first shaft
                box("Box_1_3", BoxLook::Plank, {350, 805}),
                wall({{440, 796}, {60, 24}}), // between the shafts
                whistle("whistle3", {470, 846}),
                box("Box_1_4", BoxLook::Plank, {590, 805}),
                wall({{680, 796}, {10, 24}}), // the floor's right end
                slope({300, 380}, {705, 673}),
                whistle("whistle4", {480, 530}),
                net("Net_1_3", {200, 330}),
                wall({{60, 290}, {30, 250}}), // stops the ball beyond the net
                box("Box_3_2", BoxLook::Triangle, {360, 180}),
                box("Box_3_3", BoxLook::Triangle, {430, 180}),
                box("Box_3_4", BoxLook::Triangle, {500, 180}),
                box("Box_3_6", BoxLook::Triangle, {360, 110}),
                box("Box_3_5", BoxLook::Triangle, {430, 110}),
                box("Box_3_7", BoxLook::Triangle, {500, 110}),
                box("Box_1_6", BoxLook::Square, {570, 180}),
                box("Box_1_5", BoxLook::Square, {570, 110}),
                crate("Box_2_4", {300, 25}, {104, 50}, 0.2),
                bomb("Bomb1", {420, 60}),
                ball({60, 915}),
            }};
}

} // namespace content
