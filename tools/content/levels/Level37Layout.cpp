#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball rolls slowly along a ledge that hardly falls, for about five seconds of play, into
// "ice_block", which gives way at the hit; then it drops down a steep slope and runs on along a
// floor with two shafts, each bridged by a plank, and off the floor's right end to the bottom.
// Both shafts drop onto a slope that leads into "Net_2_2", through "whistle3" (free). Tapping
// "Box_2_2" once the ice has given way drops the ball into the first shaft for three stars
// (tapped while the ice stands it does nothing); tapping only "Box_1_3" sends it over the first
// plank and through "whistle2", which costs a star, into the second. The other four boxes stand
// out of the way.
LevelLayout level37Layout()
{
    return {LevelRegistry::sceneFile(37),
            {
                slope({20, 960}, {170, 957}), // the ledge
                iceBlock("ice_block", {{150, 958}, {30, 66}}),
                slope({170, 957}, {230, 822}),
                wall({{210, 796}, {50, 24}}), // before the first shaft
                box("Box_2_2", BoxLook::Plank, {350, 805}),
                wall({{440, 796}, {60, 24}}), // between the shafts
                whistle("whistle2", {470, 846}),
                box("Box_1_3", BoxLook::Plank, {590, 805}),
                wall({{680, 640}, {10, 180}}), // the floor's right end, the second shaft's side
                slope({300, 380}, {660, 640}),
                whistle("whistle3", {480, 530}),
                net("Net_2_2", {200, 330}),
                wall({{60, 290}, {30, 250}}), // stops the ball beyond the net
                box("Box_2_7", BoxLook::Triangle, {330, 110}),
                box("Box_3_2", BoxLook::Triangle, {400, 110}),
                box("Box_2_6", BoxLook::Triangle, {470, 110}),
                box("Box_1_6", BoxLook::Square, {400, 180}),
                ball({45, 985}),
            }};
}

} // namespace content
