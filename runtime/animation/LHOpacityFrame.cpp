/*
 * Loads one key frame of opacities, the shared frame fields first and then a table of floats by
 * node uuid.
 */
#include "runtime/animation/LHOpacityFrame.h"

#include "engine/core/Ref.h"
#include "runtime/animation/LHAnimationRecordKeys.h"

LHOpacityFrame* LHOpacityFrame::createWithDictionary(LHDictionary record, LHAnimationProperty* property)
{
    return eng::create<LHOpacityFrame>(
        [&](LHOpacityFrame* f) { return f->initWithDictionary(record, property); });
}

bool LHOpacityFrame::initWithDictionary(LHDictionary record, LHAnimationProperty* property)
{
    if (!LHFrame::initWithDictionary(record, property)) return false;
    // The member pointer chooses the dictionary getter that reads each uuid's entry as a float.
    values_.read(record.dictForKey(LHKey::kOpacities), &LHDictionary::floatForKey);
    return true;
}
