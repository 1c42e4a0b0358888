#include "levels/scenes/Level_20_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Two fans tapped on their image nodes, each pushing the ball once at its first switch-on, and
// six boxes. No whistle: always three stars. The panels' replay sounds before the fresh level
// is built.
const LevelDescription& Level_20_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 20;
        d.sceneFile = LevelRegistry::sceneFile(20);
        d.createScene = &Level_20_Class::createScene;
        d.mechanics = {
            FanSpec{.touchNode = "Fen_img_4",
                    .imageNode = "Fen_img_4",
                    .push = {{-3.0f, 15.0f}},
                    .onFlag = "fan_On1"},
            FanSpec{.touchNode = "Fen_img_5",
                    .imageNode = "Fen_img_5",
                    .push = {{3.0f, 10.0f}},
                    .onFlag = "fan_On2"},
            BoxTapSpec{.boxes = {{"Box_2_9", LevelTexts::kSquareEffect},
                                 {"Box_2_2", LevelTexts::kSquareEffect},
                                 {"Box_1_6", LevelTexts::kSquareEffect},
                                 {"Box_1_7", LevelTexts::kSquareEffect},
                                 {"Box_1_3", LevelTexts::kSquareEffect},
                                 {"Box_1_5", LevelTexts::kSquareEffect}}},
            GoalNetSpec{.net = "Net_1_2", .effectAt = {277.0f, 550.0f}},
        };
        d.tapsUnderPanels = true;
        d.replaySoundFirst = true;
        d.labelText = "20";
        return d;
    }();
    return level;
}

eng::Scene* Level_20_Class::createScene()
{
    return finishCreation(new Level_20_Class());
}
