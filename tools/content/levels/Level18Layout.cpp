#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball creeps right down a gentle floor and drops off its end onto a ledge inside the ring
// "Crical_Img1", which puts it out at (85, 555) over a short slope. The slope rolls it onto the
// plank "Box_2_10", which lies over "Net_2_2" and rolls it on, off to the bottom. "Bomb" sits in
// a walled tray under the crate "Box_2_9", which rests on "Box_4": tapping "Box_4" drops the
// crate onto the bomb, which arms it, and the armed bomb, tapped, clears the plank, so the ball
// drops from the slope into the net. The other boxes stand out of the way below.
LevelLayout level18Layout()
{
    return {LevelRegistry::sceneFile(18),
            {
                slope({150, 800}, {450, 787}),
                wall({{420, 426}, {200, 24}}), // the ledge in the ring, top at 450
                ring("Crical_Img1", {480, 490}, {120, 120}),
                slope({30, 510}, {200, 495}),
                net("Net_2_2", {265, 330}),
                box("Box_2_10", BoxLook::Plank, {265, 385}),
                wall({{570, 652}, {160, 20}}), // the bomb's tray, top at 672
                wall({{570, 672}, {12, 80}}),
                wall({{718, 672}, {12, 80}}),
                bomb("Bomb", {650, 700}),
                box("Box_4", BoxLook::Square, {650, 830}),
                crate("Box_2_9", {675, 882}, {120, 40}, 0.2),
                box("Box_3_1", BoxLook::Triangle, {600, 150}),
                box("Box_3_2", BoxLook::Triangle, {670, 150}),
                box("Box_2_2", BoxLook::Square, {600, 214}),
                ball({250, 820}),
            }};
}

} // namespace content
