#include "levels/scenes/Level_13_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Chained bombs: "Bomb" knocks "Bomb1" to the right, and "Bomb1", live only once "Bomb" has
// gone off, pushes the ball and clears three boxes that stand in the scene unseen. Five boxes,
// two whistles that cost nothing and a teleport ring that takes the ball once; the flags are
// reset a tenth of a second after creation.
const LevelDescription& Level_13_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 13;
        d.sceneFile = LevelRegistry::sceneFile(13);
        d.createScene = &Level_13_Class::createScene;
        d.mechanics = {
            BombSpec{.node = "Bomb",
                     .usedFlag = "bomb_Used",
                     .pushes = {{"Bomb1", {5.0f, 0.0f}, PushSpec::Kind::Impulse}}},
            BombSpec{.node = "Bomb1",
                     .usedFlag = "bomb1_Used",
                     .pushes = {{LevelTexts::kBallNode, {7.0f, 0.0f}, PushSpec::Kind::Impulse}},
                     .clears = {"Box_2_12", "Box_2_13", "Box_2_11"},
                     .gate = FlagGate{"bomb_Used", 1}},
            BoxTapSpec{.boxes = {{"Box_1_3", LevelTexts::kSquareEffect},
                                 {"Box_1_4", LevelTexts::kSquareEffect},
                                 {"Box_1_5", LevelTexts::kSquareEffect},
                                 {"Box_1_6", LevelTexts::kSquareEffect},
                                 {"Box_2_3", LevelTexts::kSquareEffect}}},
            WhistlePickupSpec{.whistles = {{"whistle1", "Whistle..."}, {"whistle2", "Whistle1..."}}},
            TeleportRingSpec{.markerImage = LevelTexts::kHomeButtonImage,
                             .markerAt = {750.0f, 111.0f},
                             .markerScale = 0.5f,
                             .exitAt = {500.0f, 630.0f},
                             .shrink = {RingScale::Kind::Plain, 0.3f},
                             .grow = {RingScale::Kind::UniformTimesScaleY, 0.8f},
                             .growSeconds = 0.8f,
                             .growSecondsTakeScaleX = true,
                             .exitSpin = -150.0f,
                             .onceFlag = "ring_Used"},
            GoalNetSpec{.net = "Net_1_2", .effectAt = {229.0f, 516.0f}},
        };
        d.hiddenNodes = {"Box_2_11", "Box_2_12", "Box_2_13"};
        d.flagResetDelay = 0.1f;
        d.fallDisablesHud = true;
        d.tapsUnderPanels = true;
        d.panelReplayRestoresHud = false;
        d.labelText = "13";
        return d;
    }();
    return level;
}

eng::Scene* Level_13_Class::createScene()
{
    return finishCreation(new Level_13_Class());
}
