#pragma once

#include "runtime/animation/LHAnimationProperty.h"

// The sheet frame an animated sprite shows.
class LHSpriteFrameProperty : public LHAnimationProperty {
public:
    static LHSpriteFrameProperty* createWithDictionary(LHDictionary record, LHAnimation* animation);
    // True for a LHSpriteFrameProperty or a kind derived from it.
    static bool isLHSpriteFrameProperty(const LHAnimationProperty* property);

    bool initWithDictionary(LHDictionary record, LHAnimation* animation) override;
};
