#pragma once

#include "runtime/animation/LHAnimationProperty.h"

// The opacity of the animated node.
class LHOpacityProperty : public LHAnimationProperty {
public:
    static LHOpacityProperty* createWithDictionary(LHDictionary record, LHAnimation* animation);
    // True for a LHOpacityProperty or a kind derived from it.
    static bool isLHOpacityProperty(const LHAnimationProperty* property);

    bool initWithDictionary(LHDictionary record, LHAnimation* animation) override;
};
