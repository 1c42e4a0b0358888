/*
 * Loads a position track through the base class's key-frame loader; this class chooses the frame
 * type and offers a type test.
 */
#include "runtime/animation/LHPositionProperty.h"

#include "engine/core/Ref.h"
#include "runtime/animation/LHPositionFrame.h"

LHPositionProperty* LHPositionProperty::createWithDictionary(LHDictionary record, LHAnimation* animation)
{
    return eng::create<LHPositionProperty>(
        [&](LHPositionProperty* p) { return p->initWithDictionary(record, animation); });
}

bool LHPositionProperty::isLHPositionProperty(const LHAnimationProperty* property)
{
    return dynamic_cast<const LHPositionProperty*>(property) != nullptr;
}

bool LHPositionProperty::initWithDictionary(LHDictionary record, LHAnimation* animation)
{
    // Passing another maker would change the frame class, and with it the record key the values
    // come from.
    return initWithKeyFrames(record, animation, &makeFrame<LHPositionFrame>);
}
