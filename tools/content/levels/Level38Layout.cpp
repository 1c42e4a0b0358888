#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball rolls left down a slope along a floor with two shafts, each bridged by a plank, and
// off the floor's left end to the bottom. Tapping "Box_2_2" drops it into the first shaft, into
// a pocket that it rolls back to the shaft's wall; a low wall right of it keeps it there. Once it
// rests, switching the fan on at "Fen_Frent" hops it over the low wall onto a slope through
// "whistle3" (free) into "Net_1_3", for three stars. Tapping only "Box_3_1" sends the ball over
// the first plank and through "whistle2", which costs a star, down the second shaft onto a
// slope into the net.
LevelLayout level38Layout()
{
    return {LevelRegistry::sceneFile(38),
            {
                slope({608, 820}, {748, 900}),
                wall({{508, 796}, {110, 24}}), // before the first shaft
                box("Box_2_2", BoxLook::Plank, {418, 805}),
                wall({{268, 640}, {60, 180}}), // between the shafts, the first one's left side
                whistle("whistle2", {298, 846}),
                box("Box_3_1", BoxLook::Plank, {178, 805}),
                wall({{68, 600}, {20, 220}}),  // the floor's left end, the second shaft's side
                slope({328, 650}, {388, 652}), // the pocket, down to the shaft's side
                wall({{388, 640}, {20, 27}}),
                slope({408, 640}, {500, 560}),
                whistle("whistle3", {460, 620}),
                slope({88, 600}, {565, 430}),
                net("Net_1_3", {660, 380}),
                fan("Fen_img_1", {200, 300}),
                fan("Fen_Frent", {280, 300}),
                box("Box_3_2", BoxLook::Triangle, {420, 150}),
                ball({708, 915}),
            }};
}

} // namespace content
