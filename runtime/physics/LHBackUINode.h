#pragma once

#include "engine/scene/Node.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/nodes/LHNodeProtocol.h"

// The layer drawn behind the playing field; it stays fixed at (0, 0) in the scene.
class LHBackUINode : public eng::Node, public LHNodeProtocol {
public:
    // The factory's entry for "LHBackUINode" records; the node adds itself to `parent`.
    static LHBackUINode* nodeWithDictionary(LHDictionary record, eng::Node* parent);
    static bool isLHBackUINode(eng::Node* node);

    virtual bool initWithDictionary(LHDictionary record, eng::Node* parent);
    bool isBackUINode() const override { return true; }
};
