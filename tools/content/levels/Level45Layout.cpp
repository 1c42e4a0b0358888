#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball creeps right down the right side of a low crest and drops off the right end to the
// bottom. The fans' touch nodes and their blades stand in a row along the top: "Fen_Back" and
// "Fen_Back1" push the ball left at every switch-on, the other two right. One push left cannot
// bring the ball back over the crest; three can ("Fen_Back" on, off and on again, then
// "Fen_Back1"). Beyond the crest it rolls down onto the plank "Box_1_3", over "whistle2"
// (free), and is stopped by "Box_1_1" unless tapped; then it drops off the left end through
// "whistle3" (free) into "Net_1_2". Tapping "Box_1_3" instead drops it onto a lower slope over
// "whistle1", which costs a star, into the net. "Box_1_2" and "Box_1_4" stand out of the way.
LevelLayout level45Layout()
{
    return {LevelRegistry::sceneFile(45),
            {
                slope({510, 570}, {700, 555}),
                slope({360, 550}, {510, 570}),
                box("Box_1_3", BoxLook::Plank, {270, 535}),
                whistle("whistle2", {270, 574}),
                wall({{100, 526}, {80, 24}}), // the floor's left end, top at 550
                box("Box_1_1", BoxLook::Square, {150, 582}),
                slope({330, 440}, {200, 380}),
                whistle("whistle1", {270, 436}),
                whistle("whistle3", {70, 420}),
                wall({{0, 236}, {230, 24}}), // under the net
                net("Net_1_2", {110, 300}),
                area("Fen_Back2", {{110, 840}, {80, 80}}),
                fan("Fen_img_3", {150, 880}),
                area("Fen_Back", {{260, 840}, {80, 80}}),
                fan("Fen_img_1", {300, 880}),
                area("Fen_Back3", {{410, 840}, {80, 80}}),
                fan("Fen_img_4", {450, 880}),
                area("Fen_Back1", {{560, 840}, {80, 80}}),
                fan("Fen_img_2", {600, 880}),
                box("Box_1_2", BoxLook::Triangle, {700, 980}),
                box("Box_1_4", BoxLook::Plank, {560, 760}),
                ball({600, 587}),
            }};
}

} // namespace content
