#include "levels/base/ButtonBounce.h"

#include "engine/action/DelayTime.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Node.h"

void bounceButton(eng::Node* button, LevelLayout::ButtonLook look, eng::Vec2 designScales)
{
    if (!button) return;
    button->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.0f),
        eng::ScaleTo::create(LevelLayout::BounceStep, look.dip * designScales.x, look.dip * designScales.y),
        eng::ScaleTo::create(LevelLayout::BounceStep, look.scale * designScales.x,
                             look.scale * designScales.y)));
}
