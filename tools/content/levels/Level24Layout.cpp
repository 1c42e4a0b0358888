#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// A light ball creeps left down a short floor and off its end into a pit. "Net_2_2" stands
// beyond the pit, covered by the crate "Box_2_4". "Bomb", tapped at once, throws the crate off
// the net and the ball up and left over the pit into the net, for three stars; tapped a second
// later, when the ball rolls faster, it throws the ball further, through "whistle2", which costs
// a star, against a wall that drops it into the net.
LevelLayout level24Layout()
{
    return {LevelRegistry::sceneFile(24),
            {
                slope({560, 286}, {420, 272}),
                wall({{140, 266}, {180, 24}}), // under the net
                net("Net_2_2", {230, 330}),
                crate("Box_2_4", {230, 385}, {200, 30}, 0.03),
                wall({{110, 266}, {30, 260}}),
                whistle("whistle2", {200, 470}),
                bomb("Bomb", {650, 900}),
                ball({470, 302}, 0.2),
            }};
}

} // namespace content
