#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball creeps right along a high floor and drops off its right end to the bottom. "Bomb"
// kicks it back up and left: it rolls off the floor's left end onto a ledge that tilts it into
// the corner at the ledge's left wall, where it stays. Only "Bomb2", which answers once "Bomb"
// has gone off, pushes it right again, off the ledge's right end onto a slope that rolls it
// left through "whistle3" (free) into "Net_2_2". Tapping "Bomb" and, once the ball rests,
// "Bomb2" wins with three stars. "Box_2_1" is the ledge's corner: tapping it after "Bomb" drops
// the ball onto a short slope through "whistle2", which costs a star, into the net. "whistle4"
// (free) lies on the ledge; the other boxes stand out of the way.
LevelLayout level31Layout()
{
    return {LevelRegistry::sceneFile(31),
            {
                slope({450, 700}, {690, 684}),
                wall({{160, 540}, {20, 160}}), // the ledge's left wall
                box("Box_2_1", BoxLook::Plank, {270, 565}),
                slope({360, 580}, {430, 585}),
                whistle("whistle4", {400, 610}),
                slope({520, 480}, {300, 330}),
                whistle("whistle3", {420, 436}),
                slope({150, 470}, {260, 440}),
                whistle("whistle2", {240, 478}),
                net("Net_2_2", {200, 280}),
                wall({{60, 230}, {30, 200}}), // stops the ball beyond the net
                bomb("Bomb", {150, 950}),
                bomb("Bomb2", {300, 950}),
                box("Box_2_2", BoxLook::Square, {600, 110}),
                box("Box_3_3", BoxLook::Triangle, {380, 110}),
                box("Box_3_2", BoxLook::Triangle, {450, 110}),
                box("Box_3_4", BoxLook::Triangle, {520, 110}),
                ball({490, 722}),
            }};
}

} // namespace content
