/*
 * Makes the scale property that spans a node's descendants, inheriting its loading from
 * LHScaleProperty and adding a per-node scale subproperty.
 */
#include "runtime/animation/LHChildrenScalesProperty.h"

#include "engine/core/Ref.h"

LHChildrenScalesProperty* LHChildrenScalesProperty::createWithDictionary(LHDictionary record,
                                                                         LHAnimation* animation)
{
    return eng::create<LHChildrenScalesProperty>(
        [&](LHChildrenScalesProperty* p) { return p->initWithDictionary(record, animation); });
}

bool LHChildrenScalesProperty::isLHChildrenScalesProperty(const LHAnimationProperty* property)
{
    // False for null and for a plain LHScaleProperty; an object of this kind passes
    // isLHScaleProperty too, so the narrower test must come first.
    return dynamic_cast<const LHChildrenScalesProperty*>(property) != nullptr;
}

LHAnimationProperty* LHChildrenScalesProperty::newSubpropertyForNode(LHNodeAnimationProtocol* node)
{
    return subpropertyOfKind<LHScaleProperty>(node);
}
