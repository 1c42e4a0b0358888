/*
 * Describes one level as data and builds its scene. description() runs its lambda once and keeps
 * the result, and createScene() gives finishCreation() a new scene object at each call.
 */
#include "levels/scenes/Level_8_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// One box, a bomb that lifts two boxes and nudges the ball by forces, two whistles (the first
// costs a star), a teleport ring without a once-flag and a second marker that nothing tests.
const LevelDescription& Level_8_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 8;
        d.sceneFile = LevelRegistry::sceneFile(8);
        d.createScene = &Level_8_Class::createScene;
        // Each push of the bomb has its own target and vector: "Box_2_6" gets {0, 350}, "Box_2_7"
        // {0, 550} and the ball {50, 0}, so one can be tuned without touching the others. The
        // ring's marker and the untested marker use the same image at the same scale of 0.5 and
        // differ in place.
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_3_1", LevelTexts::kTriangleEffect}}},
            BombSpec{.node = "Bomb",
                     .usedFlag = "bomb_Used",
                     .pushes = {{"Box_2_6", {0.0f, 350.0f}, PushSpec::Kind::Force},
                                {"Box_2_7", {0.0f, 550.0f}, PushSpec::Kind::Force},
                                {LevelTexts::kBallNode, {50.0f, 0.0f}, PushSpec::Kind::Force}}},
            WhistlePickupSpec{.whistles = {{"whistle", "Whistle...", true}, {"whistle1", "Whistle1..."}}},
            TeleportRingSpec{.markerImage = LevelTexts::kHomeButtonImage,
                             .markerAt = {150.0f, 200.0f},
                             .markerScale = 0.5f,
                             .exitAt = {500.0f, 550.0f},
                             .shrink = {RingScale::Kind::Plain, 0.3f},
                             .grow = {RingScale::Kind::UniformTimesScaleY, 0.8f},
                             .growSecondsTakeScaleX = true},
            HiddenMarkerSpec{.image = LevelTexts::kHomeButtonImage, .at = {430.0f, 490.0f}, .scale = 0.5f},
            GoalNetSpec{.net = "Net_1_2", .effectAt = {260.0f, 490.0f}},
        };
        d.fallDisablesHud = true;
        d.tapsUnderPanels = true;
        d.panelReplayRestoresHud = false;
        d.labelText = "08";
        return d;
    }();
    return level;
}

eng::Scene* Level_8_Class::createScene()
{
    return finishCreation(new Level_8_Class());
}
