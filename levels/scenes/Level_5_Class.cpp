/*
 * Holds the description of one level and the function that builds its scene. The constructor in
 * the class header passes description() to LevelScene, so the first createScene() also builds the
 * description if nothing has asked for it before.
 */
#include "levels/scenes/Level_5_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Six boxes (the third one silent) and two whistles, the first of which costs a star; its next
// button goes straight on to level 6.
const LevelDescription& Level_5_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 5;
        d.sceneFile = LevelRegistry::sceneFile(5);
        // Only the address is taken. A call here would enter description() again through the
        // constructor while its static is still being built, which the language leaves undefined.
        d.createScene = &Level_5_Class::createScene;
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_1_4", LevelTexts::kSquareEffect},
                                 {"Box_1_5", LevelTexts::kSquareEffect},
                                 {"Box_2_1", LevelTexts::kSquareEffect, false},
                                 {"Box_1_2", LevelTexts::kSquareEffect},
                                 {"Box_1_1", LevelTexts::kSquareEffect},
                                 {"Box_2_2", LevelTexts::kRectangleEffect}}},
            WhistlePickupSpec{
                .whistles = {{"whistle", "Whistle[1]...", true}, {"whistle1", "Whistle[2]..."}}},
            GoalNetSpec{.net = "Net_2_2", .effectAt = {362.0f, 333.0f}},
        };
        d.fallDisablesHud = true;
        d.tapsUnderPanels = true;
        d.panelReplayRestoresHud = false;
        d.pauseDim = false;
        d.completeDim = false;
        d.labelText = "05";
        d.nextLogs = false;
        // A fixed number, not worked out from number.
        d.nextLevel = 6;
        return d;
    }();
    return level;
}

eng::Scene* Level_5_Class::createScene()
{
    return finishCreation(new Level_5_Class());
}
