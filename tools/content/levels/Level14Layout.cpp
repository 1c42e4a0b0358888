#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball creeps right along the top floor past "whistle3" and up the hill "mountain_4". The
// bump's push there is not enough to take it over the crest: it rolls back, off the top floor's
// left end to the bottom. With the fan "Fen_Frent" switched on at the start it comes faster,
// and with the bump it clears the crest and rolls down into "Net_2_2". "whistle2", which costs
// a star, hangs out of reach over the crest.
LevelLayout level14Layout()
{
    return {LevelRegistry::sceneFile(14),
            {
                slope({230, 760}, {330, 755}),
                wall({{330, 731}, {50, 24}}), // the top floor, top at 755
                whistle("whistle3", {355, 785}),
                named(slope({380, 755}, {460, 770}), "mountain_4"),
                slope({460, 770}, {520, 755}),
                whistle("whistle2", {460, 900}),
                net("Net_2_2", {600, 600}),
                area("Fen_Frent", {{160, 780}, {45, 80}}),
                fan("Fen_img_1", {182, 820}),
                ball({260, 786}),
            }};
}

} // namespace content
