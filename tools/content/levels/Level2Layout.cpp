#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball rolls down a slope onto "Box_2_2", a plank bridging a shaft, crosses it and the
// ledge beyond, and drops off the ledge's right edge to the bottom. Tapping "Box_2_2" before
// the ball has crossed it opens the shaft: the ball falls into "Net_1_2" at its foot. The
// other boxes stand out of the way under the slope.
LevelLayout level2Layout()
{
    return {LevelRegistry::sceneFile(2),
            {
                slope({20, 831}, {300, 761}),
                wall({{276, 380}, {24, 370}}),  // the shaft's left side
                wall({{480, 380}, {120, 380}}), // the ledge, top at 760, and the shaft's right side
                box("Box_2_2", BoxLook::Plank, {390, 745.5}),
                net("Net_1_2", {390, 420}),
                box("Box_1_1", BoxLook::Square, {80, 110}),
                box("Box_1_2", BoxLook::Square, {150, 110}),
                box("Box_2_1", BoxLook::Plank, {115, 170}),
                box("Box_1_3", BoxLook::Square, {80, 232}),
                box("Box_1_4", BoxLook::Square, {150, 232}),
                box("Box_3_1", BoxLook::Triangle, {80, 300}),
                box("Box_3_2", BoxLook::Triangle, {150, 300}),
                ball({76, 844}),
            }};
}

} // namespace content
