#pragma once

#include "engine/core/Geometry.h"
#include "levels/base/LevelLayout.h"
#include "levels/mechanics/MechanicSpecs.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class Scene;
}

// How a level hands over to the next scene.
struct LevelTransition {
    enum class Kind { Fade, SlideInFromTop };
    Kind kind = Kind::Fade;
    float seconds = 0.5f;
};

// Where the replay button moves the open panel's pieces (design points), so that the level
// leaves without them.
struct OffscreenSpots {
    eng::Vec2 board{1384.0f, 512.0f};
    eng::Vec2 dim{1384.0f, 1512.0f};
    eng::Vec2 home{1200.0f, 1490.0f};
    eng::Vec2 map{1325.0f, 1490.0f};
    eng::Vec2 replay{4151.0f, 1491.0f};
};

// Which point the touch-ended log line shows.
enum class TouchEndedLog {
    GameWorldPoint, // the touch converted into the game-world node's space
    TouchLocation,  // the touch's location as the engine gives it
};

// Everything in which one level differs from another. The defaults are the common form.
struct LevelDescription {
    int number = 0;
    std::string sceneFile;
    // Builds a fresh copy of the level, for its replay and retry buttons.
    eng::Scene* (*createScene)() = nullptr;
    // Tap and contact mechanics, in the order they react.
    std::vector<MechanicSpec> mechanics;
    // Scene nodes made invisible at creation; their bodies stay in the world.
    std::vector<std::string> hiddenNodes;
    // The ball's local z-order among its siblings, set at creation; none: the scene file's.
    std::optional<int> ballLocalZ;

    // Flags: reset by SetAllVariable after this delay once running, or in the initialiser.
    bool resetFlagsInInitialiser = false;
    float flagResetDelay = LevelLayout::kFlagResetDelay;

    // The fall test (a per-frame update); off for levels that cannot be failed.
    bool hasFallTest = true;
    // The fall switches the HUD buttons off at once, not only when the failed panel opens.
    bool fallDisablesHud = false;
    // The level's own taps also act under the pause and level-failed panels (what they start
    // waits for the director); otherwise only the panel's buttons take touches there.
    bool tapsUnderPanels = false;
    TouchEndedLog touchEndedLog = TouchEndedLog::GameWorldPoint;

    // Which panels lay the dim sprite under their board.
    bool pauseDim = true;
    bool failedDim = true;
    bool completeDim = true;
    // The complete panel's two celebration effects.
    bool celebration = true;
    // Extra log lines of the pause and level-failed panels' buttons.
    bool homeLogs = false;
    bool mapLogs = false;
    OffscreenSpots replaySpots;
    // The panels' replay switches the HUD buttons back on and bounces its own button.
    bool panelReplayRestoresHud = true;
    // The HUD retry, and the panels' replay unless it has its own.
    LevelTransition replayChange{LevelTransition::Kind::Fade, 0.5f};
    std::optional<LevelTransition> panelReplayChange{};
    // The panels' replay plays its sound before it builds the fresh level, not after.
    bool replaySoundFirst = false;

    // The level-complete panel.
    std::string labelText;
    // Once the progress rule has run, the panel logs both counters as the next button does.
    bool completeLogsCounters = false;
    LevelTransition panelChange{LevelTransition::Kind::Fade, 1.0f};
    bool nextLogs = true;
    // The next button applies the progress rule once more before it logs; after the panel's own
    // run it finds nothing left to unlock.
    bool nextReappliesProgressRule = false;
    bool nextPlaysSound = true;
    // 0: next leads to the level map; otherwise straight into that level.
    int nextLevel = 0;
};
