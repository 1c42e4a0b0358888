/*
 * Describes level 17 as data, built once on first use, and creates its scene. The four fans differ
 * only in their nodes, flag names and the sign of the horizontal push, 3 or -3.
 */
#include "levels/scenes/Level_17_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Four fans, each pushing the ball once at its first switch-on, two right and two left, and
// three whistles (the first costs a star).
const LevelDescription& Level_17_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 17;
        d.sceneFile = LevelRegistry::sceneFile(17);
        d.createScene = &Level_17_Class::createScene;
        // The flag numbers follow the order of this list, not the node numbers: "fan_On1" belongs
        // to "Fen_Back2" and "Fen_img_3". Keep the four names distinct so that the fans do not
        // share one flag. Designated initialisers must stay in the order in which the struct
        // declares its members, so a new field cannot go just anywhere.
        d.mechanics = {
            FanSpec{.touchNode = "Fen_Back2",
                    .imageNode = "Fen_img_3",
                    .push = {{3.0f, 0.0f}},
                    .onFlag = "fan_On1"},
            FanSpec{.touchNode = "Fen_Back",
                    .imageNode = "Fen_img_1",
                    .push = {{-3.0f, 0.0f}},
                    .onFlag = "fan_On2"},
            FanSpec{.touchNode = "Fen_Back3",
                    .imageNode = "Fen_img_4",
                    .push = {{3.0f, 0.0f}},
                    .onFlag = "fan_On3"},
            FanSpec{.touchNode = "Fen_Back1",
                    .imageNode = "Fen_img_2",
                    .push = {{-3.0f, 0.0f}},
                    .onFlag = "fan_On4"},
            WhistlePickupSpec{.whistles = {{"whistle1", "Whistle...", true},
                                           {"whistle2", "Whistle1..."},
                                           {"whistle3", "Whistle1..."}}},
            GoalNetSpec{.net = "Net_1_2", .effectAt = {90.0f, 290.0f}},
        };
        d.tapsUnderPanels = true;
        d.labelText = "17";
        return d;
    }();
    return level;
}

eng::Scene* Level_17_Class::createScene()
{
    return finishCreation(new Level_17_Class());
}
