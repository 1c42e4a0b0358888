#include "levels/scenes/Level_27_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Twelve box entries numbered from 2 on ten boxes: "Box_1_3" and "Box_1_4" each stand behind
// two entries, so one tap fires both. Every tapped box is parked, the last four entries' in the
// tap. A bomb that nudges a box at any state of the level, and two whistles (the first costs a
// star).
const LevelDescription& Level_27_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 27;
        d.sceneFile = LevelRegistry::sceneFile(27);
        d.createScene = &Level_27_Class::createScene;
        constexpr auto inTap = BoxLeave::ParkInTap;
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_1_3", LevelTexts::kTriangleEffect},
                                 {"Box_1_4", LevelTexts::kTriangleEffect},
                                 {"Box_3_2", LevelTexts::kTriangleEffect},
                                 {"Box_3_3", LevelTexts::kTriangleEffect},
                                 {"Box_3_4", LevelTexts::kTriangleEffect},
                                 {"Box_3_6", LevelTexts::kTriangleEffect},
                                 {"Box_3_5", LevelTexts::kTriangleEffect},
                                 {"Box_3_7", LevelTexts::kTriangleEffect},
                                 {"Box_1_4", LevelTexts::kSquareEffect, true, inTap},
                                 {"Box_1_3", LevelTexts::kSquareEffect, true, inTap},
                                 {"Box_1_6", LevelTexts::kSquareEffect, true, inTap},
                                 {"Box_1_5", LevelTexts::kSquareEffect, true, inTap}},
                       .leave = BoxLeave::Park,
                       .firstNumber = 2},
            BombSpec{.node = "Bomb1",
                     .usedFlag = "bomb_Used",
                     .pushes = {{"Box_2_4", {-1.0f, 1.0f}, PushSpec::Kind::Impulse}},
                     .taps = TapWhen::AnyState},
            WhistlePickupSpec{.whistles = {{"whistle3", "Whistle...", true}, {"whistle4", "Whistle1..."}}},
            GoalNetSpec{.net = "Net_1_3", .effectAt = {105.0f, 241.0f}},
        };
        d.tapsUnderPanels = true;
        d.labelText = "2 7";
        return d;
    }();
    return level;
}

eng::Scene* Level_27_Class::createScene()
{
    return finishCreation(new Level_27_Class());
}
