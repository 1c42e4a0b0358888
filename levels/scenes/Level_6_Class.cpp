/*
 * Describes one level as data and builds its scene. The lambda in description() fills a local
 * LevelDescription step by step and returns it into a static constant, which later calls share.
 * createScene() makes a new scene object at each call.
 */
#include "levels/scenes/Level_6_Class.h"

#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"

// Three boxes that fade and are parked, three parked whistles (the first costs a star) and a
// teleport ring the ball passes once. Its taps act at any state.
const LevelDescription& Level_6_Class::description()
{
    static const LevelDescription level = [] {
        LevelDescription d;
        d.number = 6;
        d.sceneFile = LevelRegistry::sceneFile(6);
        d.createScene = &Level_6_Class::createScene;
        // The delay before the boxes are moved takes its value from LevelLayout::kBoxFade, so a
        // change of that constant changes the delay with it. The ring is given by a marker image
        // and a place instead of a scene node.
        d.mechanics = {
            BoxTapSpec{.boxes = {{"Box_3_1", LevelTexts::kTriangleEffect},
                                 {"Box_3_2", LevelTexts::kTriangleEffect},
                                 {"Box_3_3", LevelTexts::kTriangleEffect}},
                       .leave = BoxLeave::FadeAndPark,
                       .moveNodeDelay = LevelLayout::kBoxFade,
                       .taps = TapWhen::AnyState},
            WhistlePickupSpec{.whistles = {{"whistle1", "Whistle[1]...", true},
                                           {"whistle2", "Whistle[2]..."},
                                           {"whistle", "Whistle[3]..."}},
                              .park = true},
            TeleportRingSpec{.markerImage = LevelTexts::kPauseButtonImage,
                             .markerAt = {350.0f, 115.0f},
                             .markerScale = 0.5f,
                             .exitAt = {500.0f, 730.0f},
                             .shrink = {RingScale::Kind::DesignAxes, 0.3f},
                             .grow = {RingScale::Kind::DesignAxes, 0.8f},
                             .onceFlag = "ring_Used"},
            GoalNetSpec{.net = "Net_1_2", .effectAt = {109.0f, 675.0f}, .effectZ = LevelLayout::kEffectZ},
        };
        // The options are set on the local object because the static it is returned into is const:
        // after this lambda has run, none of them can change.
        d.resetFlagsInInitialiser = true;
        d.fallDisablesHud = true;
        d.tapsUnderPanels = true;
        d.panelReplayRestoresHud = false;
        d.pauseDim = false;
        d.completeDim = false;
        d.labelText = "06";
        return d;
    }();
    return level;
}

eng::Scene* Level_6_Class::createScene()
{
    return finishCreation(new Level_6_Class());
}
