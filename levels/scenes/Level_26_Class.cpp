/*
 * Holds level 26 as data: one constant record that pairs the scene file with an ordered list of
 * mechanics, and a function that builds the scene object. The record carries a pointer to that
 * function, so code holding just the record can start the level.
 */
#include "levels/scenes/Level_26_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Seven boxes (four square, three planks), two whistles (the first costs a star) and a teleport
// ring the ball passes once, shrinking by the width factor alone.
const LevelDescription& Level_26_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 26;
        d.sceneFile = LevelRegistry::sceneFile(26);
        d.createScene = &Level_26_Class::createScene;
        // Node names are plain strings, so the compiler can't catch one that no longer matches the
        // scene file. Named fields have to stay in the order their struct declares them, and a
        // field left out keeps its default.
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_4", LevelTexts::kSquareEffect},
                                 {"Box_2_4", LevelTexts::kSquareEffect},
                                 {"Box_2_2", LevelTexts::kSquareEffect},
                                 {"Box_1_5", LevelTexts::kSquareEffect},
                                 {"Box_1_6", LevelTexts::kRectangleEffect},
                                 {"Box_1_3", LevelTexts::kRectangleEffect},
                                 {"Box_1_4", LevelTexts::kRectangleEffect}}},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle...", true}, {"whistle3", "Whistle1..."}}},
            TeleportRingSpec{.markerImage = LevelTexts::kHomeButtonImage,
                             .markerAt = {140.0f, 280.0f},
                             .markerScale = 0.5f,
                             .exitAt = {250.0f, 635.0f},
                             .shrink = {RingScale::Kind::UniformTimesScaleX, 0.3f},
                             .grow = {RingScale::Kind::DesignAxes, 0.8f},
                             .growSeconds = 0.3f,
                             .exitSpin = -150.0f,
                             .exitSpinSeconds = 0.3f,
                             .onceFlag = "ring_Used"},
            GoalNetSpec{.net = "Net_1_3", .effectAt = {58.0f, 501.0f}},
        };
        d.tapsUnderPanels = true;
        // The label is typed by hand with a space between the digits, so it does not follow a
        // change of d.number.
        d.labelText = "2 6";
        return d;
    }();
    return level;
}

eng::Scene* Level_26_Class::createScene()
{
    return finishCreation(new Level_26_Class());
}
