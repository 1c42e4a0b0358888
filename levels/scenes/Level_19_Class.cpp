#include "levels/scenes/Level_19_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// A fan that pushes the ball once, a box, a box the ball pops, a bomb that throws the ball down
// to the left, and two whistles (the first costs a star). The panels' replay fades for a second
// and sounds before the fresh level is built.
const LevelDescription& Level_19_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 19;
        d.sceneFile = LevelRegistry::sceneFile(19);
        d.createScene = &Level_19_Class::createScene;
        d.mechanics = {
            FanSpec{.touchNode = "Fen_Back", .imageNode = "Fen_img_1", .push = {{7.0f, 0.0f}}},
            BoxTapSpec{.boxes = {{"Box_2_2", LevelTexts::kTriangleEffect}}},
            BombSpec{.node = "Bomb",
                     .usedFlag = "bomb_Used",
                     .pushes = {{LevelTexts::kBallNode, {-70.0f, -50.0f}, PushSpec::Kind::Impulse}}},
            WhistlePickupSpec{.whistles = {{"whistle1", "Whistle...", true}, {"whistle2", "Whistle1..."}}},
            BallHitBoxSpec{.box = {"Box_2_6", LevelTexts::kSquareEffect}, .number = 2},
            GoalNetSpec{.net = "Net_2_3", .effectAt = {501.0f, 249.0f}},
        };
        d.tapsUnderPanels = true;
        d.panelReplayChange = LevelTransition{LevelTransition::Kind::Fade, 1.0f};
        d.replaySoundFirst = true;
        d.labelText = "19";
        return d;
    }();
    return level;
}

eng::Scene* Level_19_Class::createScene()
{
    return finishCreation(new Level_19_Class());
}
