#pragma once

#include "runtime/animation/LHOpacityProperty.h"

// The opacities of the animated node's descendants. Each descendant without a subproperty takes the values
// stored under its uuid; one with a subproperty follows that subproperty's own frames.
class LHChildrenOpacitiesProperty : public LHOpacityProperty {
public:
    static LHChildrenOpacitiesProperty* createWithDictionary(LHDictionary record, LHAnimation* animation);
    static bool isLHChildrenOpacitiesProperty(const LHAnimationProperty* property);

    // A LHOpacityProperty posing `node`.
    LHAnimationProperty* newSubpropertyForNode(LHNodeAnimationProtocol* node) override;
    bool canHaveSubproperties() const override { return true; }
};
