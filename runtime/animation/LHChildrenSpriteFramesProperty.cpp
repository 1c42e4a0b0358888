/*
 * Makes the property that groups sprite-frame animation of a node's descendants; the work is left
 * to one LHSpriteFrameProperty per node.
 */
#include "runtime/animation/LHChildrenSpriteFramesProperty.h"

#include "engine/core/Ref.h"
#include "runtime/animation/LHSpriteFrameProperty.h"

LHChildrenSpriteFramesProperty* LHChildrenSpriteFramesProperty::createWithDictionary(LHDictionary record,
                                                                                     LHAnimation* animation)
{
    // No init override here, unlike LHSpriteFrameProperty, so the base class's initWithDictionary
    // runs and no frame maker is named.
    return eng::create<LHChildrenSpriteFramesProperty>(
        [&](LHChildrenSpriteFramesProperty* p) { return p->initWithDictionary(record, animation); });
}

LHAnimationProperty* LHChildrenSpriteFramesProperty::newSubpropertyForNode(LHNodeAnimationProtocol* node)
{
    return subpropertyOfKind<LHSpriteFrameProperty>(node);
}
