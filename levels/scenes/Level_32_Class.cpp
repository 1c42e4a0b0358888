#include "levels/scenes/Level_32_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"
#include "levels/mechanics/SlowExitRing.h"

// Three boxes; two chained bombs, the first of which kicks the second, which kicks the ball and
// clears a box; a teleport ring that takes the ball once; a box kept out of sight; two whistles,
// neither of which costs a star.
const LevelDescription& Level_32_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 32;
        d.sceneFile = LevelRegistry::sceneFile(32);
        d.createScene = &Level_32_Class::createScene;
        d.hiddenNodes = {"Box_2_13"};
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_1_9", LevelTexts::kSquareEffect},
                                 {"Box_1_4", LevelTexts::kSquareEffect},
                                 {"Box_2_3", LevelTexts::kSquareEffect}}},
            BombSpec{.node = "Bomb",
                     .usedFlag = "bomb_Used",
                     .pushes = {{"Bomb1", {3.0f, 0.0f}, PushSpec::Kind::Impulse}}},
            BombSpec{.node = "Bomb1",
                     .usedFlag = "bomb1_Used",
                     .pushes = {{LevelTexts::kBallNode, {-3.0f, 0.0f}, PushSpec::Kind::Impulse}},
                     .clears = {"Box_2_11"},
                     .gate = FlagGate{"bomb_Used", 1}},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle..."}, {"whistle1", "Whistle1..."}}},
            slowExitRing({700.0f, 120.0f}, {600.0f, 650.0f}),
            GoalNetSpec{.net = "Net_1_2", .effectAt = {164.0f, 512.0f}},
        };
        d.tapsUnderPanels = true;
        d.touchEndedLog = TouchEndedLog::TouchLocation;
        d.labelText = "3 2";
        return d;
    }();
    return level;
}

eng::Scene* Level_32_Class::createScene()
{
    return finishCreation(new Level_32_Class());
}
