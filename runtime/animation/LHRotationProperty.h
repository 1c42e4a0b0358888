#pragma once

#include "runtime/animation/LHAnimationProperty.h"

// The rotation of the animated node.
class LHRotationProperty : public LHAnimationProperty {
public:
    static LHRotationProperty* createWithDictionary(LHDictionary record, LHAnimation* animation);
    // True for a LHRotationProperty or a kind derived from it.
    static bool isLHRotationProperty(const LHAnimationProperty* property);

    bool initWithDictionary(LHDictionary record, LHAnimation* animation) override;
};
