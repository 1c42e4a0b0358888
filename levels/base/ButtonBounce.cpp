/*
 * Plays a short press effect on a button: it scales to the dip size, then to its resting size.
 */
#include "levels/base/ButtonBounce.h"

#include "engine/action/DelayTime.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Node.h"

void bounceButton(eng::Node* button, LevelLayout::ButtonLook look, const DesignSpace& design)
{
    if (!button) return;
    // Both sizes come from the look and the design scale, not from the button's current scale, and
    // each axis is scaled separately.
    button->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.0f),
                              eng::ScaleTo::create(LevelLayout::kBounceStep, look.dip * design.scaleX(),
                                                   look.dip * design.scaleY()),
                              eng::ScaleTo::create(LevelLayout::kBounceStep, look.scale * design.scaleX(),
                                                   look.scale * design.scaleY())));
}
