#pragma once

#include "engine/scene/Node.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/nodes/LHNodeProtocol.h"

// The container of a skeleton's nodes ("LHBoneNodes"), somewhere below the root bone; the
// bones' connections name nodes inside it.
class LHBoneNodes : public eng::Node, public LHNodeProtocol {
public:
    // The factory's entry for "LHBoneNodes" records; the container adds itself to `parent`.
    static LHBoneNodes* nodeWithDictionary(LHDictionary record, eng::Node* parent);

    // Generic info, attach to `parent`, transformation, children.
    virtual bool initWithDictionary(LHDictionary record, eng::Node* parent);
    bool isBoneNodes() const override { return true; }
};
