/*
 * Loads a rotation track through the base class's key-frame loader; LHChildrenRotationsProperty
 * builds on it.
 */
#include "runtime/animation/LHRotationProperty.h"

#include "engine/core/Ref.h"
#include "runtime/animation/LHRotationFrame.h"

LHRotationProperty* LHRotationProperty::createWithDictionary(LHDictionary record, LHAnimation* animation)
{
    return eng::create<LHRotationProperty>(
        [&](LHRotationProperty* p) { return p->initWithDictionary(record, animation); });
}

bool LHRotationProperty::isLHRotationProperty(const LHAnimationProperty* property)
{
    return dynamic_cast<const LHRotationProperty*>(property) != nullptr;
}

bool LHRotationProperty::initWithDictionary(LHDictionary record, LHAnimation* animation)
{
    // LHChildrenRotationsProperty does not override this init, so its own key frames are
    // LHRotationFrame objects as well.
    return initWithKeyFrames(record, animation, &makeFrame<LHRotationFrame>);
}
