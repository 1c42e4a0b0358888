/*
 * Describes level 16 as data, built once on first use, and creates its scene. Its parts are tied
 * together by strings: the arming entry refers to the bomb by node name, and the bomb's gate waits
 * for a named flag to reach 1.
 */
#include "levels/scenes/Level_16_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Five boxes, a bomb armed once it meets the box "Box_1_7" that pushes the ball left and clears
// that box, and two whistles (the first costs a star).
const LevelDescription& Level_16_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 16;
        d.sceneFile = LevelRegistry::sceneFile(16);
        d.createScene = &Level_16_Class::createScene;
        // "Box_1_7" stands both in the bomb's clears and as the arming trigger, so a rename must
        // change both. BombArmingSpec is given no flag name here, so check where "bomb_Armed" is
        // set before renaming it in the gate.
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_1_3", LevelTexts::kSquareEffect},
                                 {"Box_1_4", LevelTexts::kSquareEffect},
                                 {"Box_1_5", LevelTexts::kSquareEffect},
                                 {"Box_1_6", LevelTexts::kSquareEffect},
                                 {"Box_2_2", LevelTexts::kSquareEffect}}},
            BombSpec{.node = "Bomb",
                     .usedFlag = "bomb_Used",
                     .pushes = {{LevelTexts::kBallNode, {-5.0f, 0.0f}, PushSpec::Kind::Impulse}},
                     .clears = {"Box_1_7"},
                     .gate = FlagGate{"bomb_Armed", 1}},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle...", true}, {"whistle3", "Whistle1..."}}},
            GoalNetSpec{.net = "Net_2_2", .effectAt = {475.0f, 175.0f}},
            BombArmingSpec{.bomb = "Bomb", .trigger = "Box_1_7"},
        };
        d.tapsUnderPanels = true;
        d.labelText = "16";
        return d;
    }();
    return level;
}

eng::Scene* Level_16_Class::createScene()
{
    return finishCreation(new Level_16_Class());
}
