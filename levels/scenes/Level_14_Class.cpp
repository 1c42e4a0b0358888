#include "levels/scenes/Level_14_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// One fan that pushes the ball at its first switch-on and the bump on "mountain_4", which pushes
// it once more the first time it gets there; two whistles, the first of which costs a star.
const LevelDescription& Level_14_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 14;
        d.sceneFile = LevelRegistry::sceneFile(14);
        d.createScene = &Level_14_Class::createScene;
        d.mechanics = {
            FanSpec{.touchNode = "Fen_Frent", .imageNode = "Fen_img_1", .push = {{3.0f, 0.0f}}},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle...", true}, {"whistle3", "Whistle1..."}}},
            BumpSpec{.node = "mountain_4", .push = {{3.0f, 0.0f}}},
            GoalNetSpec{.net = "Net_2_2", .effectAt = {389.0f, 215.0f}},
        };
        d.fallDisablesHud = true;
        d.tapsUnderPanels = true;
        d.panelReplayRestoresHud = false;
        d.labelText = "14";
        return d;
    }();
    return level;
}

eng::Scene* Level_14_Class::createScene()
{
    return finishCreation(new Level_14_Class());
}
