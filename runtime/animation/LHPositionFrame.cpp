/*
 * Loads one key frame of positions, the shared frame fields first and then a table of points by
 * node uuid.
 */
#include "runtime/animation/LHPositionFrame.h"

#include "engine/core/Ref.h"
#include "runtime/animation/LHAnimationRecordKeys.h"

LHPositionFrame* LHPositionFrame::createWithDictionary(LHDictionary record, LHAnimationProperty* property)
{
    return eng::create<LHPositionFrame>(
        [&](LHPositionFrame* f) { return f->initWithDictionary(record, property); });
}

bool LHPositionFrame::initWithDictionary(LHDictionary record, LHAnimationProperty* property)
{
    if (!LHFrame::initWithDictionary(record, property)) return false;
    // The getter must return the table's value type, here eng::Vec2, or the call does not compile.
    values_.read(record.dictForKey(LHKey::kPositions), &LHDictionary::pointForKey);
    return true;
}
