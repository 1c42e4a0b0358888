#include "levels/scenes/Level_34_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// No boxes: two chained bombs, tested second first, the first of which kicks the ball and
// clears two nodes; the second also waits for the ball to meet a box, which that contact parks
// out of sight, and clears it with two more; a hidden marker that nothing tests and two
// whistles (the first costs a star).
const LevelDescription& Level_34_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 34;
        d.sceneFile = LevelRegistry::sceneFile(34);
        d.createScene = &Level_34_Class::createScene;
        d.mechanics = {
            BombSpec{.node = "Bomb",
                     .usedFlag = "bomb_Used",
                     .clears = {"Box_2_6", "Box_2_2", "Box_1_3"},
                     .gate = {FlagGate{"bomb1_Used", 1}, FlagGate{"bomb_Armed", 1}}},
            BombSpec{.node = "Bomb1",
                     .usedFlag = "bomb1_Used",
                     .pushes = {{LevelTexts::kBallNode, {-5.0f, 5.0f}, PushSpec::Kind::Impulse}},
                     .clears = {"Box_4", "mountain_3"}},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle...", true}, {"whistle3", "Whistle1..."}}},
            GiveWayBlockSpec{.node = "Box_2_6", .hitFlag = "bomb_Armed", .parkAt = LevelLayout::kParkAt},
            HiddenMarkerSpec{.image = LevelTexts::kPauseButtonImage, .at = {630.0f, 280.0f}, .scale = 0.5f},
            GoalNetSpec{.net = "Net_2_2", .effectAt = {539.0f, 231.0f}},
        };
        d.tapsUnderPanels = true;
        d.labelText = "3 4";
        return d;
    }();
    return level;
}

eng::Scene* Level_34_Class::createScene()
{
    return finishCreation(new Level_34_Class());
}
