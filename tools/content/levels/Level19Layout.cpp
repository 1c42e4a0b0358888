#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball creeps left down a gentle floor, over "whistle1" (costs a star), and off its left end
// to the bottom. The fan "Fen_Back" above it pushes it right on its first switch-on: along the
// floor and into a shaft at its right end, whose floor is "Box_2_6". The ball pops that box when
// it lands on it and drops past it into "Net_2_3", through "whistle2" (free). Switched on at
// once the fan wins with three stars; once the ball has rolled over "whistle1", with two.
// "Box_2_2" and "Bomb" stand out of the way.
LevelLayout level19Layout()
{
    return {LevelRegistry::sceneFile(19),
            {
                slope({150, 700}, {600, 715}),
                whistle("whistle1", {380, 732}),
                wall({{600, 500}, {20, 215}}), // the shaft's sides
                wall({{684, 500}, {20, 320}}),
                box("Box_2_6", BoxLook::Square, {652, 532}),
                whistle("whistle2", {652, 620}),
                net("Net_2_3", {652, 330}),
                fan("Fen_Back", {450, 850}),
                fan("Fen_img_1", {450, 850}),
                box("Box_2_2", BoxLook::Square, {400, 300}),
                bomb("Bomb", {250, 900}),
                ball({450, 735}),
            }};
}

} // namespace content
