/*
 * Loads one key frame of rotations, the shared frame fields first and then a table of floats by
 * node uuid.
 */
#include "runtime/animation/LHRotationFrame.h"

#include "engine/core/Ref.h"
#include "runtime/animation/LHAnimationRecordKeys.h"

LHRotationFrame* LHRotationFrame::createWithDictionary(LHDictionary record, LHAnimationProperty* property)
{
    return eng::create<LHRotationFrame>(
        [&](LHRotationFrame* f) { return f->initWithDictionary(record, property); });
}

bool LHRotationFrame::initWithDictionary(LHDictionary record, LHAnimationProperty* property)
{
    if (!LHFrame::initWithDictionary(record, property)) return false;
    // Angles are stored as the record gives them, with no wrapping into a single turn here.
    values_.read(record.dictForKey(LHKey::kRotations), &LHDictionary::floatForKey);
    return true;
}
