#include "levels/scenes/Level_43_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Six boxes, two chained bombs (the second pushes only once the first went off), a fan whose
// switch-on pushes nothing but whose stream blows the ball left while it lies over the fan,
// and two whistles, the first of which costs a star.
const LevelDescription& Level_43_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 43;
        d.sceneFile = LevelRegistry::sceneFile(43);
        d.createScene = &Level_43_Class::createScene;
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_2_2", LevelTexts::kRectangleEffect},
                                 {"Box_2_21", LevelTexts::kRectangleEffect},
                                 {"Box_3_1", LevelTexts::kRectangleEffect},
                                 {"Box_2_1", LevelTexts::kRectangleEffect},
                                 {"Box_3_2", LevelTexts::kRectangleEffect},
                                 {"Box_2_22", LevelTexts::kRectangleEffect}}},
            BombSpec{.node = "Bomb1",
                     .usedFlag = "bomb1_Used",
                     .pushes = {{LevelTexts::kBallNode, {5.0f, 12.0f}, PushSpec::Kind::Impulse}}},
            BombSpec{.node = "Bomb",
                     .usedFlag = "bomb_Used",
                     .pushes = {{LevelTexts::kBallNode,
                                 {-5.0f, 0.0f},
                                 PushSpec::Kind::Impulse,
                                 FlagGate{"bomb1_Used", 1}}}},
            FanSpec{.touchNode = "Fen_Frent",
                    .imageNode = "Fen_img_1",
                    .pushes = FanPush::Never,
                    .sound = FanSound::EverySwitchOn},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle...", true}, {"whistle3", "Whistle1..."}}},
            GoalNetSpec{.net = "Net_1_2", .effectAt = {80.0f, 300.0f}},
            FanStreamSpec{.fanNode = "Fen_Frent", .push = {{-1.0f, 0.0f}, true}},
        };
        d.fallDisablesHud = true;
        d.tapsUnderPanels = true;
        d.nextReappliesProgressRule = true;
        d.labelText = "4 3";
        return d;
    }();
    return level;
}

eng::Scene* Level_43_Class::createScene()
{
    return finishCreation(new Level_43_Class());
}
