#include "levels/mechanics/Parking.h"

#include "levels/base/LevelLayout.h"
#include "levels/base/LevelScene.h"
#include "runtime/nodes/LHSprite.h"

#include <box2d/box2d.h>

void park(LevelScene& level, LHSprite& node)
{
    node.setPosition(level.designPoint(LevelLayout::kParkAt));
    if (b2Body* body = node.getBox2dBody()) body->SetEnabled(false);
}
