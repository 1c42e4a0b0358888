/*
 * Loads an opacity track through the base class's key-frame loader; this class chooses the frame
 * type and offers a type test.
 */
#include "runtime/animation/LHOpacityProperty.h"

#include "engine/core/Ref.h"
#include "runtime/animation/LHOpacityFrame.h"

LHOpacityProperty* LHOpacityProperty::createWithDictionary(LHDictionary record, LHAnimation* animation)
{
    return eng::create<LHOpacityProperty>(
        [&](LHOpacityProperty* p) { return p->initWithDictionary(record, animation); });
}

bool LHOpacityProperty::isLHOpacityProperty(const LHAnimationProperty* property)
{
    return dynamic_cast<const LHOpacityProperty*>(property) != nullptr;
}

bool LHOpacityProperty::initWithDictionary(LHDictionary record, LHAnimation* animation)
{
    // The maker passed here decides the frame class, so the frames built are LHOpacityFrame
    // objects.
    return initWithKeyFrames(record, animation, &makeFrame<LHOpacityFrame>);
}
