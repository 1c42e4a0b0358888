#pragma once

#include "runtime/physics/LHLayerNode.h"

// The layer drawn behind the playing field.
class LHBackUINode : public LHLayerNode {
public:
    // The factory's entry for "LHBackUINode" records; the node adds itself to `parent`.
    static LHBackUINode* nodeWithDictionary(LHDictionary record, eng::Node* parent);
    static bool isLHBackUINode(eng::Node* node);

    bool isBackUINode() const override { return true; }
};
