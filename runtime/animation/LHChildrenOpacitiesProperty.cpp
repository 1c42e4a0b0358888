/*
 * Builds the opacity property for descendants, inheriting its record reading from
 * LHOpacityProperty and adding only the creation of per-descendant subproperties.
 */
#include "runtime/animation/LHChildrenOpacitiesProperty.h"

#include "engine/core/Ref.h"

LHChildrenOpacitiesProperty* LHChildrenOpacitiesProperty::createWithDictionary(LHDictionary record,
                                                                               LHAnimation* animation)
{
    return eng::create<LHChildrenOpacitiesProperty>(
        [&](LHChildrenOpacitiesProperty* p) { return p->initWithDictionary(record, animation); });
}

bool LHChildrenOpacitiesProperty::isLHChildrenOpacitiesProperty(const LHAnimationProperty* property)
{
    return dynamic_cast<const LHChildrenOpacitiesProperty*>(property) != nullptr;
}

// The result is still empty; the base initWithDictionary then loads its frames and files it.
LHAnimationProperty* LHChildrenOpacitiesProperty::newSubpropertyForNode(LHNodeAnimationProtocol* node)
{
    return subpropertyOfKind<LHOpacityProperty>(node);
}
