#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// Level 2 mirrored: the ball rolls left down a slope, through "whistle" (picked up on the
// way), onto "Box_2_1", a plank bridging a shaft, and off the left ledge to the bottom.
// Tapping "Box_2_1" before the ball has crossed it drops the ball into "Net_2_2".
LevelLayout level3Layout()
{
    return {LevelRegistry::sceneFile(3),
            {
                slope({468, 761}, {748, 831}),
                wall({{468, 380}, {24, 370}}),  // the shaft's right side
                wall({{168, 380}, {120, 380}}), // the ledge, top at 760, and the shaft's left side
                box("Box_2_1", BoxLook::Plank, {378, 745.5}),
                net("Net_2_2", {378, 420}),
                whistle("whistle", {600, 819}),
                box("Box_1_3", BoxLook::Square, {620, 110}),
                box("Box_1_4", BoxLook::Square, {690, 110}),
                box("Box_2_2", BoxLook::Square, {620, 200}),
                box("Box_2_3", BoxLook::Square, {690, 200}),
                ball({692, 844}),
            }};
}

} // namespace content
