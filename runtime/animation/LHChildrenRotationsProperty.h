#pragma once

#include "runtime/animation/LHRotationProperty.h"

// The rotations of the animated node's descendants. Each descendant without a subproperty takes the values
// stored under its uuid; one with a subproperty follows that subproperty's own frames.
class LHChildrenRotationsProperty : public LHRotationProperty {
public:
    static LHChildrenRotationsProperty* createWithDictionary(LHDictionary record, LHAnimation* animation);
    static bool isLHChildrenRotationsProperty(const LHAnimationProperty* property);

    // A LHRotationProperty posing `node`.
    LHAnimationProperty* newSubpropertyForNode(LHNodeAnimationProtocol* node) override;
    bool canHaveSubproperties() const override { return true; }
};
