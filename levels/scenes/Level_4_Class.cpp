#include "levels/scenes/Level_4_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// One box that leaves at once, and a bomb that shoves the ball with a force and clears the box;
// the whistle costs nothing. Taps act at any state, the box only while the bomb is unused.
const LevelDescription& Level_4_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 4;
        d.sceneFile = LevelRegistry::sceneFile(4);
        d.createScene = &Level_4_Class::createScene;
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_1_2", LevelTexts::kSquareEffect}},
                       .leave = BoxLeave::AtOnce,
                       .numberedLog = false,
                       .effectZ = LevelLayout::kLowEffectZ,
                       .taps = TapWhen::AnyState,
                       .gate = FlagGate{"bomb_Used", 0}},
            BombSpec{.node = "Bomb",
                     .usedFlag = "bomb_Used",
                     .pushes = {{LevelTexts::kBallNode, {350.0f, 0.0f}, PushSpec::Kind::Force}},
                     .clears = {"Box_1_2"},
                     .taps = TapWhen::AnyState},
            WhistlePickupSpec{.whistles = {{"whistle", "Whistle..."}}},
            HiddenMarkerSpec{.image = LevelTexts::kStarImage, .at = {600.0f, 345.0f}},
            GoalNetSpec{.net = "Net_2_2", .effectAt = {530.0f, 470.0f}},
        };
        d.resetFlagsInInitialiser = true;
        d.fallDisablesHud = true;
        d.tapsUnderPanels = true;
        d.panelReplayRestoresHud = false;
        d.pauseDim = false;
        d.completeDim = false;
        d.labelText = "04";
        return d;
    }();
    return level;
}

eng::Scene* Level_4_Class::createScene()
{
    return finishCreation(new Level_4_Class());
}
