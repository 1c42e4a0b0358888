/*
 * Sets up level 31 as a constant record whose two bombs form a chain through a shared flag name,
 * and supplies the function that builds the scene.
 */
#include "levels/scenes/Level_31_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Five boxes, two bombs that kick the ball, the second live only once the first went off, and
// three whistles (the first costs a star).
const LevelDescription& Level_31_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 31;
        d.sceneFile = LevelRegistry::sceneFile(31);
        d.createScene = &Level_31_Class::createScene;
        // "bomb_Used" is the first bomb's flag and the one the second bomb's gate reads, so the
        // two strings must stay the same; no gate here reads "bomb2_Used". The impulses differ in
        // direction: (-7, 8) throws the ball left and up, (5, 0) sends it right.
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_2_2", LevelTexts::kSquareEffect},
                                 {"Box_2_1", LevelTexts::kSquareEffect},
                                 {"Box_3_3", LevelTexts::kTriangleEffect},
                                 {"Box_3_2", LevelTexts::kTriangleEffect},
                                 {"Box_3_4", LevelTexts::kTriangleEffect}}},
            BombSpec{.node = "Bomb",
                     .usedFlag = "bomb_Used",
                     .pushes = {{LevelTexts::kBallNode, {-7.0f, 8.0f}, PushSpec::Kind::Impulse}}},
            BombSpec{.node = "Bomb2",
                     .usedFlag = "bomb2_Used",
                     .pushes = {{LevelTexts::kBallNode, {5.0f, 0.0f}, PushSpec::Kind::Impulse}},
                     .gate = FlagGate{"bomb_Used", 1}},
            WhistlePickupSpec{.whistles = {{"whistle2", "Whistle...", true},
                                           {"whistle3", "Whistle1..."},
                                           {"whistle4", "Whistle1..."}}},
            GoalNetSpec{.net = "Net_2_2", .effectAt = {554.0f, 191.0f}},
        };
        d.tapsUnderPanels = true;
        d.labelText = "3 1";
        return d;
    }();
    return level;
}

eng::Scene* Level_31_Class::createScene()
{
    // A call creates a fresh scene object and hands it straight to finishCreation, whose result is
    // what the caller gets.
    return finishCreation(new Level_31_Class());
}
