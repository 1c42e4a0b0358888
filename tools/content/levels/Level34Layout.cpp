#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball rolls left along the top floor over the planks "Box_4" and "mountain_3" and off the
// floor's left end to the bottom. "Bomb1" kicks the ball back up and clears both planks: the
// ball drops onto a slope that runs right through "whistle3" (free), where it meets the post
// "Box_2_6", which the touch parks out of sight and which arms "Bomb", and on to the plank
// "Box_2_2" over "Net_2_2" against a stop. "Bomb" then clears the plank and "Box_1_3" below it,
// and the ball drops into the net. Set off while the ball rolls over "Box_4" rather than as soon
// as the level starts, "Bomb1" throws the ball through "whistle2", which costs a star, before it
// drops.
LevelLayout level34Layout()
{
    return {LevelRegistry::sceneFile(34),
            {
                slope({748, 900}, {608, 820}),
                wall({{468, 796}, {140, 24}}),
                box("Box_4", BoxLook::Plank, {378, 805}),
                box("mountain_3", BoxLook::Plank, {198, 805}),
                whistle("whistle2", {270, 846}),
                wall({{88, 796}, {20, 24}}), // the floor's left end
                slope({130, 700}, {520, 610}),
                wall({{106, 680}, {20, 80}}), // stops the ball at the slope's top
                whistle("whistle3", {300, 686}),
                box("Box_2_6", BoxLook::Square, {480, 652}),
                box("Box_2_2", BoxLook::Plank, {610, 585}),
                box("Box_1_3", BoxLook::Square, {610, 510}), // in the net's mouth
                wall({{700, 380}, {20, 300}}),               // stops the ball beyond the plank
                net("Net_2_2", {610, 400}),
                bomb("Bomb", {500, 960}),
                bomb("Bomb1", {300, 960}),
                ball({708, 915}),
            }};
}

} // namespace content
