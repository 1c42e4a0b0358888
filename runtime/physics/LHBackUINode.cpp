/*
 * Builds the layer through the shared layerWithDictionary template and recognises one by dynamic
 * cast.
 */
#include "runtime/physics/LHBackUINode.h"

LHBackUINode* LHBackUINode::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return layerWithDictionary<LHBackUINode>(record, parent);
}

bool LHBackUINode::isLHBackUINode(eng::Node* node)
{
    return dynamic_cast<LHBackUINode*>(node) != nullptr;
}
