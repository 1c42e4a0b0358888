#pragma once

#include "runtime/physics/LHLayerNode.h"

// The layer drawn over the playing field.
class LHUINode : public LHLayerNode {
public:
    // The factory's entry for "LHUINode" records; the node adds itself to `parent`.
    static LHUINode* nodeWithDictionary(LHDictionary record, eng::Node* parent);
    static bool isLHUINode(eng::Node* node);

    bool isUINode() const override { return true; }
};
