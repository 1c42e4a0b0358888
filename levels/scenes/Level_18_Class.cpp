#include "levels/scenes/Level_18_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Four boxes, a bomb armed once it meets the box "Box_2_9" that clears "Box_2_10" without a
// push, a teleport ring on the scene node "Crical_Img1" without a once-flag, and a marker that
// nothing tests. No whistle: always three stars.
const LevelDescription& Level_18_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 18;
        d.sceneFile = LevelRegistry::sceneFile(18);
        d.createScene = &Level_18_Class::createScene;
        d.mechanics = {
            HiddenMarkerSpec{.image = LevelTexts::kPauseButtonImage, .at = {630.0f, 280.0f}, .scale = 0.5f},
            BoxTapSpec{.boxes = {{"Box_4", LevelTexts::kTriangleEffect},
                                 {"Box_3_1", LevelTexts::kTriangleEffect},
                                 {"Box_3_2", LevelTexts::kTriangleEffect},
                                 {"Box_2_2", LevelTexts::kRectangleEffect}}},
            BombSpec{.node = "Bomb",
                     .usedFlag = "bomb_Used",
                     .clears = {"Box_2_10"},
                     .gate = FlagGate{"bomb_Armed", 1}},
            GoalNetSpec{.net = "Net_2_2", .effectAt = {365.0f, 200.0f}},
            TeleportRingSpec{.ringNode = "Crical_Img1",
                             .exitAt = {85.0f, 555.0f},
                             .shrink = {RingScale::Kind::Plain, 0.3f},
                             .grow = {RingScale::Kind::UniformTimesScaleY, 0.8f},
                             .growSecondsTakeScaleX = true},
            BombArmingSpec{.bomb = "Bomb", .trigger = "Box_2_9"},
        };
        d.tapsUnderPanels = true;
        d.labelText = "18";
        return d;
    }();
    return level;
}

eng::Scene* Level_18_Class::createScene()
{
    return finishCreation(new Level_18_Class());
}
