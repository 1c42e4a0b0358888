/*
 * Loads a sprite-frame track through the base class's key-frame loader; this class chooses the
 * frame type and offers a type test.
 */
#include "runtime/animation/LHSpriteFrameProperty.h"

#include "engine/core/Ref.h"
#include "runtime/animation/LHSpriteFrame.h"

LHSpriteFrameProperty* LHSpriteFrameProperty::createWithDictionary(LHDictionary record,
                                                                   LHAnimation* animation)
{
    return eng::create<LHSpriteFrameProperty>(
        [&](LHSpriteFrameProperty* p) { return p->initWithDictionary(record, animation); });
}

bool LHSpriteFrameProperty::isLHSpriteFrameProperty(const LHAnimationProperty* property)
{
    // Null gives false, and so does LHChildrenSpriteFramesProperty, which derives from
    // LHAnimationProperty directly and not from this class.
    return dynamic_cast<const LHSpriteFrameProperty*>(property) != nullptr;
}

bool LHSpriteFrameProperty::initWithDictionary(LHDictionary record, LHAnimation* animation)
{
    return initWithKeyFrames(record, animation, &makeFrame<LHSpriteFrame>);
}
