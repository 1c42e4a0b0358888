/*
 * Describes level 2 as a constant record of boxes and a net, and builds its scene object on
 * request through the function the record points to.
 */
#include "levels/scenes/Level_2_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Eight boxes; anything that lands on the net wins.
const LevelDescription& Level_2_Class::description()
{
    // The lambda runs once, on the first call; later calls return the same object, so the
    // reference stays good until static objects are destroyed at exit.
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 2;
        d.sceneFile = LevelRegistry::sceneFile(2);
        d.createScene = &Level_2_Class::createScene;
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_1_3", LevelTexts::kSquareEffect},
                                 {"Box_1_4", LevelTexts::kSquareEffect},
                                 {"Box_2_2", LevelTexts::kRectangleEffect},
                                 {"Box_1_1", LevelTexts::kSquareEffect},
                                 {"Box_1_2", LevelTexts::kSquareEffect},
                                 {"Box_2_1", LevelTexts::kRectangleEffect},
                                 {"Box_3_1", LevelTexts::kTriangleEffect},
                                 {"Box_3_2", LevelTexts::kTriangleEffect}}},
            GoalNetSpec{
                .net = "Net_1_2", .effectAt = {100.0f, 460.0f}, .anyPartner = true, .scaleEffect = true},
        };
        // No tapsUnderPanels line follows, so that field stays at its default in this level.
        d.fallDisablesHud = true;
        d.labelText = "02";
        return d;
    }();
    return level;
}

eng::Scene* Level_2_Class::createScene()
{
    return finishCreation(new Level_2_Class());
}
