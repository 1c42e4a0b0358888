/*
 * Creates a container node either from a record, attached and filled with its body, children and
 * animations, or by name alone, detached and empty. Both ways hand their initialiser to
 * eng::create.
 */
#include "runtime/nodes/LHNode.h"

#include "engine/core/Ref.h"
#include "runtime/nodes/LHNodeRecordKeys.h"
#include "runtime/scene/LHScene.h"

LHNode* LHNode::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHNode>([&](LHNode* node) { return node->initWithDictionary(record, parent); });
}

LHNode* LHNode::createWithName(const std::string& name)
{
    return eng::create<LHNode>([&](LHNode* node) { return node->initWithName(name); });
}

bool LHNode::initWithName(const std::string& name)
{
    if (!eng::Node::init()) return false;
    setName(name);
    return true;
}

bool LHNode::initWithDictionary(LHDictionary record, eng::Node* parent)
{
    if (!eng::Node::init()) return false;
    loadGenericInfoFromDictionary(record);
    if (parent) parent->addChild(this);
    // Placed after attaching: the position depends on the parent; the body is made where the node ends up.
    loadTransformationInfoFromDictionary(record);
    // The scene is reached through the node itself, so this works only once the node is attached;
    // without a parent the cast gives null.
    loadPhysicsFromDictionary(record.dictForKey(LHKey::kNodePhysics), dynamic_cast<LHScene*>(getScene()));
    loadChildrenFromDictionary(record);
    createAnimationsFromDictionary(record);
    return true;
}
