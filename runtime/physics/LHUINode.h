#pragma once

#include "engine/scene/Node.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/nodes/LHNodeProtocol.h"

// The layer drawn over the playing field; it stays fixed at (0, 0) in the scene.
class LHUINode : public eng::Node, public LHNodeProtocol {
public:
    // The factory's entry for "LHUINode" records; the node adds itself to `parent`.
    static LHUINode* nodeWithDictionary(LHDictionary record, eng::Node* parent);
    static bool isLHUINode(eng::Node* node);

    virtual bool initWithDictionary(LHDictionary record, eng::Node* parent);
    bool isUINode() const override { return true; }
};
