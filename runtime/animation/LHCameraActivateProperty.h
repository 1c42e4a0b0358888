#pragma once

#include "runtime/animation/LHAnimationProperty.h"

// Camera activation: its frames are loaded and never applied.
class LHCameraActivateProperty : public LHAnimationProperty {
public:
    static LHCameraActivateProperty* createWithDictionary(LHDictionary record, LHAnimation* animation);

    bool initWithDictionary(LHDictionary record, LHAnimation* animation) override;
};
