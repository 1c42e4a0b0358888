#include "levels/scenes/Level_15_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Two boxes, chained bombs ("Bomb" always goes off but pushes only once "Bomb1" has), and a fan
// whose first switch-on and whose stream push the ball left by scale_X; two whistles, the
// first of which costs a star.
const LevelDescription& Level_15_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 15;
        d.sceneFile = LevelRegistry::sceneFile(15);
        d.createScene = &Level_15_Class::createScene;
        d.mechanics = {
            BoxTapSpec{
                .boxes = {{"Box_2_1", LevelTexts::kSquareEffect}, {"Box_2_2", LevelTexts::kSquareEffect}}},
            BombSpec{.node = "Bomb1",
                     .usedFlag = "bomb1_Used",
                     .pushes = {{LevelTexts::kBallNode, {5.0f, 12.0f}, PushSpec::Kind::Impulse}}},
            BombSpec{.node = "Bomb",
                     .usedFlag = "bomb_Used",
                     .pushes = {{LevelTexts::kBallNode,
                                 {-5.0f, 0.0f},
                                 PushSpec::Kind::Impulse,
                                 FlagGate{"bomb1_Used", 1}}}},
            FanSpec{.touchNode = "Fen_Frent", .imageNode = "Fen_img_1", .push = {{-1.0f, 0.0f}, true}},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle...", true}, {"whistle3", "Whistle1..."}}},
            GoalNetSpec{.net = "Net_1_2", .effectAt = {80.0f, 300.0f}},
            FanStreamSpec{.fanNode = "Fen_Frent", .push = {{-1.0f, 0.0f}, true}},
        };
        d.fallDisablesHud = true;
        d.tapsUnderPanels = true;
        d.panelReplayRestoresHud = false;
        d.labelText = "15";
        return d;
    }();
    return level;
}

eng::Scene* Level_15_Class::createScene()
{
    return finishCreation(new Level_15_Class());
}
