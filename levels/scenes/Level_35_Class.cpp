#include "levels/scenes/Level_35_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// No boxes: a bomb that kicks the ball, a fan that answers only once the bomb went off and
// pushes the ball at every switch-on, and one whistle, which costs a star.
const LevelDescription& Level_35_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 35;
        d.sceneFile = LevelRegistry::sceneFile(35);
        d.createScene = &Level_35_Class::createScene;
        d.mechanics = {
            BombSpec{.node = "Bomb",
                     .usedFlag = "bomb_Used",
                     .pushes = {{LevelTexts::kBallNode, {-2.0f, 0.0f}, PushSpec::Kind::Impulse}}},
            FanSpec{.touchNode = "Fen_Frent",
                    .imageNode = "Fen_img_1",
                    .push = {{2.0f, 0.0f}},
                    .pushes = FanPush::EverySwitchOn,
                    .gate = FlagGate{"bomb_Used", 1}},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle...", true}}},
            GoalNetSpec{.net = "Net_2_2", .effectAt = {503.0f, 256.0f}},
        };
        d.tapsUnderPanels = true;
        d.labelText = "3 5";
        return d;
    }();
    return level;
}

eng::Scene* Level_35_Class::createScene()
{
    return finishCreation(new Level_35_Class());
}
