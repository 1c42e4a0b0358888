/*
 * Describes level 22 as data, built once on first use, and creates its scene. The box list carries
 * one shared way of leaving, which a single entry overrides for itself.
 */
#include "levels/scenes/Level_22_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Eleven boxes parked far off by Move_node, their bodies switched off there, but the seventh,
// which is removed; three whistles, the first of which costs a star.
const LevelDescription& Level_22_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 22;
        d.sceneFile = LevelRegistry::sceneFile(22);
        d.createScene = &Level_22_Class::createScene;
        // BoxLeave::Park at the end applies to the entries that name no way of their own.
        // "Box_1_8" gives AfterDelay, so ten of the eleven boxes go to 10000, 10000 and that one
        // does not. A box added without its own value will be parked as well. Whistles do not
        // follow this setting: WhistlePickup reads the park field of its own spec, which is not
        // set here.
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_1_3", LevelTexts::kSequreEffect},
                                 {"Box_1_4", LevelTexts::kSquareEffect},
                                 {"Box_1_5", LevelTexts::kSquareEffect},
                                 {"Box_1_6", LevelTexts::kSquareEffect},
                                 {"Box_2_2", LevelTexts::kSquareEffect},
                                 {"Box_2_3", LevelTexts::kSquareEffect},
                                 {"Box_1_8", LevelTexts::kSquareEffect, true, BoxLeave::AfterDelay},
                                 {"Box_1_7", LevelTexts::kSquareEffect},
                                 {"Box_2_9", LevelTexts::kSquareEffect},
                                 {"Box_1_9", LevelTexts::kSquareEffect},
                                 {"Box_1_10", LevelTexts::kSquareEffect}},
                       .leave = BoxLeave::Park,
                       .parkAt = {10000.0f, 10000.0f}},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle...", true},
                                           {"whistle3", "Whistle1..."},
                                           {"whistle4", "Whistle1..."}}},
            GoalNetSpec{.net = "Net_1_2", .effectAt = {112.0f, 220.0f}},
        };
        d.tapsUnderPanels = true;
        d.labelText = "2 2";
        return d;
    }();
    return level;
}

eng::Scene* Level_22_Class::createScene()
{
    return finishCreation(new Level_22_Class());
}
