/*
 * Gives level 36 as a constant record of box, whistle and net entries, with the function that
 * builds its scene.
 */
#include "levels/scenes/Level_36_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Four boxes and two whistles, the first of which costs a star.
const LevelDescription& Level_36_Class::description()
{
    // Filling the record inside a lambda lets it be const once built. The language makes the
    // initialisation of a function-local static thread-safe, so two first callers can't both run
    // the lambda.
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 36;
        d.sceneFile = LevelRegistry::sceneFile(36);
        d.createScene = &Level_36_Class::createScene;
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_4", LevelTexts::kSquareEffect},
                                 {"Box_1_4", LevelTexts::kSquareEffect},
                                 {"Box_1_5", LevelTexts::kSquareEffect},
                                 {"Box_2_2", LevelTexts::kSquareEffect}}},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle...", true}, {"whistle3", "Whistle1..."}}},
            GoalNetSpec{.net = "Net_2_2", .effectAt = {537.0f, 219.0f}},
        };
        d.tapsUnderPanels = true;
        d.labelText = "3 6";
        return d;
    }();
    return level;
}

eng::Scene* Level_36_Class::createScene()
{
    return finishCreation(new Level_36_Class());
}
