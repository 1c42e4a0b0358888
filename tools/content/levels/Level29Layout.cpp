#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball creeps right on a gently falling floor and drops off its right end to the bottom.
// Switching "Fen_Frent" on for the first time blows it back left, over the plank "Box_2_2"
// through "whistle3" (free) and off the floor's left end straight into "Net_1_3" for three
// stars; the net holds nothing before. Tapping the plank away as well drops the ball through
// the gap onto a short slope through "whistle2", which costs a star, into the net. The other
// fan blows the ball right, the bomb kicks it left as the first fan does; "whistle4" (free)
// lies at the ball's start.
LevelLayout level29Layout()
{
    return {LevelRegistry::sceneFile(29),
            {
                plank("Box_2_2", {200, 595}, {380, 600}),
                slope({380, 600}, {600, 592}),
                whistle("whistle3", {300, 624}),
                whistle("whistle4", {540, 618}),
                slope({390, 470}, {270, 420}),
                whistle("whistle2", {340, 469}),
                net("Net_1_3", {190, 300}),
                fan("Fen_Frent", {560, 920}),
                fan("Fen_img_1", {560, 850}),
                fan("Fen_Frent1", {680, 920}),
                fan("Fen_img_2", {680, 850}),
                bomb("Bomb", {100, 960}),
                ball({392, 624}),
            }};
}

} // namespace content
