#include "runtime/bones/LHBoneNodes.h"

#include "engine/core/Ref.h"

LHBoneNodes* LHBoneNodes::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHBoneNodes>([&](LHBoneNodes* n) { return n->initWithDictionary(record, parent); });
}

bool LHBoneNodes::initWithDictionary(LHDictionary record, eng::Node* parent)
{
    if (!eng::Node::init()) return false;
    loadGenericInfoFromDictionary(record);
    if (parent) parent->addChild(this);
    loadTransformationInfoFromDictionary(record);
    loadChildrenFromDictionary(record);
    return true;
}
