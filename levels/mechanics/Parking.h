#pragma once

#include "engine/core/Geometry.h"
#include "levels/base/LevelLayout.h"

class LHSprite;
class LevelScene;

// Moves a node that leaves play off-screen, to a parking point (design point; by default right
// of the visible area), and switches its body off there, so that parked nodes neither stand in
// the way nor pile up.
void park(LevelScene& level, LHSprite& node, eng::Vec2 at = LevelLayout::kParkAt);
