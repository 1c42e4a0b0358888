/*
 * Lays one sprite at build and keeps its pointer for marker() to hand out.
 */
#include "levels/mechanics/HiddenMarker.h"

#include "levels/base/LevelPlacement.h"
#include "levels/base/LevelScene.h"

void HiddenMarker::build(LevelScene& level)
{
    marker_Sprite = addDesignSprite(&level, spec_.image.c_str(), spec_.at, spec_.scale, level.designSpace(),
                                    LevelLayout::kMarkerZ);
}
