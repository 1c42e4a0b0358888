/*
 * Describes one level as data, built at the first call of description(), and builds its scene in
 * createScene().
 */
#include "levels/scenes/Level_9_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// One box and a bomb that kicks the ball up and to the left with an impulse; no whistles.
const LevelDescription& Level_9_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 9;
        d.sceneFile = LevelRegistry::sceneFile(9);
        // Stores the function's address without calling it, so asking for the description creates
        // no scene.
        d.createScene = &Level_9_Class::createScene;
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_1_3", LevelTexts::kSquareEffect2}}},
            BombSpec{.node = "Bomb",
                     .usedFlag = "bomb_Used",
                     .pushes = {{LevelTexts::kBallNode, {-5.0f, 20.0f}, PushSpec::Kind::Impulse}}},
            GoalNetSpec{.net = "Net_1_2", .effectAt = {193.0f, 717.0f}},
        };
        d.fallDisablesHud = true;
        d.tapsUnderPanels = true;
        d.panelReplayRestoresHud = false;
        d.labelText = "09";
        return d;
    }();
    return level;
}

eng::Scene* Level_9_Class::createScene()
{
    return finishCreation(new Level_9_Class());
}
