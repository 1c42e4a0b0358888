#include "levels/scenes/Level_25_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// A fan tapped on its own image node, whose first switch-on blows the ball steeply up, four
// triangular boxes and two whistles, the first of which costs a star. The panels' replay plays
// its sound before the fresh level starts.
const LevelDescription& Level_25_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 25;
        d.sceneFile = LevelRegistry::sceneFile(25);
        d.createScene = &Level_25_Class::createScene;
        d.mechanics = {
            FanSpec{.touchNode = "Fen_img_1", .imageNode = "Fen_img_1", .push = {{-1.0f, 20.0f}}},
            BoxTapSpec{.boxes = {{"Box_3_3", LevelTexts::kTriangleEffect},
                                 {"Box_3_2", LevelTexts::kTriangleEffect},
                                 {"Box_3_4", LevelTexts::kTriangleEffect},
                                 {"Box_2_1", LevelTexts::kTriangleEffect}}},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle...", true}, {"whistle3", "Whistle1..."}}},
            GoalNetSpec{.net = "Net_1_2", .effectAt = {295.0f, 670.0f}},
        };
        d.tapsUnderPanels = true;
        d.replaySoundFirst = true;
        d.labelText = "2 5";
        return d;
    }();
    return level;
}

eng::Scene* Level_25_Class::createScene()
{
    return finishCreation(new Level_25_Class());
}
