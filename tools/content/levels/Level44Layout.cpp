#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball creeps right along the trapdoor "Box_2_13" and drops off its right end to the
// bottom. "Bomb1" clears the trapdoor and "Box_2_11": the ball falls onto a lower slope and
// rolls left, past "Box_3_1" once tapped, into the ring "Crical_Img1", which puts it out at
// (85, 555) over a slope down to "Net_2_2"; "Bomb" must clear "Box_2_10" from that slope.
// "Bomb" rolls from the start down onto the tilted "Box_2_11" and goes dead there unless
// "Bomb1" has cleared the box by then: a late "Bomb1" leaves "Box_2_10" in the way for good.
LevelLayout level44Layout()
{
    return {LevelRegistry::sceneFile(44),
            {
                plank("Box_2_13", {500, 858}, {700, 850}),
                plank("Box_2_11", {440, 750}, {540, 730}),
                wall({{540, 730}, {24, 60}}),  // stops the bomb on the tilted box
                wall({{430, 660}, {140, 24}}), // catches the bomb once the box is gone
                slope({330, 770}, {445, 761}), // the bomb's way onto the tilted box
                looseBomb("Bomb", {370, 795}),
                slope({660, 590}, {240, 550}),
                box("Box_3_1", BoxLook::Triangle, {350, 593}),
                ring("Crical_Img1", {260, 580}, {64, 64}),
                wall({{246, 550}, {24, 80}}), // the ring's back stop
                slope({30, 520}, {330, 460}),
                box("Box_2_10", BoxLook::Square, {280, 502}),
                wall({{350, 176}, {180, 24}}), // under the net
                net("Net_2_2", {440, 240}),
                bomb("Bomb1", {120, 960}),
                box("Box_4", BoxLook::Triangle, {260, 960}),
                box("Box_2_2", BoxLook::Triangle, {340, 960}),
                box("Box_3_2", BoxLook::Plank, {480, 960}),
                whistle("whistle", {620, 960}),
                whistle("whistle1", {690, 960}),
                ball({600, 878}),
            }};
}

} // namespace content
