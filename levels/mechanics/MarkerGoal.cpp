/*
 * Lays a marker sprite at build, then on each contact compares its box with the ball's, whichever
 * pair touched.
 */
#include "levels/mechanics/MarkerGoal.h"

#include "engine/scene/Sprite.h"
#include "levels/base/LevelPlacement.h"
#include "levels/base/LevelScene.h"
#include "runtime/nodes/LHSprite.h"

void MarkerGoal::build(LevelScene& level)
{
    marker_Sprite = addDesignSprite(&level, spec_.image.c_str(), spec_.markerAt, spec_.markerScale,
                                    level.designSpace(), LevelLayout::kMarkerZ);
}

void MarkerGoal::beginContact(LevelScene& level, const LHContactInfo&)
{
    LHSprite* ball = level.ball();
    if (!ball || !marker_Sprite) return;
    if (!ball->getBoundingBox().intersectsRect(marker_Sprite->getBoundingBox())) return;
    // The push depends on winLevel returning true, so a contact whose win is refused adds no force
    // to the ball.
    if (!level.winLevel(spec_.effectAt, LevelLayout::kLowEffectZ, false)) return;
    // A force, not an impulse: it nudges for one step.
    ball->applyForceToCenter(spec_.push);
}
