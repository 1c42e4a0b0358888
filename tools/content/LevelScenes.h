#pragma once

#include "tools/content/PackPlan.h"
#include "tools/content/levels/LevelLayout.h"
#include "tools/scenewriter/SceneFile.h"

namespace content {

// One piece's node record: its picture, body and animation, not yet placed.
sw::NodeRecord pieceNode(const LevelPiece& piece);

// The scene file of one demo level: the backdrop in the back layer, every piece of the
// layout under the game world in table order, an empty UI layer.
sw::SceneFile levelScene(const LevelLayout& layout);
void addLevelScenes(PackPlan& plan);

} // namespace content
