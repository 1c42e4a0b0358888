/*
 * Supplies the settings of level 12 and a factory for its scene. The first call of description()
 * fills one LevelDescription and later calls return that same object, whereas createScene() makes
 * a new scene on each call.
 */
#include "levels/scenes/Level_12_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Four boxes and three whistles, none of which costs a star; the ball is drawn in front of its
// siblings.
const LevelDescription& Level_12_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 12;
        d.sceneFile = LevelRegistry::sceneFile(12);
        // Only the function's address is stored, so filling in the description creates no scene.
        d.createScene = &Level_12_Class::createScene;
        // WhistlePickup finds whistles by these names and passes over one whose lookup gives null,
        // so a misspelt name raises no error there.
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_1_3", LevelTexts::kSquareEffect},
                                 {"Box_1_4", LevelTexts::kSquareEffect},
                                 {"Box_2_2", LevelTexts::kSquareEffect2},
                                 {"Box_4", LevelTexts::kSquareEffect2}}},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle1..."},
                                           {"whistle3", "Whistle2..."},
                                           {"whistle4", "Whistle3..."}}},
            GoalNetSpec{.net = "Net_2_2", .effectAt = {559.0f, 286.0f}},
        };
        d.ballLocalZ = 2;
        d.fallDisablesHud = true;
        d.tapsUnderPanels = true;
        d.panelReplayRestoresHud = false;
        d.labelText = "12";
        return d;
    }();
    return level;
}

eng::Scene* Level_12_Class::createScene()
{
    return finishCreation(new Level_12_Class());
}
