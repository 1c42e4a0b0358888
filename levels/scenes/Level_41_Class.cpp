#include "levels/scenes/Level_41_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Nine boxes and a fan, tested after them, that plays the tap sound at every tap and whose
// first switch-on pushes the ball to the left; its push is spent once the fan is switched off.
// Three whistles, none costs a star.
const LevelDescription& Level_41_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 41;
        d.sceneFile = LevelRegistry::sceneFile(41);
        d.createScene = &Level_41_Class::createScene;
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_2_7", LevelTexts::kSquareEffect},
                                 {"Box_1_9", LevelTexts::kSquareEffect},
                                 {"Box_1_10", LevelTexts::kSquareEffect},
                                 {"Box_2_8", LevelTexts::kSquareEffect},
                                 {"Box_1_3", LevelTexts::kSquareEffect},
                                 {"Box_1_8", LevelTexts::kSquareEffect},
                                 {"Box_2_6", LevelTexts::kSquareEffect},
                                 {"Box_2_5", LevelTexts::kSquareEffect},
                                 {"Box_2_2", LevelTexts::kSquareEffect}}},
            FanSpec{.touchNode = "Fen_Frent1",
                    .imageNode = "Fen_img_2",
                    .push = {{-3.0f, 0.0f}},
                    .pushes = FanPush::ClearedAtSwitchOff,
                    .sound = FanSound::None,
                    .tapSound = FanTapSound::BeforeToggle,
                    .switchOffStopsEffects = false},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle1..."},
                                           {"whistle3", "Whistle2..."},
                                           {"whistle4", "Whistle3..."}}},
            GoalNetSpec{.net = "Net_1_3", .effectAt = {98.0f, 221.0f}},
        };
        d.fallDisablesHud = true;
        d.tapsUnderPanels = true;
        d.nextReappliesProgressRule = true;
        d.labelText = "4 1";
        return d;
    }();
    return level;
}

eng::Scene* Level_41_Class::createScene()
{
    return finishCreation(new Level_41_Class());
}
