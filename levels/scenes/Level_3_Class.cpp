/*
 * Gives level 3 as a constant record of boxes, one whistle and a net, with the function that
 * builds its scene.
 */
#include "levels/scenes/Level_3_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Five boxes and a whistle that costs nothing.
const LevelDescription& Level_3_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 3;
        d.sceneFile = LevelRegistry::sceneFile(3);
        d.createScene = &Level_3_Class::createScene;
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_1_3", LevelTexts::kSquareEffect},
                                 {"Box_1_4", LevelTexts::kSquareEffect},
                                 {"Box_2_1", LevelTexts::kRectangleEffect},
                                 {"Box_2_2", LevelTexts::kSquareEffect},
                                 {"Box_2_3", LevelTexts::kSquareEffect}}},
            WhistlePickupSpec{.whistles = {{"whistle", "Whistle..."}}},
            GoalNetSpec{.net = "Net_2_2", .effectAt = {480.0f, 280.0f}},
        };
        d.fallDisablesHud = true;
        // Dimming is turned off for the pause and complete panels, and nextLogs below is set to
        // false as well; deleting one of these lines hands that field back to its default.
        d.pauseDim = false;
        d.completeDim = false;
        d.labelText = "03";
        d.nextLogs = false;
        return d;
    }();
    return level;
}

eng::Scene* Level_3_Class::createScene()
{
    return finishCreation(new Level_3_Class());
}
