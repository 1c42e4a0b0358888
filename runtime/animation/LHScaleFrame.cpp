/*
 * Loads one key frame of scales, the shared frame fields first and then a table of sizes by node
 * uuid.
 */
#include "runtime/animation/LHScaleFrame.h"

#include "engine/core/Ref.h"
#include "runtime/animation/LHAnimationRecordKeys.h"

LHScaleFrame* LHScaleFrame::createWithDictionary(LHDictionary record, LHAnimationProperty* property)
{
    return eng::create<LHScaleFrame>(
        [&](LHScaleFrame* f) { return f->initWithDictionary(record, property); });
}

bool LHScaleFrame::initWithDictionary(LHDictionary record, LHAnimationProperty* property)
{
    if (!LHFrame::initWithDictionary(record, property)) return false;
    // Both axes travel in one eng::Size, so a single table entry carries the whole scale.
    values_.read(record.dictForKey(LHKey::kScales), &LHDictionary::sizeForKey);
    return true;
}
