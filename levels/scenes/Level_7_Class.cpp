/*
 * Describes one level as data, built once in description() and shared by later calls, and builds
 * its scene in createScene().
 */
#include "levels/scenes/Level_7_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Two boxes and two whistles, the first of which costs a star.
const LevelDescription& Level_7_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 7;
        // The level number is given again here and in the label; neither follows number by itself,
        // so a renumbered level needs all three changed.
        d.sceneFile = LevelRegistry::sceneFile(7);
        d.createScene = &Level_7_Class::createScene;
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_3_1", LevelTexts::kTriangleEffect},
                                 {"Box_2_2", LevelTexts::kRectangleEffect}}},
            WhistlePickupSpec{.whistles = {{"whistle", "Whistle...", true}, {"whistle1", "Whistle1..."}}},
            GoalNetSpec{.net = "Net_1_2", .effectAt = {80.0f, 300.0f}},
        };
        d.fallDisablesHud = true;
        d.tapsUnderPanels = true;
        d.panelReplayRestoresHud = false;
        d.mapLogs = true;
        d.labelText = "07";
        return d;
    }();
    return level;
}

eng::Scene* Level_7_Class::createScene()
{
    return finishCreation(new Level_7_Class());
}
