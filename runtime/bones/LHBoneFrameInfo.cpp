/*
 * Reads one bone's position and rotation from its record, storing them unconverted.
 */
#include "runtime/bones/LHBoneFrameInfo.h"

#include "runtime/animation/LHAnimationRecordKeys.h"

LHBoneFrameInfo::LHBoneFrameInfo(LHDictionary record)
    : position_(record.pointForKey(LHKey::kBonePosition)), rotation_(record.floatForKey(LHKey::kBoneRotation))
{
}
