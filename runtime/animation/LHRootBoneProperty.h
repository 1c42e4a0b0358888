#pragma once

#include "runtime/animation/LHAnimationProperty.h"

// The pose of the skeleton under an animated root bone.
class LHRootBoneProperty : public LHAnimationProperty {
public:
    static LHRootBoneProperty* createWithDictionary(LHDictionary record, LHAnimation* animation);
    // True for a LHRootBoneProperty or a kind derived from it.
    static bool isLHRootBoneProperty(const LHAnimationProperty* property);

    bool initWithDictionary(LHDictionary record, LHAnimation* animation) override;
};
