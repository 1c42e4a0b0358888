#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// A pocket course. Doing nothing, the ball rolls off the floor's right end. Tapping "Box_2_6"
// drops it into the pocket; once it rests there, the fan's first switch-on at "Fen_Back1"
// pushes it over the lip through "whistle4" (free) into "Net_1_2", for three stars. Tapping
// only "Box_1_6" sends it through "whistle3", which costs a star, down the second shaft into
// the net. The other eight boxes stand out of the way.
LevelLayout level40Layout()
{
    std::vector<LevelPiece> pieces = pocketCourse({"Box_2_6", "Box_1_6", "whistle3", "whistle4", "Net_1_2"});
    const std::vector<LevelPiece> own = {
        fan("Fen_img_2", {330, 300}),
        fan("Fen_Back1", {410, 300}),
        box("Box_2_2", BoxLook::Square, {300, 150}),
        box("Box_1_3", BoxLook::Square, {370, 150}),
        box("Box_1_4", BoxLook::Square, {440, 150}),
        box("Box_2_5", BoxLook::Square, {510, 150}),
        box("Box_1_5", BoxLook::Square, {580, 150}),
        box("Box_2_3", BoxLook::Square, {370, 220}),
        box("Box_3_2", BoxLook::Square, {440, 220}),
        box("Box_3_3", BoxLook::Square, {510, 220}),
    };
    pieces.insert(pieces.end(), own.begin(), own.end());
    return {LevelRegistry::sceneFile(40), pieces};
}

} // namespace content
