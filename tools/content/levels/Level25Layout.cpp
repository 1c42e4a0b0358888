#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball runs down a short ramp and left along a floor, off its end to the bottom, through
// "whistle3" (free). The fan "Fen_img_1", switched on as the ball leaves the ramp, blows it up in
// a long arc onto the plank "Box_3_3", which rolls it off into "Net_1_2", for three stars.
// Tapping the plank away as well drops the ball onto a slope beneath, through "whistle2",
// which costs a star, into the same net. The other triangles stand on the ground.
LevelLayout level25Layout()
{
    return {LevelRegistry::sceneFile(25),
            {
                slope({768, 690}, {700, 620}),
                slope({700, 620}, {420, 600}),
                slope({460, 770}, {520, 776}),
                box("Box_3_3", BoxLook::Plank, {370, 755}),
                slope({300, 692}, {470, 712}),
                whistle("whistle2", {400, 730}),
                net("Net_1_2", {170, 640}),
                wall({{80, 576}, {180, 24}}), // under the net
                wall({{40, 576}, {40, 260}}),
                box("Box_3_2", BoxLook::Triangle, {500, 32}),
                box("Box_3_4", BoxLook::Triangle, {570, 32}),
                box("Box_2_1", BoxLook::Triangle, {640, 32}),
                whistle("whistle3", {230, 400}),
                fan("Fen_img_1", {600, 300}),
                ball({750, 722}),
            }};
}

} // namespace content
