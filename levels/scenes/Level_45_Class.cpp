/*
 * Describes a level with four fans as data and builds its scene. everyOnFan() fills in what the
 * fans have in common, so that each call gives just the nodes, the sideways push and a flag name.
 * description() gathers the results with the other mechanics once and returns the same object at
 * later calls.
 */
#include "levels/scenes/Level_45_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

namespace {

// The push has no vertical part: a pushX of -3.0f becomes {-3, 0}. The calls below pass four
// different onFlag names, so no two fans share one.
FanSpec everyOnFan(const char* touchNode, const char* imageNode, float pushX, const char* onFlag)
{
    return FanSpec{.touchNode = touchNode,
                   .imageNode = imageNode,
                   .push = {{pushX, 0.0f}},
                   .pushes = FanPush::EverySwitchOn,
                   .sound = FanSound::EverySwitchOn,
                   .onFlag = onFlag};
}

} // namespace

// The last level: four boxes, four fans that push the ball at every switch-on, two each way,
// and three whistles, the first of which costs a star.
const LevelDescription& Level_45_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 45;
        d.sceneFile = LevelRegistry::sceneFile(45);
        d.createScene = &Level_45_Class::createScene;
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_1_1", LevelTexts::kTriangleEffect},
                                 {"Box_1_2", LevelTexts::kTriangleEffect},
                                 {"Box_1_3", LevelTexts::kTriangleEffect},
                                 {"Box_1_4", LevelTexts::kRectangleEffect}}},
            everyOnFan("Fen_Back2", "Fen_img_3", 3.0f, "fan1_On"),
            everyOnFan("Fen_Back", "Fen_img_1", -3.0f, "fan2_On"),
            everyOnFan("Fen_Back3", "Fen_img_4", 3.0f, "fan3_On"),
            everyOnFan("Fen_Back1", "Fen_img_2", -3.0f, "fan4_On"),
            WhistlePickupSpec{.whistles = {{"whistle1", "Whistle...", true},
                                           {"whistle2", "Whistle1..."},
                                           {"whistle3", "Whistle1..."}}},
            GoalNetSpec{.net = "Net_1_2", .effectAt = {90.0f, 290.0f}},
        };
        d.fallDisablesHud = true;
        d.tapsUnderPanels = true;
        d.nextReappliesProgressRule = true;
        // Written by hand, not derived from number: 45 is spelt with a space between its digits.
        d.labelText = "4 5";
        return d;
    }();
    return level;
}

eng::Scene* Level_45_Class::createScene()
{
    return finishCreation(new Level_45_Class());
}
