#include "levels/mechanics/Parking.h"

#include "levels/base/LevelLayout.h"
#include "levels/base/LevelScene.h"
#include "runtime/nodes/LHSprite.h"

void park(LevelScene& level, LHSprite& node)
{
    node.setPosition(level.designPoint(LevelLayout::kParkAt));
    node.setBodyEnabled(false);
}
