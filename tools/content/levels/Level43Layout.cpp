#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball creeps right down a gentle slope, under the fan, and drops off the right end to the
// bottom. Switched on, "Fen_Frent" blows the ball left up the slope while it lies beneath
// (the stream, one push per delivered contact). Tapping "Box_2_2" too lets it run on over the
// plank "Box_3_1" and "whistle3" (free) and off the floor's left end into "Net_1_2". Tapping
// "Box_3_1" instead drops it through the plank onto a lower slope that carries "whistle2",
// which costs a star, into the net. The bombs and the other boxes stand out of the way.
LevelLayout level43Layout()
{
    return {LevelRegistry::sceneFile(43),
            {
                slope({495, 540}, {700, 530}),
                box("Box_3_1", BoxLook::Plank, {405, 525}),
                wall({{210, 516}, {110, 24}}), // the floor's left end, top at 540
                box("Box_2_2", BoxLook::Square, {260, 572}),
                whistle("whistle3", {380, 564}),
                slope({470, 430}, {230, 380}),
                whistle("whistle2", {380, 430}),
                wall({{0, 236}, {230, 24}}), // under the net
                net("Net_1_2", {110, 300}),
                area("Fen_Frent", {{550, 540}, {100, 100}}),
                fan("Fen_img_1", {600, 590}),
                bomb("Bomb1", {120, 900}),
                bomb("Bomb", {220, 900}),
                box("Box_2_21", BoxLook::Square, {420, 900}),
                box("Box_2_1", BoxLook::Square, {500, 900}),
                box("Box_3_2", BoxLook::Square, {580, 900}),
                box("Box_2_22", BoxLook::Square, {660, 900}),
                ball({600, 560}),
            }};
}

} // namespace content
