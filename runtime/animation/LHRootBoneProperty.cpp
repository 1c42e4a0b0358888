/*
 * Loads a skeleton pose track through the base class's key-frame loader; this class chooses the
 * frame type and offers a type test.
 */
#include "runtime/animation/LHRootBoneProperty.h"

#include "engine/core/Ref.h"
#include "runtime/bones/LHBoneFrame.h"

LHRootBoneProperty* LHRootBoneProperty::createWithDictionary(LHDictionary record, LHAnimation* animation)
{
    return eng::create<LHRootBoneProperty>(
        [&](LHRootBoneProperty* p) { return p->initWithDictionary(record, animation); });
}

bool LHRootBoneProperty::isLHRootBoneProperty(const LHAnimationProperty* property)
{
    return dynamic_cast<const LHRootBoneProperty*>(property) != nullptr;
}

bool LHRootBoneProperty::initWithDictionary(LHDictionary record, LHAnimation* animation)
{
    // The frames are LHBoneFrame objects, which come from the bones code and not from this folder.
    return initWithKeyFrames(record, animation, &makeFrame<LHBoneFrame>);
}
