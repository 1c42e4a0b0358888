/*
 * Builds a key frame's table of bone poses from its record. Once the base frame has loaded, each
 * key of the bones dictionary becomes one owned pose, found later by name.
 */
#include "runtime/bones/LHBoneFrame.h"

#include "engine/core/Ref.h"
#include "runtime/animation/LHAnimationRecordKeys.h"

LHBoneFrame* LHBoneFrame::createWithDictionary(LHDictionary record, LHAnimationProperty* property)
{
    return eng::create<LHBoneFrame>([&](LHBoneFrame* f) { return f->initWithDictionary(record, property); });
}

bool LHBoneFrame::initWithDictionary(LHDictionary record, LHAnimationProperty* property)
{
    if (!LHFrame::initWithDictionary(record, property)) return false;
    const LHDictionary poses = record.dictForKey(LHKey::kBonesInfo);
    for (const std::string& name : poses.allKeys())
        bonesInfo_[name] = std::make_unique<LHBoneFrameInfo>(poses.dictForKey(name));
    return true;
}

const LHBoneFrameInfo* LHBoneFrame::boneFrameInfoForBoneNamed(const std::string& name) const
{
    const auto it = bonesInfo_.find(name);
    // The frame keeps ownership, so the pointer is good only while this entry lives.
    return it == bonesInfo_.end() ? nullptr : it->second.get();
}
