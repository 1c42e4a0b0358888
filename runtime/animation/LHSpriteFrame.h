#pragma once

#include "runtime/animation/LHFrame.h"

#include <string>

// A key frame that shows a sprite-sheet frame; applied once per pass while its animation runs.
class LHSpriteFrame : public LHFrame {
public:
    static LHSpriteFrame* createWithDictionary(LHDictionary record, LHAnimationProperty* property);
    bool initWithDictionary(LHDictionary record, LHAnimationProperty* property) override;

    // The name of the sprite frame to show ("" when the record gives none).
    const std::string& spriteFrameName() const { return spriteFrameName_; }

private:
    std::string spriteFrameName_;
};
