#pragma once

#include "runtime/animation/LHAnimationProperty.h"

// The sheet frames of the animated node's descendants: it reads no frames and poses nothing
// itself; its subproperties (sprite-frame properties) set each child sprite's frame.
class LHChildrenSpriteFramesProperty : public LHAnimationProperty {
public:
    static LHChildrenSpriteFramesProperty* createWithDictionary(LHDictionary record, LHAnimation* animation);

    // A LHSpriteFrameProperty posing `node`.
    LHAnimationProperty* newSubpropertyForNode(LHNodeAnimationProtocol* node) override;
    bool canHaveSubproperties() const override { return true; }
};
