/*
 * Hides one named node at build; a missing node is skipped.
 */
#include "levels/mechanics/InvisibleNode.h"

#include "levels/base/LevelScene.h"
#include "runtime/nodes/LHSprite.h"

void InvisibleNode::build(LevelScene& level)
{
    if (LHSprite* node = level.board().node(spec_.node)) node->setVisible(false);
}
