#include "runtime/physics/LHLayerNode.h"

bool LHLayerNode::initWithDictionary(LHDictionary record, eng::Node* parent)
{
    if (!eng::Node::init()) return false;
    if (parent) parent->addChild(this);
    loadGenericInfoFromDictionary(record);
    // The layer stays where the scene put it, whatever its record says.
    eng::Node::setPosition(eng::Vec2(0.0f, 0.0f));
    loadChildrenFromDictionary(record);
    return true;
}
