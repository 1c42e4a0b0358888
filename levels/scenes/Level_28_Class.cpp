#include "levels/scenes/Level_28_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"
#include "levels/mechanics/SlowExitRing.h"

// Seven boxes, a bomb that kicks the ball left, two whistles (the first costs a star) and a
// teleport ring taken once, whose exit comes late and whose grow lasts by the screen's width.
const LevelDescription& Level_28_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 28;
        d.sceneFile = LevelRegistry::sceneFile(28);
        d.createScene = &Level_28_Class::createScene;
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_1_2", LevelTexts::kSquareEffect},
                                 {"Box_1_3", LevelTexts::kSquareEffect},
                                 {"Box_1_4", LevelTexts::kSquareEffect},
                                 {"Box_3_3", LevelTexts::kSquareEffect},
                                 {"Box_3_2", LevelTexts::kRectangleEffect},
                                 {"Box_3_4", LevelTexts::kRectangleEffect},
                                 {"Box_2_2", LevelTexts::kRectangleEffect}}},
            BombSpec{.node = "Bomb",
                     .usedFlag = "bomb_Used",
                     .pushes = {{LevelTexts::kBallNode, {-5.0f, 0.0f}, PushSpec::Kind::Impulse}}},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle...", true}, {"whistle3", "Whistle1..."}}},
            slowExitRing({700.0f, 610.0f}, {500.0f, 280.0f}),
            GoalNetSpec{.net = "Net_1_2", .effectAt = {141.0f, 205.0f}},
        };
        d.tapsUnderPanels = true;
        d.touchEndedLog = TouchEndedLog::TouchLocation;
        d.labelText = "2 8";
        return d;
    }();
    return level;
}

eng::Scene* Level_28_Class::createScene()
{
    return finishCreation(new Level_28_Class());
}
