#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball rests on a floor that tilts gently to the left and creeps off its left end to the
// bottom. "Box_1_2" stands right of the ball on the floor's right end. Only "Bomb" wins: its
// push sends the ball right, its blast clears the box, and the ball drops off the right end
// through "whistle" (which costs nothing) into "Net_2_2". Tapping the box alone changes nothing.
LevelLayout level4Layout()
{
    return {LevelRegistry::sceneFile(4),
            {
                slope({150, 520}, {560, 528}),
                box("Box_1_2", BoxLook::Square, {530, 559.5}),
                net("Net_2_2", {600, 430}),
                whistle("whistle", {600, 470}),
                bomb("Bomb", {150, 800}),
                ball({470, 550.5}),
            }};
}

} // namespace content
