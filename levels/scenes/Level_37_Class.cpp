/*
 * Sets up level 37 as a constant record in which one box waits on a flag raised by a collision,
 * and supplies the function that builds the scene.
 */
#include "levels/scenes/Level_37_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Six boxes; the sixth opens only once the ball has met the ice block, which then gives way far
// off the scene. Two whistles, the first costs a star.
const LevelDescription& Level_37_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 37;
        d.sceneFile = LevelRegistry::sceneFile(37);
        d.createScene = &Level_37_Class::createScene;
        // "ice_Hit" ties the block's hitFlag to the gate of "Box_2_2"; a different spelling in one
        // place would leave that box shut. That box names its fields because its gate lies beyond
        // others it leaves at their defaults, and standard C++ doesn't let one brace list mix
        // named and positional fields.
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_2_7", LevelTexts::kTriangleEffect},
                                 {"Box_3_2", LevelTexts::kTriangleEffect},
                                 {"Box_2_6", LevelTexts::kTriangleEffect},
                                 {"Box_1_3", LevelTexts::kRectangleEffect},
                                 {"Box_1_6", LevelTexts::kRectangleEffect},
                                 {.node = "Box_2_2",
                                  .effect = LevelTexts::kRectangleEffect,
                                  .gate = FlagGate{"ice_Hit", 1}}}},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle...", true}, {"whistle3", "Whistle1..."}}},
            GiveWayBlockSpec{.node = "ice_block", .hitFlag = "ice_Hit", .parkAt = {10000.0f, 10000.0f}},
            GoalNetSpec{.net = "Net_2_2", .effectAt = {365.0f, 200.0f}},
        };
        d.fallDisablesHud = true;
        d.tapsUnderPanels = true;
        d.nextReappliesProgressRule = true;
        d.labelText = "3 7";
        return d;
    }();
    return level;
}

eng::Scene* Level_37_Class::createScene()
{
    return finishCreation(new Level_37_Class());
}
