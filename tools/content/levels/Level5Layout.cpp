#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// Level 7's floor mirrored: the ball rolls left over two planks and off the floor's left end
// to the bottom. Tapping "Box_2_2" drops it into the first shaft for three stars; tapping only
// "Box_2_1" sends it over the first plank and through "whistle", which costs a star, into the
// second. Both shafts drop onto a slope through "whistle1" (free) into "Net_2_2". The four
// small boxes stand out of the way.
LevelLayout level5Layout()
{
    return {LevelRegistry::sceneFile(5),
            {
                slope({608, 820}, {748, 900}),
                wall({{508, 796}, {110, 24}}), // before the first shaft
                box("Box_2_2", BoxLook::Plank, {418, 805}),
                wall({{268, 796}, {60, 24}}), // between the shafts
                whistle("whistle", {298, 846}),
                box("Box_2_1", BoxLook::Plank, {178, 805}),
                wall({{78, 796}, {10, 24}}), // the floor's left end
                slope({63, 673}, {468, 380}),
                whistle("whistle1", {288, 530}),
                net("Net_2_2", {568, 330}),
                wall({{678, 290}, {30, 250}}), // stops the ball beyond the net
                box("Box_1_4", BoxLook::Square, {620, 110}),
                box("Box_1_5", BoxLook::Square, {690, 110}),
                box("Box_1_2", BoxLook::Square, {620, 180}),
                box("Box_1_1", BoxLook::Square, {690, 180}),
                ball({708, 915}),
            }};
}

} // namespace content
