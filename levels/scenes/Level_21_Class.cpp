/*
 * Describes level 21 as data, built once on first use, and creates its scene. Entries left out of
 * the list below keep the defaults of LevelDescription, so a change to those defaults reaches this
 * level too.
 */
#include "levels/scenes/Level_21_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Six boxes, three square and three triangular, and two whistles (the first costs a star).
const LevelDescription& Level_21_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 21;
        d.sceneFile = LevelRegistry::sceneFile(21);
        d.createScene = &Level_21_Class::createScene;
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_1_3", LevelTexts::kSquareEffect},
                                 {"Box_1_4", LevelTexts::kSquareEffect},
                                 {"Box_2_2", LevelTexts::kSquareEffect},
                                 {"Box_3_2", LevelTexts::kTriangleEffect},
                                 {"Box_3_4", LevelTexts::kTriangleEffect},
                                 {"Box_3_3", LevelTexts::kTriangleEffect}}},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle...", true}, {"whistle3", "Whistle1..."}}},
            GoalNetSpec{.net = "Net_1_2", .effectAt = {410.0f, 200.0f}},
        };
        d.tapsUnderPanels = true;
        // The space is part of the text: number 21 is labelled "2 1", and neither value follows
        // from the other.
        d.labelText = "2 1";
        return d;
    }();
    return level;
}

eng::Scene* Level_21_Class::createScene()
{
    return finishCreation(new Level_21_Class());
}
