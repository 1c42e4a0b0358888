/*
 * Builds the camera activation property, reading its key frames as plain LHFrame objects through
 * the shared loader.
 */
#include "runtime/animation/LHCameraActivateProperty.h"

#include "engine/core/Ref.h"
#include "runtime/animation/LHFrame.h"

LHCameraActivateProperty* LHCameraActivateProperty::createWithDictionary(LHDictionary record,
                                                                         LHAnimation* animation)
{
    return eng::create<LHCameraActivateProperty>(
        [&](LHCameraActivateProperty* p) { return p->initWithDictionary(record, animation); });
}

// No frame class of its own is needed; a null record succeeds with no frames.
bool LHCameraActivateProperty::initWithDictionary(LHDictionary record, LHAnimation* animation)
{
    return initWithKeyFrames(record, animation, &makeFrame<LHFrame>);
}
