#include "levels/scenes/Level_38_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Three boxes and a silent fan that lifts the ball up and to the right at every switch-on. Two
// whistles with the same line; the first costs a star.
const LevelDescription& Level_38_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 38;
        d.sceneFile = LevelRegistry::sceneFile(38);
        d.createScene = &Level_38_Class::createScene;
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_2_2", LevelTexts::kTriangleEffect},
                                 {"Box_3_1", LevelTexts::kTriangleEffect},
                                 {"Box_3_2", LevelTexts::kTriangleEffect}}},
            FanSpec{.touchNode = "Fen_Frent",
                    .imageNode = "Fen_img_1",
                    .push = {{5.0f, 7.0f}},
                    .pushes = FanPush::EverySwitchOn,
                    .sound = FanSound::None,
                    .switchOffStopsEffects = false},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle...", true}, {"whistle3", "Whistle..."}}},
            GoalNetSpec{.net = "Net_1_3", .effectAt = {402.0f, 507.0f}},
        };
        d.fallDisablesHud = true;
        d.tapsUnderPanels = true;
        d.nextReappliesProgressRule = true;
        d.labelText = "3 8";
        return d;
    }();
    return level;
}

eng::Scene* Level_38_Class::createScene()
{
    return finishCreation(new Level_38_Class());
}
