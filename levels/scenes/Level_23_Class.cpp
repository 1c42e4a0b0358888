/*
 * Describes level 23 as data, built once on first use, and creates its scene. The order of the
 * replay sound is chosen by a flag in the description, not by code in this class.
 */
#include "levels/scenes/Level_23_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Seven boxes and two whistles, the first of which costs a star. The panels' replay plays its
// sound before the fresh level starts.
const LevelDescription& Level_23_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 23;
        d.sceneFile = LevelRegistry::sceneFile(23);
        d.createScene = &Level_23_Class::createScene;
        // The true after the first whistle's text is what makes WhistlePickup call costStar;
        // "whistle3" leaves it out and only logs and shows its effect before going.
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_1_3", LevelTexts::kSquareEffect},
                                 {"Box_1_4", LevelTexts::kSquareEffect},
                                 {"Box_2_2", LevelTexts::kSquareEffect},
                                 {"Box_1_5", LevelTexts::kSquareEffect},
                                 {"Box_1_6", LevelTexts::kSquareEffect},
                                 {"Box_2_3", LevelTexts::kSquareEffect},
                                 {"Box_2_4", LevelTexts::kSquareEffect}}},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle...", true}, {"whistle3", "Whistle1..."}}},
            GoalNetSpec{.net = "Net_2_2", .effectAt = {538.0f, 237.0f}},
        };
        d.tapsUnderPanels = true;
        d.replaySoundFirst = true;
        d.labelText = "2 3";
        return d;
    }();
    return level;
}

eng::Scene* Level_23_Class::createScene()
{
    // Callers receive what finishCreation returns, not the pointer from new.
    return finishCreation(new Level_23_Class());
}
