/*
 * Loads one key frame that names a sprite frame; it holds a single name where the value frames
 * hold a table by node uuid.
 */
#include "runtime/animation/LHSpriteFrame.h"

#include "engine/core/Ref.h"
#include "runtime/animation/LHAnimationRecordKeys.h"

LHSpriteFrame* LHSpriteFrame::createWithDictionary(LHDictionary record, LHAnimationProperty* property)
{
    return eng::create<LHSpriteFrame>(
        [&](LHSpriteFrame* f) { return f->initWithDictionary(record, property); });
}

bool LHSpriteFrame::initWithDictionary(LHDictionary record, LHAnimationProperty* property)
{
    if (!LHFrame::initWithDictionary(record, property)) return false;
    // The key says sheet, but the value is the frame's name.
    spriteFrameName_ = record.stringForKey(LHKey::kSpriteSheetName);
    return true;
}
