#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball creeps right along a gently falling floor and drops off its right end to the
// bottom. "Net_1_2" stands on the left, and "Box_1_3" is a ceiling just over the ball. Tapping
// the box and then "Bomb" wins: the bomb's kick throws the ball up and left into the net. The
// kick alone only bounces the ball off the ceiling; the box alone changes nothing.
LevelLayout level9Layout()
{
    return {LevelRegistry::sceneFile(9),
            {
                slope({250, 400}, {700, 386}),
                wall({{40, 330}, {210, 24}}), // the net's floor
                net("Net_1_2", {150, 394}),
                box("Box_1_3", BoxLook::Plank, {330, 500}),
                bomb("Bomb", {600, 800}),
                ball({330, 422}),
            }};
}

} // namespace content
