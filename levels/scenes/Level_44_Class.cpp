#include "levels/scenes/Level_44_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Four boxes, two bombs that clear boxes and push nothing, a bomb that goes dead once it lies
// on the box "Box_2_11", a teleport ring on the scene node "Crical_Img1" with a fixed exit, and
// a marker that nothing tests. No whistle is picked up: three stars always.
const LevelDescription& Level_44_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 44;
        d.sceneFile = LevelRegistry::sceneFile(44);
        d.createScene = &Level_44_Class::createScene;
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_4", LevelTexts::kTriangleEffect},
                                 {"Box_2_2", LevelTexts::kTriangleEffect},
                                 {"Box_3_1", LevelTexts::kTriangleEffect},
                                 {"Box_3_2", LevelTexts::kRectangleEffect}}},
            BombSpec{.node = "Bomb", .usedFlag = "bomb_Used", .clears = {"Box_2_10"}},
            BombSpec{.node = "Bomb1",
                     .usedFlag = "bomb1_Used",
                     .usedValue = 2,
                     .clears = {"Box_2_11", "Box_2_13"}},
            HiddenMarkerSpec{.image = LevelTexts::kPauseButtonImage, .at = {630.0f, 280.0f}, .scale = 0.5f},
            GoalNetSpec{.net = "Net_2_2", .effectAt = {365.0f, 200.0f}},
            TeleportRingSpec{.ringNode = "Crical_Img1",
                             .exitAt = {85.0f, 555.0f},
                             .shrink = {RingScale::Kind::Plain, 0.3f},
                             .grow = {RingScale::Kind::DesignAxes, 0.8f}},
            DisarmingContactSpec{
                .bomb = "Bomb", .usedFlag = "bomb_Used", .box = "Box_2_11", .logText = "Bomb..."},
        };
        d.fallDisablesHud = true;
        d.tapsUnderPanels = true;
        d.nextReappliesProgressRule = true;
        d.labelText = "4 4";
        return d;
    }();
    return level;
}

eng::Scene* Level_44_Class::createScene()
{
    return finishCreation(new Level_44_Class());
}
