#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball rests on a slope against "Box_1_3". Tapping the box lets it roll down, drop onto
// the floor right of the slope and roll through the hidden goal marker at (600, 345).
LevelLayout level1Layout()
{
    return {LevelRegistry::sceneFile(1),
            {
                slope({20, 600}, {400, 505}),
                box("Box_1_3", BoxLook::Square, {150, 587.5}),
                wall({{300, 276}, {440, 24}}), // the floor, top at 300
                wall({{740, 276}, {24, 144}}), // its end stop
                ball({92, 608}),
            }};
}

} // namespace content
