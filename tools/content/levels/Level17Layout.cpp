#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball creeps right down a gentle floor, over "whistle1" (costs a star), and off its right
// end to the bottom. Four fans hang above; "Fen_Back" and "Fen_Back1" push the ball left on
// their first switch-on, the two others right. Switching "Fen_Back" on at once sends the ball
// back left, off the floor's left end past "whistle2" and "whistle3" (free) into "Net_1_2"
// for three stars; switched on once the ball has rolled over "whistle1", together with
// "Fen_Back1", the two pushes still bring it to the net, with two stars.
LevelLayout level17Layout()
{
    return {LevelRegistry::sceneFile(17),
            {
                slope({250, 600}, {650, 586}),
                whistle("whistle1", {370, 620}),
                whistle("whistle2", {230, 560}),
                whistle("whistle3", {215, 490}),
                net("Net_1_2", {190, 420}),
                fan("Fen_Back2", {120, 900}),
                fan("Fen_img_3", {120, 900}),
                fan("Fen_Back", {290, 900}),
                fan("Fen_img_1", {290, 900}),
                fan("Fen_Back3", {460, 900}),
                fan("Fen_img_4", {460, 900}),
                fan("Fen_Back1", {630, 900}),
                fan("Fen_img_2", {630, 900}),
                ball({300, 622}),
            }};
}

} // namespace content
