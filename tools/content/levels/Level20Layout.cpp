#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball creeps right down a gentle floor and off its right end to the bottom. The fan
// "Fen_img_4" above it throws it back left and up on its first switch-on: off the floor's left
// end into a shaft whose floor is "Box_2_9", over "Net_1_2". Tapping the box as well opens the
// shaft and the ball drops into the net. "Fen_img_5" throws it right; the other boxes stand out
// of the way below.
LevelLayout level20Layout()
{
    return {LevelRegistry::sceneFile(20),
            {
                slope({150, 830}, {600, 815}),
                wall({{56, 600}, {20, 250}}), // the shaft's sides
                wall({{140, 600}, {20, 205}}),
                box("Box_2_9", BoxLook::Square, {108, 632}),
                net("Net_1_2", {108, 420}),
                fan("Fen_img_4", {300, 950}),
                fan("Fen_img_5", {450, 950}),
                box("Box_2_2", BoxLook::Square, {300, 150}),
                box("Box_1_6", BoxLook::Square, {370, 150}),
                box("Box_1_7", BoxLook::Square, {440, 150}),
                box("Box_1_3", BoxLook::Square, {510, 150}),
                box("Box_1_5", BoxLook::Square, {300, 214}),
                ball({230, 852}),
            }};
}

} // namespace content
