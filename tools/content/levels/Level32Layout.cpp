#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball starts on the tilted plank "Box_1_9" at the top right, rolls left along the top
// floor through "whistle2" and off its left end to the bottom. Tapping the plank at once drops
// the ball down the right side into the ring's pocket round its marker (700, 120); the ring puts
// it out at (600, 650) over a slope through "whistle1" that runs left towards "Net_1_2", where
// "Box_2_11" holds it back. "Bomb1" clears that box only once "Bomb" has gone off (which kicks
// "Bomb1" against the hidden stop "Box_2_13"): the ball then rolls off the slope into the net.
// "Box_1_4" and "Box_2_3" stand out of the way.
LevelLayout level32Layout()
{
    return {LevelRegistry::sceneFile(32),
            {
                plank("Box_1_9", {588, 820}, {768, 845}),
                wall({{140, 796}, {448, 24}}), // the top floor
                whistle("whistle2", {400, 846}),
                wall({{660, 72}, {108, 24}}), // the ring's pocket
                slope({650, 630}, {330, 560}),
                whistle("whistle1", {540, 632}),
                box("Box_2_11", BoxLook::Square, {450, 620}),
                net("Net_1_2", {250, 470}),
                bomb("Bomb", {300, 960}),
                wall({{480, 900}, {160, 24}}), // Bomb1's shelf
                looseBomb("Bomb1", {560, 952}),
                box("Box_2_13", BoxLook::Square, {672, 956}),
                box("Box_1_4", BoxLook::Square, {450, 150}),
                box("Box_2_3", BoxLook::Square, {530, 150}),
                ball({740, 868}),
            }};
}

} // namespace content
