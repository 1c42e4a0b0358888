/*
 * Builds the position property for descendants, inheriting its record reading from
 * LHPositionProperty and adding only the creation of per-descendant subproperties.
 */
#include "runtime/animation/LHChildrenPositionsProperty.h"

#include "engine/core/Ref.h"

LHChildrenPositionsProperty* LHChildrenPositionsProperty::createWithDictionary(LHDictionary record,
                                                                               LHAnimation* animation)
{
    return eng::create<LHChildrenPositionsProperty>(
        [&](LHChildrenPositionsProperty* p) { return p->initWithDictionary(record, animation); });
}

// Tests the run-time class, so a plain LHPositionProperty gives false, as does null.
bool LHChildrenPositionsProperty::isLHChildrenPositionsProperty(const LHAnimationProperty* property)
{
    return dynamic_cast<const LHChildrenPositionsProperty*>(property) != nullptr;
}

LHAnimationProperty* LHChildrenPositionsProperty::newSubpropertyForNode(LHNodeAnimationProtocol* node)
{
    return subpropertyOfKind<LHPositionProperty>(node);
}
