#include "runtime/physics/LHUINode.h"

LHUINode* LHUINode::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    auto* node = new LHUINode();
    if (!node->initWithDictionary(record, parent)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool LHUINode::isLHUINode(eng::Node* node)
{
    return dynamic_cast<LHUINode*>(node) != nullptr;
}

bool LHUINode::initWithDictionary(LHDictionary record, eng::Node* parent)
{
    if (!eng::Node::init()) return false;
    if (parent) parent->addChild(this);
    loadGenericInfoFromDictionary(record);
    // The layer stays where the scene put it, whatever its record says.
    eng::Node::setPosition(eng::Vec2(0.0f, 0.0f));
    loadChildrenFromDictionary(record);
    return true;
}
