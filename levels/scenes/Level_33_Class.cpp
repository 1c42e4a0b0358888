/*
 * Sets up level 33 as a constant record in which one box links two mechanics, and supplies the
 * function that builds the scene. The arming entry and the bomb both name "Box_2_6": contact with
 * it arms the bomb, and the bomb then clears it.
 */
#include "levels/scenes/Level_33_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Five boxes, a bomb armed silently once its box meets the box it then clears, a hidden marker
// that nothing tests and two whistles (the first costs a star).
const LevelDescription& Level_33_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 33;
        d.sceneFile = LevelRegistry::sceneFile(33);
        d.createScene = &Level_33_Class::createScene;
        // The two mentions of "Box_2_6" must change together, or the bomb would be armed by one
        // box and clear another. The arming entry gives no flag name, so the gate's "bomb_Armed"
        // must match the one that entry uses by default.
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_3_1", LevelTexts::kTriangleEffect},
                                 {"Box_1_3", LevelTexts::kSquareEffect},
                                 {"Box_3_2", LevelTexts::kTriangleEffect},
                                 {"Box_2_2", LevelTexts::kSquareEffect},
                                 {"Box_4", LevelTexts::kSquareEffect}}},
            BombSpec{.node = "Bomb",
                     .usedFlag = "bomb_Used",
                     .clears = {"Box_2_6"},
                     .gate = FlagGate{"bomb_Armed", 1}},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle...", true}, {"whistle3", "Whistle1..."}}},
            BombArmingSpec{.bomb = "Bomb", .trigger = "Box_2_6", .logs = false},
            HiddenMarkerSpec{.image = LevelTexts::kPauseButtonImage, .at = {630.0f, 280.0f}, .scale = 0.5f},
            GoalNetSpec{.net = "Net_1_3", .effectAt = {94.0f, 237.0f}},
        };
        d.tapsUnderPanels = true;
        d.labelText = "3 3";
        return d;
    }();
    return level;
}

eng::Scene* Level_33_Class::createScene()
{
    return finishCreation(new Level_33_Class());
}
