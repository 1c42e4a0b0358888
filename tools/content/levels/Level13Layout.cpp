#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball creeps right along the top floor past "whistle1" and off its end onto the unseen
// boxes "Box_2_11" to "Box_2_13", a ramp that rolls it left and down to the bottom. "Bomb"
// knocks the loose bomb "Bomb1" along its shelf; "Bomb1", tapped then, throws the ball right and
// clears the stair, so the ball falls into the bottom right corner over the ring's marker
// point (750, 111). The ring puts it out at (500, 630) over a shelf past "whistle2" that rolls
// it left into "Net_1_2". The five tap boxes lie aside.
LevelLayout level13Layout()
{
    return {LevelRegistry::sceneFile(13),
            {
                slope({270, 760}, {370, 754}),
                wall({{370, 730}, {230, 24}}), // the top floor, top at 754
                whistle("whistle1", {480, 785}),
                tilted(box("Box_2_13", BoxLook::Square, {720, 540}), -25.0),
                tilted(box("Box_2_12", BoxLook::Square, {662, 513}), -25.0),
                tilted(box("Box_2_11", BoxLook::Square, {604, 486}), -25.0),
                slope({600, 150}, {768, 90}),
                slope({540, 600}, {330, 560}),
                whistle("whistle2", {440, 610}),
                net("Net_1_2", {260, 470}),
                wall({{100, 852}, {300, 24}}), // the loose bomb's shelf, top at 876
                wall({{400, 852}, {24, 80}}),
                looseBomb("Bomb1", {150, 904}),
                bomb("Bomb", {300, 990}),
                box("Box_1_3", BoxLook::Square, {540, 960}),
                box("Box_1_4", BoxLook::Square, {610, 960}),
                box("Box_1_5", BoxLook::Square, {680, 960}),
                box("Box_1_6", BoxLook::Square, {540, 890}),
                box("Box_2_3", BoxLook::Square, {610, 890}),
                ball({300, 786}),
            }};
}

} // namespace content
