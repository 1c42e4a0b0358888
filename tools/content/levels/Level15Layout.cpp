#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball creeps left along the top floor past "whistle3" and off its left end to the bottom,
// short of "Net_1_2". With the fan "Fen_Frent" switched on, its stream over the floor's middle
// blows the ball on, so fast that it flies to the left side and bounces back from it into the
// net. "Bomb1", tapped while the ball is still at the floor's right end, throws it up through
// "whistle2", which costs a star, and it lands back where it was. The boxes and "Bomb" lie out
// of the way.
LevelLayout level15Layout()
{
    return {LevelRegistry::sceneFile(15),
            {
                slope({768, 706}, {700, 700}),
                wall({{300, 676}, {400, 24}}), // the top floor, top at 700
                area("Fen_Frent", {{400, 700}, {200, 100}}),
                fan("Fen_img_1", {640, 750}),
                whistle("whistle3", {360, 730}),
                net("Net_1_2", {380, 300}),
                whistle("whistle2", {744, 800}),
                box("Box_2_1", BoxLook::Square, {400, 950}),
                box("Box_2_2", BoxLook::Square, {470, 950}),
                bomb("Bomb1", {250, 950}),
                bomb("Bomb", {320, 950}),
                ball({730, 730}),
            }};
}

} // namespace content
