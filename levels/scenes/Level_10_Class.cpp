#include "levels/scenes/Level_10_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// One fan, whose first switch-on gives the ball its only push, and three whistles, none of
// which costs a star; the level has no fall test and cannot be failed.
const LevelDescription& Level_10_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 10;
        d.sceneFile = LevelRegistry::sceneFile(10);
        d.createScene = &Level_10_Class::createScene;
        d.mechanics = {
            FanSpec{.touchNode = "Fen_Frent", .imageNode = "Fen_img_1", .push = {{1.0f, 0.0f}}},
            WhistlePickupSpec{.whistles = {{"whistle1", "Whistle1..."},
                                           {"whistle2", "Whistle1..."},
                                           {"whistle3", "Whistle2..."}}},
            GoalNetSpec{.net = "Net_2_2", .effectAt = {503.0f, 256.0f}},
        };
        d.hasFallTest = false;
        d.fallDisablesHud = true;
        d.tapsUnderPanels = true;
        d.panelReplayRestoresHud = false;
        d.celebration = false;
        d.labelText = "10";
        return d;
    }();
    return level;
}

eng::Scene* Level_10_Class::createScene()
{
    return finishCreation(new Level_10_Class());
}
