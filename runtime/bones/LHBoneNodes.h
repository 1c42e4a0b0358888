#pragma once

#include "engine/scene/Node.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/nodes/LHNodeProtocol.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

// The container of a skeleton's nodes ("LHBoneNodes"), somewhere below the root bone; the
// bones' connections name nodes inside it.
class LHBoneNodes : public eng::Node, public LHNodeProtocol {
public:
    // The factory's entry for "LHBoneNodes" records; the container adds itself to `parent`.
    static LHBoneNodes* nodeWithDictionary(LHDictionary record, eng::Node* parent);

    // Generic info, attach to `parent`, transformation, children.
    virtual bool initWithDictionary(LHDictionary record, eng::Node* parent);
    bool isBoneNodes() const override { return true; }

    // The descendant getChildNodeWithName finds for `name`, or null.
    eng::Node* nodeNamed(const std::string& name);
    // True when `node` (which may have been freed: it is only compared) is a descendant.
    bool holds(const eng::Node* node);

private:
    // Every bone asks these on each move of the skeleton: they are indexed, and indexed again
    // only once the node graph has changed.
    void index();

    std::unordered_map<std::string, eng::Node*> named_;
    std::unordered_set<const eng::Node*> descendants_;
    std::uint64_t indexedRevision_ = 0;
    bool indexed_ = false;
};
