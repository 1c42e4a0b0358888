/*
 * Builds UI layers through the shared layer factory and recognises them by their dynamic type.
 */
#include "runtime/physics/LHUINode.h"

LHUINode* LHUINode::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return layerWithDictionary<LHUINode>(record, parent);
}

bool LHUINode::isLHUINode(eng::Node* node)
{
    return dynamic_cast<LHUINode*>(node) != nullptr;
}
