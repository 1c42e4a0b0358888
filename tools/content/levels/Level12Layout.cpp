#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball creeps left along the top floor past "whistle2", over the plank "Box_2_2" that plugs
// a hole in it, and off the floor's left end to the bottom. Tapping "Box_2_2" opens the hole:
// the ball drops onto a slope past "whistle3" and "whistle4" that rolls it right into
// "Net_2_2". The other boxes stand aside.
LevelLayout level12Layout()
{
    return {LevelRegistry::sceneFile(12),
            {
                slope({728, 726}, {640, 720}),
                wall({{480, 696}, {160, 24}}), // the top floor, top at 720, around the hole
                box("Box_2_2", BoxLook::Plank, {390, 705}),
                wall({{220, 696}, {80, 24}}),
                whistle("whistle2", {560, 750}),
                slope({250, 600}, {600, 480}),
                whistle("whistle3", {400, 575}),
                whistle("whistle4", {520, 535}),
                net("Net_2_2", {680, 410}),
                box("Box_1_3", BoxLook::Square, {380, 250}),
                box("Box_1_4", BoxLook::Square, {450, 250}),
                box("Box_4", BoxLook::Square, {520, 250}),
                ball({700, 750}),
            }};
}

} // namespace content
