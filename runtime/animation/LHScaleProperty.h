#pragma once

#include "runtime/animation/LHAnimationProperty.h"

// The x and y scale of the animated node.
class LHScaleProperty : public LHAnimationProperty {
public:
    static LHScaleProperty* createWithDictionary(LHDictionary record, LHAnimation* animation);
    // True for a LHScaleProperty or a kind derived from it.
    static bool isLHScaleProperty(const LHAnimationProperty* property);

    bool initWithDictionary(LHDictionary record, LHAnimation* animation) override;
};
