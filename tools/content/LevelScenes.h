#pragma once

#include "tools/content/PackPlan.h"
#include "tools/content/levels/LevelLayout.h"
#include "tools/scenewriter/SceneFile.h"

namespace content {

// The scene file of one demo level: the backdrop in the back layer, every piece of the
// layout under the game world in table order, an empty UI layer.
sw::SceneFile levelScene(const LevelLayout& layout);
void addLevelScenes(PackPlan& plan);

} // namespace content
