#pragma once

#include "engine/scene/Node.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/nodes/LHVisualNode.h"

#include <string>

// The plain container node of a scene file ("LHNode"); also the holder of each physics
// boundary edge, created by name.
class LHNode : public LHVisualNode<eng::Node> {
public:
    // The factory's entry for "LHNode" records; the node adds itself to `parent`. Null on failure.
    static LHNode* nodeWithDictionary(LHDictionary record, eng::Node* parent);
    // A detached node named `name`, with no body and no children; autoreleased.
    static LHNode* createWithName(const std::string& name);

    virtual bool initWithName(const std::string& name);
    // Generic info, attach to `parent`, transformation, body, children, animations.
    virtual bool initWithDictionary(LHDictionary record, eng::Node* parent);
    bool isNode() const override { return true; }
};
