#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball rests at the right end of the top shelf, and nothing else moves it: the level cannot
// be lost, and it is not won while the fan is off. Switching "Fen_Frent" on gives the ball the
// little push that rolls it off the shelf, down a slope past "whistle1" and "whistle2", onto a
// second slope past "whistle3" and off its left end into "Net_2_2".
LevelLayout level10Layout()
{
    return {LevelRegistry::sceneFile(10),
            {
                wall({{60, 676}, {400, 24}}), // the top shelf, top at 700
                area("Fen_Frent", {{300, 700}, {100, 90}}),
                fan("Fen_img_1", {350, 745}),
                slope({440, 620}, {700, 540}),
                whistle("whistle1", {560, 615}),
                whistle("whistle2", {650, 590}),
                slope({768, 470}, {560, 380}),
                whistle("whistle3", {660, 460}),
                net("Net_2_2", {470, 300}),
                ball({436, 724}),
            }};
}

} // namespace content
