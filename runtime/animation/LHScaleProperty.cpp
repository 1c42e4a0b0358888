/*
 * Loads a scale track through the base class's key-frame loader; LHChildrenScalesProperty builds
 * on it.
 */
#include "runtime/animation/LHScaleProperty.h"

#include "engine/core/Ref.h"
#include "runtime/animation/LHScaleFrame.h"

LHScaleProperty* LHScaleProperty::createWithDictionary(LHDictionary record, LHAnimation* animation)
{
    return eng::create<LHScaleProperty>(
        [&](LHScaleProperty* p) { return p->initWithDictionary(record, animation); });
}

bool LHScaleProperty::isLHScaleProperty(const LHAnimationProperty* property)
{
    return dynamic_cast<const LHScaleProperty*>(property) != nullptr;
}

bool LHScaleProperty::initWithDictionary(LHDictionary record, LHAnimation* animation)
{
    // LHChildrenScalesProperty does not override this init, so its own key frames are LHScaleFrame
    // objects as well.
    return initWithKeyFrames(record, animation, &makeFrame<LHScaleFrame>);
}
