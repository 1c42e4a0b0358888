#pragma once

#include "runtime/animation/LHScaleProperty.h"

// The scales of the animated node's descendants. Each descendant without a subproperty takes the values
// stored under its uuid; one with a subproperty follows that subproperty's own frames.
class LHChildrenScalesProperty : public LHScaleProperty {
public:
    static LHChildrenScalesProperty* createWithDictionary(LHDictionary record, LHAnimation* animation);
    static bool isLHChildrenScalesProperty(const LHAnimationProperty* property);

    // A LHScaleProperty posing `node`.
    LHAnimationProperty* newSubpropertyForNode(LHNodeAnimationProtocol* node) override;
    bool canHaveSubproperties() const override { return true; }
};
