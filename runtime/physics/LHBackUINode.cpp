#include "runtime/physics/LHBackUINode.h"

LHBackUINode* LHBackUINode::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    auto* node = new LHBackUINode();
    if (!node->initWithDictionary(record, parent)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool LHBackUINode::isLHBackUINode(eng::Node* node)
{
    return dynamic_cast<LHBackUINode*>(node) != nullptr;
}

bool LHBackUINode::initWithDictionary(LHDictionary record, eng::Node* parent)
{
    if (!eng::Node::init()) return false;
    if (parent) parent->addChild(this);
    loadGenericInfoFromDictionary(record);
    // The layer stays where the scene put it, whatever its record says.
    eng::Node::setPosition(eng::Vec2(0.0f, 0.0f));
    loadChildrenFromDictionary(record);
    return true;
}
