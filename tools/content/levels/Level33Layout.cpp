#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball rolls right along the top floor over the crate "Box_2_6", which plugs a chute
// resting on the plank "Box_1_3", over "whistle2" and the plank "Box_2_2", and off the floor's
// right end to the bottom. Tapping "Box_1_3" drops the crate down the chute onto two ledges
// beside "Bomb", whose corner its box then meets, which arms the bomb; the ball drops in after
// it onto the crate. "Bomb" then clears the crate: the ball falls out of the chute onto a slope
// through "whistle3" (free) into "Net_1_3". Tapping "Box_2_2", and "Box_1_3" only once the ball
// has crossed the crate, sends the ball through "whistle2", which costs a star, and down a
// funnel into the chute. The other boxes stand out of the way.
LevelLayout level33Layout()
{
    return {LevelRegistry::sceneFile(33),
            {
                slope({20, 900}, {160, 820}),
                wall({{160, 796}, {170, 24}}),
                crate("Box_2_6", {385, 800}, {104, 40}, 0.5),
                box("Box_1_3", BoxLook::Plank, {385, 765}),
                wall({{440, 796}, {60, 24}}),
                whistle("whistle2", {475, 846}),
                box("Box_2_2", BoxLook::Plank, {590, 805}), // the floor's right end
                wall({{320, 584}, {10, 166}}),              // the chute, with two ledges
                wall({{440, 600}, {10, 40}}),
                wall({{330, 584}, {14, 16}}),
                wall({{426, 584}, {14, 16}}),
                bomb("Bomb", {462, 575}),      // its corner just meets the crate's once it is down
                slope({680, 740}, {450, 645}), // the funnel
                slope({440, 480}, {230, 300}),
                whistle("whistle3", {340, 418}),
                net("Net_1_3", {130, 210}),
                box("Box_3_1", BoxLook::Triangle, {500, 120}),
                box("Box_3_2", BoxLook::Triangle, {580, 120}),
                box("Box_4", BoxLook::Square, {540, 200}),
                ball({60, 915}),
            }};
}

} // namespace content
