#include "levels/scenes/Level_11_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Four boxes and two fans, each of which pushes the ball at its first switch-on; both fans log
// their touch, the first plays its tap sound before the switch, the second after it. Three
// whistles, none of which costs a star.
const LevelDescription& Level_11_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 11;
        d.sceneFile = LevelRegistry::sceneFile(11);
        d.createScene = &Level_11_Class::createScene;
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_3_3", LevelTexts::kTriangleEffect},
                                 {"Box_3_2", LevelTexts::kTriangleEffect},
                                 {"Box_3_1", LevelTexts::kTriangleEffect},
                                 {"Box_2_2", LevelTexts::kSquareEffect}}},
            FanSpec{.touchNode = "Fen_Back",
                    .imageNode = "Fen_img_1",
                    .push = {{5.0f, 0.0f}},
                    .tapSound = FanTapSound::BeforeToggle,
                    .logsTouch = true},
            FanSpec{.touchNode = "Fen_Back1",
                    .imageNode = "Fen_img_2",
                    .push = {{3.0f, 1.0f}},
                    .tapSound = FanTapSound::AfterToggle,
                    .logsTouch = true,
                    .onFlag = "fan2_On"},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle1..."},
                                           {"whistle3", "Whistle2..."},
                                           {"whistle4", "Whistle3..."}}},
            GoalNetSpec{.net = "Net_1_2", .effectAt = {80.0f, 300.0f}},
        };
        d.fallDisablesHud = true;
        d.tapsUnderPanels = true;
        d.panelReplayRestoresHud = false;
        d.labelText = "11";
        return d;
    }();
    return level;
}

eng::Scene* Level_11_Class::createScene()
{
    return finishCreation(new Level_11_Class());
}
