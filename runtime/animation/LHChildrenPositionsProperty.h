#pragma once

#include "runtime/animation/LHPositionProperty.h"

// The positions of the animated node's descendants. Each descendant without a subproperty takes the values
// stored under its uuid; one with a subproperty follows that subproperty's own frames.
class LHChildrenPositionsProperty : public LHPositionProperty {
public:
    static LHChildrenPositionsProperty* createWithDictionary(LHDictionary record, LHAnimation* animation);
    static bool isLHChildrenPositionsProperty(const LHAnimationProperty* property);

    // A LHPositionProperty posing `node`.
    LHAnimationProperty* newSubpropertyForNode(LHNodeAnimationProtocol* node) override;
    bool canHaveSubproperties() const override { return true; }
};
