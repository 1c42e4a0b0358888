#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball rolls left along a top floor of boxes and off its left end to the bottom, through
// "whistle3" (free). Tapping the plank "Box_2_2" drops the ball into a funnel over "Net_2_2"
// for three stars; tapping the plank "Box_2_3" drops it onto a slope through "whistle2", which
// costs a star, into the same funnel. The square boxes of the floor only open ways down; two
// more stand on the ground.
LevelLayout level23Layout()
{
    return {LevelRegistry::sceneFile(23),
            {
                slope({640, 600}, {768, 660}),
                box("Box_2_2", BoxLook::Plank, {550, 585}),
                box("Box_2_4", BoxLook::Square, {428, 568}),
                box("Box_2_3", BoxLook::Plank, {306, 585}),
                box("Box_1_5", BoxLook::Square, {184, 568}),
                box("Box_1_6", BoxLook::Square, {120, 568}),
                whistle("whistle3", {50, 300}),
                slope({180, 430}, {450, 330}),
                whistle("whistle2", {330, 400}),
                slope({450, 330}, {478, 200}),
                slope({690, 330}, {622, 200}),
                net("Net_2_2", {540, 160}),
                box("Box_1_3", BoxLook::Square, {700, 100}),
                box("Box_1_4", BoxLook::Square, {380, 100}),
                ball({740, 680}),
            }};
}

} // namespace content
