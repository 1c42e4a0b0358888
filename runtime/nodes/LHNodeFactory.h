#pragma once

#include "engine/scene/Node.h"
#include "runtime/data/LHDictionary.h"

#include <functional>
#include <string>
#include <unordered_map>

// Builds one node of a kind from its record under `parent` (the node attaches itself);
// null when its initialiser fails. Every kind's `nodeWithDictionary` has this shape.
using LHNodeCreator = std::function<eng::Node*(LHDictionary record, eng::Node* parent)>;

// Whether the scene runs the node's lateLoading once the whole tree exists (joints, ropes).
enum class LHLoading { Immediate, Late };

// The registry from "nodeType" to the creator of that node kind. The kinds of the runtime are
// rows of the table in LHNodeFactory.cpp: a kind joins by adding its row there. Tests may
// register kinds of their own and reset() afterwards.
class LHNodeFactory {
public:
    struct Row {
        LHNodeCreator creator;
        LHLoading loading = LHLoading::Immediate;
    };

    static LHNodeFactory& instance();

    // Adds the kind, or replaces the row of a type registered before.
    void registerType(const std::string& nodeType, LHNodeCreator creator,
                      LHLoading loading = LHLoading::Immediate);
    // The row of `nodeType` (exact text), or null.
    const Row* find(const std::string& nodeType) const;
    // Back to the runtime's own table.
    void reset();

private:
    LHNodeFactory();
    void registerRuntimeKinds();

    std::unordered_map<std::string, Row> rows_;
};
