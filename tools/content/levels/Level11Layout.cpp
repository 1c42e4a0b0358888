#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball creeps right along the top floor past "whistle2" and drops into the pit behind its
// end. Both fans, "Fen_Back" and "Fen_Back1", switched on at the start throw it over the pit
// onto the far floor past "whistle3"; "Box_2_2", tapped, opens the hole in that floor, through
// which the ball drops onto a slope past "whistle4" that rolls it right into "Net_1_2". Over the
// plugged hole it rolls on and off the floor's end to the bottom. The triangles lie aside.
LevelLayout level11Layout()
{
    return {LevelRegistry::sceneFile(11),
            {
                slope({40, 746}, {140, 740}),
                wall({{140, 716}, {260, 24}}), // the top floor, top at 740
                whistle("whistle2", {250, 770}),
                wall({{450, 676}, {110, 24}}), // the far floor, top at 700, around the hole
                box("Box_2_2", BoxLook::Plank, {650, 685}),
                wall({{740, 676}, {28, 24}}),
                whistle("whistle3", {520, 730}),
                slope({480, 600}, {700, 540}),
                whistle("whistle4", {600, 600}),
                net("Net_1_2", {690, 450}),
                area("Fen_Back", {{0, 750}, {45, 70}}),
                fan("Fen_img_1", {22, 785}),
                area("Fen_Back1", {{0, 830}, {45, 70}}),
                fan("Fen_img_2", {22, 865}),
                box("Box_3_3", BoxLook::Triangle, {60, 150}),
                box("Box_3_2", BoxLook::Triangle, {130, 150}),
                box("Box_3_1", BoxLook::Triangle, {200, 150}),
                ball({70, 770}),
            }};
}

} // namespace content
