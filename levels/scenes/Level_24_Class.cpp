#include "levels/scenes/Level_24_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// A single bomb that kicks a box and the ball upwards by impulses, one whistle that costs a
// star, and two markers that nothing tests.
const LevelDescription& Level_24_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 24;
        d.sceneFile = LevelRegistry::sceneFile(24);
        d.createScene = &Level_24_Class::createScene;
        d.mechanics = {
            BombSpec{.node = "Bomb",
                     .usedFlag = "bomb_Used",
                     .pushes = {{"Box_2_4", {0.0f, 3.0f}, PushSpec::Kind::Impulse},
                                {LevelTexts::kBallNode, {-1.0f, 4.0f}, PushSpec::Kind::Impulse}}},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle...", true}}},
            HiddenMarkerSpec{.image = LevelTexts::kHomeButtonImage, .at = {150.0f, 200.0f}, .scale = 0.5f},
            HiddenMarkerSpec{.image = LevelTexts::kHomeButtonImage, .at = {430.0f, 490.0f}, .scale = 0.5f},
            GoalNetSpec{.net = "Net_2_2", .effectAt = {403.0f, 342.0f}},
        };
        d.tapsUnderPanels = true;
        d.labelText = "2 4";
        return d;
    }();
    return level;
}

eng::Scene* Level_24_Class::createScene()
{
    return finishCreation(new Level_24_Class());
}
