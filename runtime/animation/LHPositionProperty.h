#pragma once

#include "runtime/animation/LHAnimationProperty.h"

// The position of the animated node.
class LHPositionProperty : public LHAnimationProperty {
public:
    static LHPositionProperty* createWithDictionary(LHDictionary record, LHAnimation* animation);
    // True for a LHPositionProperty or a kind derived from it.
    static bool isLHPositionProperty(const LHAnimationProperty* property);

    bool initWithDictionary(LHDictionary record, LHAnimation* animation) override;
};
