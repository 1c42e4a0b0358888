/*
 * Moves a node to a design point and disables its body without removing it.
 */
#include "levels/mechanics/Parking.h"

#include "levels/base/LevelLayout.h"
#include "levels/base/LevelScene.h"
#include "runtime/nodes/LHSprite.h"

void park(LevelScene& level, LHSprite& node, eng::Vec2 at)
{
    node.setPosition(level.designPoint(at));
    node.setBodyEnabled(false);
}
