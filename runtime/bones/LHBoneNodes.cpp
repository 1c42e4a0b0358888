/*
 * Loads a skeleton's container and answers which nodes lie below it. Both queries call index
 * first, which rebuilds the name map and the descendant set together when the graph revision has
 * moved on. The raw pointers in them are therefore looked at only after that check.
 */
#include "runtime/bones/LHBoneNodes.h"

#include "engine/core/Ref.h"

namespace {

// Pre-order, as getChildNodeWithName looks: children without the protocol are passed over with
// their subtrees, and the first node of a name is kept.
void indexNames(eng::Node* node, std::unordered_map<std::string, eng::Node*>& named)
{
    for (eng::Node* child : node->getChildren()) {
        if (!LHNodeProtocol::LHGetNodeProtocol(child)) continue;
        // emplace leaves an existing entry alone, which is what makes the first node of a name
        // win.
        named.emplace(child->getName(), child);
        indexNames(child, named);
    }
}

void indexDescendants(const eng::Node* node, std::unordered_set<const eng::Node*>& descendants)
{
    for (const eng::Node* child : node->getChildren()) {
        // Unlike the name index, this takes in children without the protocol and their subtrees.
        descendants.insert(child);
        indexDescendants(child, descendants);
    }
}

} // namespace

LHBoneNodes* LHBoneNodes::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHBoneNodes>([&](LHBoneNodes* n) { return n->initWithDictionary(record, parent); });
}

bool LHBoneNodes::initWithDictionary(LHDictionary record, eng::Node* parent)
{
    if (!eng::Node::init()) return false;
    loadGenericInfoFromDictionary(record);
    // Attached first, so the parent is already in place while the transformation and children
    // load.
    if (parent) parent->addChild(this);
    loadTransformationInfoFromDictionary(record);
    loadChildrenFromDictionary(record);
    return true;
}

eng::Node* LHBoneNodes::nodeNamed(const std::string& name)
{
    index();
    const auto found = named_.find(name);
    return found == named_.end() ? nullptr : found->second;
}

bool LHBoneNodes::holds(const eng::Node* node)
{
    index();
    return node && descendants_.count(node) > 0;
}

void LHBoneNodes::index()
{
    // The flag forces the first build even if the graph revision is still 0, the initial
    // indexedRevision_.
    if (indexed_ && indexedRevision_ == eng::Node::graphRevision()) return;
    named_.clear();
    descendants_.clear();
    indexNames(this, named_);
    indexDescendants(this, descendants_);
    indexedRevision_ = eng::Node::graphRevision();
    indexed_ = true;
}
