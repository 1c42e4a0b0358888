#include "app/LevelRegistry.h"
#include "tools/content/levels/LevelLayout.h"

namespace content {

// The ball rolls left along a middle floor with two shafts, each bridged by a plank, and off
// the floor's left end to the bottom. Both shafts drop into a valley whose floor carries the
// ring's marker point (350, 115); the ring puts the ball out at (500, 730) over a shelf that
// rolls it left, through "whistle", into "Net_1_2". Tapping "Box_3_2" drops the ball into the
// first shaft for three stars; tapping only "Box_3_1" sends it over the first plank and through
// "whistle1", which costs a star, into the second. "whistle2" lies in the valley (free).
LevelLayout level6Layout()
{
    return {LevelRegistry::sceneFile(6),
            {
                slope({640, 440}, {760, 480}),
                box("Box_3_2", BoxLook::Plank, {550, 425}),
                wall({{400, 416}, {60, 24}}), // between the shafts
                whistle("whistle1", {430, 466}),
                box("Box_3_1", BoxLook::Plank, {310, 425}),
                wall({{110, 416}, {110, 24}}), // the floor's left end
                slope({180, 300}, {340, 91}),
                wall({{330, 67}, {40, 24}}), // the valley's floor, top at 91
                slope({360, 91}, {680, 340}),
                whistle("whistle2", {520, 250}),
                slope({260, 660}, {600, 700}),
                whistle("whistle", {330, 692}),
                net("Net_1_2", {150, 600}),
                box("Box_3_3", BoxLook::Triangle, {700, 960}),
                ball({740, 500}),
            }};
}

} // namespace content
