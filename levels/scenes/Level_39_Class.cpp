#include "levels/scenes/Level_39_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Three boxes and two bombs: "Bomb" shoves the other bomb's body to the right while that one is
// still there, "Bomb1" kicks the ball to the left. Two whistles, the first costs a star. The
// touch-ended line shows the touch as the engine gave it.
const LevelDescription& Level_39_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 39;
        d.sceneFile = LevelRegistry::sceneFile(39);
        d.createScene = &Level_39_Class::createScene;
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_3_1", LevelTexts::kSquareEffect},
                                 {"Box_3_2", LevelTexts::kSquareEffect},
                                 {"Box_2_2", LevelTexts::kSquareEffect}}},
            BombSpec{.node = "Bomb",
                     .usedFlag = "bomb_Used",
                     .usedValue = 2,
                     .pushes = {{"Bomb1", {3.0f, 0.0f}, PushSpec::Kind::Impulse}}},
            BombSpec{.node = "Bomb1",
                     .usedFlag = "bomb1_Used",
                     .usedValue = 2,
                     .pushes = {{LevelTexts::kBallNode, {-3.0f, 0.0f}, PushSpec::Kind::Impulse}}},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle...", true}, {"whistle3", "Whistle1..."}}},
            GoalNetSpec{.net = "Net_1_3", .effectAt = {121.0f, 223.0f}},
        };
        d.fallDisablesHud = true;
        d.tapsUnderPanels = true;
        d.nextReappliesProgressRule = true;
        d.touchEndedLog = TouchEndedLog::TouchLocation;
        d.labelText = "3 9";
        return d;
    }();
    return level;
}

eng::Scene* Level_39_Class::createScene()
{
    return finishCreation(new Level_39_Class());
}
