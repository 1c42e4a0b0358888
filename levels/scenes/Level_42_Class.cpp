/*
 * Describes one level as data and builds the scene that plays it. description() fills a
 * LevelDescription on its first call and returns the same object from then on, while createScene()
 * hands a new scene object to finishCreation(). The description carries the address of
 * createScene(), so code that holds only the data can still build the level.
 */
#include "levels/scenes/Level_42_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Four boxes and a bomb that throws the ball up and to the left with an impulse; no whistles.
const LevelDescription& Level_42_Class::description()
{
    // Initialised once, even if several threads make the first call together, so the reference
    // returned below stays valid after the call.
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 42;
        d.sceneFile = LevelRegistry::sceneFile(42);
        d.createScene = &Level_42_Class::createScene;
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_1_3", LevelTexts::kSquareEffect},
                                 {"Box_1_2", LevelTexts::kSquareEffect},
                                 {"Box_3_1", LevelTexts::kSquareEffect},
                                 {"Box_2_2", LevelTexts::kSquareEffect}}},
            BombSpec{.node = "Bomb",
                     .usedFlag = "bomb_Used",
                     .pushes = {{LevelTexts::kBallNode, {-5.0f, 30.0f}, PushSpec::Kind::Impulse}}},
            GoalNetSpec{.net = "Net_1_3", .effectAt = {305.0f, 735.0f}},
        };
        d.fallDisablesHud = true;
        d.tapsUnderPanels = true;
        d.nextReappliesProgressRule = true;
        d.labelText = "4 2";
        return d;
    }();
    return level;
}

eng::Scene* Level_42_Class::createScene()
{
    return finishCreation(new Level_42_Class());
}
