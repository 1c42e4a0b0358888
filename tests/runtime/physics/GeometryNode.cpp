/*
 * Makes a test node in two stages: create() attaches it to a parent, and buildBody() gives it a
 * static body from a hand-written physics dictionary. Fill the public point lists between the two
 * calls, since the body takes its geometry from them.
 */
#include "tests/runtime/physics/GeometryNode.h"

#include "engine/data/Value.h"

GeometryNode* GeometryNode::create(eng::Node* parent, const eng::Vec2& position)
{
    auto* node = new GeometryNode();
    node->init();
    node->autorelease();
    parent->addChild(node);
    node->setPosition(position);
    return node;
}

void GeometryNode::buildBody(int kind, LHScene* scene, const char* name)
{
    eng::ValueMap fixture = {{"name", eng::Value(name)},
                             {"density", eng::Value(1.0f)},
                             {"friction", eng::Value(0.5f)},
                             {"mask", eng::Value(0xFFFF)},
                             {"category", eng::Value(1)}};
    eng::ValueMap physics = {
        {"shape", eng::Value(kind)}, {"type", eng::Value(0)}, {"genericFixture", eng::Value(fixture)}};
    loadPhysicsFromValueMap(physics, scene);
}
