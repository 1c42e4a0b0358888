/*
 * Sets up level 40 as a constant record with a fan ahead of its boxes, and supplies the function
 * that builds the scene.
 */
#include "levels/scenes/Level_40_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Ten boxes and a silent fan, tested before them, whose first switch-on pushes the ball to the
// left; its push is spent once the fan is switched off. Two whistles, the first costs a star.
const LevelDescription& Level_40_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 40;
        d.sceneFile = LevelRegistry::sceneFile(40);
        d.createScene = &Level_40_Class::createScene;
        // Entries are tested in list order, so moving the fan below the boxes would let a box
        // under the same touch be tested first. The whistle nodes are numbered 3 and 4 here,
        // unlike the 2 and 3 of levels such as 36, so an entry copied between levels needs its
        // names checked.
        d.mechanics = {
            FanSpec{.touchNode = "Fen_Back1",
                    .imageNode = "Fen_img_2",
                    .push = {{-3.0f, 0.0f}},
                    .pushes = FanPush::ClearedAtSwitchOff,
                    .sound = FanSound::None,
                    .switchOffStopsEffects = false,
                    .clearedAtBuild = true},
            BoxTapSpec{.boxes = {{"Box_2_6", LevelTexts::kSquareEffect},
                                 {"Box_1_6", LevelTexts::kSquareEffect},
                                 {"Box_2_2", LevelTexts::kSquareEffect},
                                 {"Box_1_3", LevelTexts::kSquareEffect},
                                 {"Box_1_4", LevelTexts::kSquareEffect},
                                 {"Box_2_5", LevelTexts::kSquareEffect},
                                 {"Box_1_5", LevelTexts::kSquareEffect},
                                 {"Box_2_3", LevelTexts::kSquareEffect},
                                 {"Box_3_2", LevelTexts::kSquareEffect},
                                 {"Box_3_3", LevelTexts::kSquareEffect}}},
            WhistlePickupSpec{.whistles = {{"whistle3", "Whistle...", true}, {"whistle4", "Whistle1..."}}},
            GoalNetSpec{.net = "Net_1_2", .effectAt = {80.0f, 300.0f}},
        };
        d.fallDisablesHud = true;
        d.tapsUnderPanels = true;
        d.nextReappliesProgressRule = true;
        d.labelText = "4 0";
        return d;
    }();
    // The reference outlives this call because the record is static; it would dangle if level were
    // an ordinary local.
    return level;
}

eng::Scene* Level_40_Class::createScene()
{
    return finishCreation(new Level_40_Class());
}
