#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// A pocket course. Doing nothing, the ball rolls off the floor's right end. Tapping "Box_2_2"
// drops it into the pocket; once it rests there, "Bomb1" kicks it over the lip through
// "whistle3" (free) into "Net_1_3", for three stars. Tapping only "Box_3_2" sends it through
// "whistle2", which costs a star, down the second shaft into the net. "Bomb1" rests on a shelf
// at the bottom, and "Bomb" shoves it along to the right, where it must then be tapped.
LevelLayout level39Layout()
{
    std::vector<LevelPiece> pieces = pocketCourse({"Box_2_2", "Box_3_2", "whistle2", "whistle3", "Net_1_3"});
    const std::vector<LevelPiece> own = {
        wall({{250, 126}, {230, 24}}), // Bomb1's shelf, with a stop at its right end
        wall({{480, 126}, {20, 60}}),  looseBomb("Bomb1", {290, 178}),
        bomb("Bomb", {580, 250}),      box("Box_3_1", BoxLook::Square, {600, 400}),
    };
    pieces.insert(pieces.end(), own.begin(), own.end());
    return {LevelRegistry::sceneFile(39), pieces};
}

} // namespace content
