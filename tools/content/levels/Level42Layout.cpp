#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball creeps right along a gently falling floor and drops off its right end to the
// bottom. "Box_1_3" is a ceiling just over the ball, and "Net_1_3" hangs high on the left under
// the lid "Box_1_2". Tapping both boxes and then "Bomb" wins: the kick throws the ball up and
// left over the net, and it drops in. The kick under the ceiling only bounces the ball back
// onto the floor; with the lid on, the ball lands on it and rolls off. "Box_3_1" and "Box_2_2"
// stand out of the way.
LevelLayout level42Layout()
{
    return {LevelRegistry::sceneFile(42),
            {
                slope({420, 320}, {690, 308}),
                box("Box_1_3", BoxLook::Plank, {520, 440}),
                wall({{210, 496}, {180, 24}}), // the net's shelf
                net("Net_1_3", {300, 560}),
                box("Box_1_2", BoxLook::Plank, {300, 615}),
                box("Box_3_1", BoxLook::Square, {120, 900}),
                box("Box_2_2", BoxLook::Square, {690, 900}),
                bomb("Bomb", {620, 800}),
                ball({520, 342}),
            }};
}

} // namespace content
