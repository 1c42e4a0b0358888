#include "levels/scenes/Level_30_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// A bomb that pushes nothing but clears three boxes and opens the three tap boxes behind it,
// two whistles (the first costs a star); the complete panel logs the counters.
const LevelDescription& Level_30_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 30;
        d.sceneFile = LevelRegistry::sceneFile(30);
        d.createScene = &Level_30_Class::createScene;
        d.mechanics = {
            BombSpec{.node = "Bomb", .usedFlag = "bomb_Used", .clears = {"Box_2_11", "Box_2_10", "Box_2_12"}},
            BoxTapSpec{.boxes = {{"Box_1_3", LevelTexts::kSquareEffect},
                                 {"Box_1_4", LevelTexts::kSquareEffect},
                                 {"Box_2_2", LevelTexts::kSquareEffect}},
                       .gate = FlagGate{"bomb_Used", 1}},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle...", true}, {"whistle3", "Whistle1..."}}},
            GoalNetSpec{.net = "Net_2_2", .effectAt = {560.0f, 211.0f}},
        };
        d.tapsUnderPanels = true;
        d.labelText = "3 0";
        d.completeLogsCounters = true;
        return d;
    }();
    return level;
}

eng::Scene* Level_30_Class::createScene()
{
    return finishCreation(new Level_30_Class());
}
