#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// A pocket course. Doing nothing, the ball rolls off the floor's right end. Tapping "Box_2_7"
// drops it into the pocket; once it rests there, the fan's first switch-on at "Fen_Frent1"
// pushes it over the lip through "whistle3" into "Net_1_3". Tapping only "Box_1_9" sends it
// through "whistle2" down the second shaft into the net. No whistle costs a star, and
// "whistle4" lies on the slope under the second shaft. The other seven boxes stand out of the
// way.
LevelLayout level41Layout()
{
    std::vector<LevelPiece> pieces = pocketCourse({"Box_2_7", "Box_1_9", "whistle2", "whistle3", "Net_1_3"});
    const std::vector<LevelPiece> own = {
        whistle("whistle4", {560, 590}),
        fan("Fen_img_2", {330, 300}),
        fan("Fen_Frent1", {410, 300}),
        box("Box_1_10", BoxLook::Square, {300, 150}),
        box("Box_2_8", BoxLook::Square, {370, 150}),
        box("Box_1_3", BoxLook::Square, {440, 150}),
        box("Box_1_8", BoxLook::Square, {510, 150}),
        box("Box_2_6", BoxLook::Square, {580, 150}),
        box("Box_2_5", BoxLook::Square, {400, 220}),
        box("Box_2_2", BoxLook::Square, {480, 220}),
    };
    pieces.insert(pieces.end(), own.begin(), own.end());
    return {LevelRegistry::sceneFile(41), pieces};
}

} // namespace content
