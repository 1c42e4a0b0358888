#include "levels/scenes/Level_29_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// A bomb that kicks the ball left, a box that leaves in its tap, two fans that push the ball
// only at their first switch-on, three whistles (the first costs a star) and a net that any
// node wins on. The panels' home and map buttons log their lines; the complete panel logs the
// counters.
const LevelDescription& Level_29_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 29;
        d.sceneFile = LevelRegistry::sceneFile(29);
        d.createScene = &Level_29_Class::createScene;
        d.mechanics = {
            BombSpec{.node = "Bomb",
                     .usedFlag = "bomb_Used",
                     .pushes = {{LevelTexts::kBallNode, {-3.0f, 0.0f}, PushSpec::Kind::Impulse}}},
            BoxTapSpec{.boxes = {{"Box_2_2", LevelTexts::kRectangleEffect}}, .leave = BoxLeave::AtOnce},
            FanSpec{.touchNode = "Fen_Frent",
                    .imageNode = "Fen_img_1",
                    .push = {{-3.0f, 0.0f}},
                    .pushes = FanPush::FirstSwitchOn,
                    .sound = FanSound::WithPush,
                    .onFlag = "fan_On"},
            FanSpec{.touchNode = "Fen_Frent1",
                    .imageNode = "Fen_img_2",
                    .push = {{3.0f, 0.0f}},
                    .pushes = FanPush::FirstSwitchOn,
                    .sound = FanSound::WithPush,
                    .onFlag = "fan1_On"},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle...", true},
                                           {"whistle3", "Whistle1..."},
                                           {"whistle4", "Whistle2..."}}},
            GoalNetSpec{.net = "Net_1_3", .effectAt = {116.0f, 205.0f}, .anyPartner = true},
        };
        d.tapsUnderPanels = true;
        d.homeLogs = true;
        d.mapLogs = true;
        d.labelText = "2 9";
        d.completeLogsCounters = true;
        return d;
    }();
    return level;
}

eng::Scene* Level_29_Class::createScene()
{
    return finishCreation(new Level_29_Class());
}
