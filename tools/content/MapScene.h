#pragma once

#include "tools/content/PackPlan.h"
#include "tools/scenewriter/SceneFile.h"

namespace content {

// Where the level map's scene file lies and what it names.
inline constexpr const char* mapSceneFile = "LH2-Published/MapView.lhplist";
inline constexpr const char* mapBackgroundNode = "bg";
inline constexpr const char* lockedLevelNode = "non_complete%d";
inline constexpr const char* openLevelNode = "complete%d";
inline constexpr int mapLevelCount = 45;

// Design point of level n's button on the map's background (y up, from its lower-left corner).
sw::Point mapLevelPosition(int level);

// The map: a wide sprite "bg" whose direct children are, for every level, its locked and its
// unlocked button at the same place.
sw::SceneFile mapScene();
void addMapScene(PackPlan& plan);

} // namespace content
