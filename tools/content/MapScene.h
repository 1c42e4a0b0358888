#pragma once

#include "tools/content/PackPlan.h"
#include "tools/scenewriter/SceneFile.h"

namespace content {

// Design point of level n's button on the map's background (y up, from its lower-left corner).
sw::Point mapLevelPosition(int level);

// The map (MapLayer::kSceneFile): a wide sprite named MapLayer::kBgName whose direct children are,
// for every level, its locked and its unlocked button at the same place, named as the map asks.
sw::SceneFile mapScene();
void addMapScene(PackPlan& plan);

} // namespace content
