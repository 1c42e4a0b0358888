/*
 * Makes the rotation property that spans a node's descendants, inheriting its loading from
 * LHRotationProperty and adding a per-node rotation subproperty.
 */
#include "runtime/animation/LHChildrenRotationsProperty.h"

#include "engine/core/Ref.h"

LHChildrenRotationsProperty* LHChildrenRotationsProperty::createWithDictionary(LHDictionary record,
                                                                               LHAnimation* animation)
{
    return eng::create<LHChildrenRotationsProperty>(
        [&](LHChildrenRotationsProperty* p) { return p->initWithDictionary(record, animation); });
}

bool LHChildrenRotationsProperty::isLHChildrenRotationsProperty(const LHAnimationProperty* property)
{
    // Null gives false. An object of this kind also passes isLHRotationProperty, so code that
    // tells the two apart must test for this one first.
    return dynamic_cast<const LHChildrenRotationsProperty*>(property) != nullptr;
}

LHAnimationProperty* LHChildrenRotationsProperty::newSubpropertyForNode(LHNodeAnimationProtocol* node)
{
    return subpropertyOfKind<LHRotationProperty>(node);
}
