/*
 * Loads what all kinds of key frame share, the owning property and the frame number; derived
 * frames run this init before reading their own values.
 */
#include "runtime/animation/LHFrame.h"

#include "engine/core/Ref.h"
#include "runtime/animation/LHAnimationRecordKeys.h"

LHFrame* LHFrame::createWithDictionary(LHDictionary record, LHAnimationProperty* property)
{
    return eng::create<LHFrame>([&](LHFrame* f) { return f->initWithDictionary(record, property); });
}

bool LHFrame::initWithDictionary(LHDictionary record, LHAnimationProperty* property)
{
    property_ = property;
    frameNumber_ = record.intForKey(LHKey::kFrameIndex);
    return true;
}
