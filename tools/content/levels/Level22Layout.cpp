#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball rolls right along a top floor of boxes and off its right end to the bottom, through
// "whistle3" (free). Tapping the plank "Box_2_2" drops it onto a long slope that rolls it left,
// through "whistle4" (free), into "Net_1_2", for three stars; tapping the plank "Box_2_3" drops
// it onto the same slope through "whistle2", which costs a star. The squares "Box_1_8" and
// "Box_1_7" stand behind the net and drop a ball that overshoots into it; the others only
// fill the floor and the ground.
LevelLayout level22Layout()
{
    return {LevelRegistry::sceneFile(22),
            {
                slope({0, 720}, {110, 690}),
                box("Box_1_3", BoxLook::Square, {142, 658}),
                box("Box_2_2", BoxLook::Plank, {264, 675}),
                box("Box_1_4", BoxLook::Square, {386, 658}),
                box("Box_2_3", BoxLook::Plank, {508, 675}),
                box("Box_1_5", BoxLook::Square, {630, 658}),
                whistle("whistle3", {720, 400}),
                whistle("whistle2", {500, 620}),
                slope({200, 420}, {600, 530}),
                whistle("whistle4", {260, 460}),
                net("Net_1_2", {160, 220}),
                wall({{70, 156}, {180, 24}}), // under the net
                box("Box_1_8", BoxLook::Square, {32, 232}),
                box("Box_1_7", BoxLook::Square, {32, 296}),
                wall({{0, 328}, {64, 200}}),
                box("Box_1_6", BoxLook::Square, {330, 32}),
                box("Box_2_9", BoxLook::Square, {400, 32}),
                box("Box_1_9", BoxLook::Square, {470, 32}),
                box("Box_1_10", BoxLook::Square, {540, 32}),
                ball({40, 738}),
            }};
}

} // namespace content
