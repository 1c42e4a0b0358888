/*
 * Describes level 1 as data, built once on first use, and creates its scene. It sets many more
 * presentation options than the later levels, among them its own replay positions and its own
 * screen changes.
 */
#include "levels/scenes/Level_1_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// The introductory level: one box, no way to fail, and a goal that is a hidden marker sprite.
const LevelDescription& Level_1_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 1;
        d.sceneFile = LevelRegistry::sceneFile(1);
        d.createScene = &Level_1_Class::createScene;
        // The effect point is given separately from the marker, 550, 350 against 600, 345, so
        // moving the marker leaves the effect where it is.
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_1_3", LevelTexts::kSquareEffect}},
                       .leave = BoxLeave::AtOnce,
                       .numberedLog = false,
                       .effectZ = LevelLayout::kLowEffectZ,
                       .taps = TapWhen::AnyState},
            MarkerGoalSpec{.image = LevelTexts::kStarImage,
                           .markerAt = {600.0f, 345.0f},
                           .effectAt = {550.0f, 350.0f},
                           .push = {50.0f, 0.0f}},
        };
        d.resetFlagsInInitialiser = true;
        d.hasFallTest = false;
        d.pauseDim = false;
        d.completeDim = false;
        d.celebration = false;
        d.homeLogs = true;
        d.replaySpots = {.board = {1384.0f, 512.0f},
                         .home = {1200.0f, 490.0f},
                         .map = {1325.0f, 490.0f},
                         .replay = {1451.0f, 1491.0f}};
        d.replayChange = {LevelTransition::Kind::SlideInFromTop, 0.5f};
        // The label is plain text and is not worked out from number: 1 is written "01" by hand, so
        // change both together.
        d.labelText = "01";
        d.panelChange = {LevelTransition::Kind::SlideInFromTop, 1.0f};
        d.nextLogs = false;
        d.nextPlaysSound = false;
        return d;
    }();
    return level;
}

eng::Scene* Level_1_Class::createScene()
{
    return finishCreation(new Level_1_Class());
}
