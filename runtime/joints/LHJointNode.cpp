#include "runtime/joints/LHJointNode.h"

#include "runtime/physics/LHPhysicsProtocol.h"
#include "runtime/scene/LHScene.h"

LHJointNode::~LHJointNode()
{
    shouldRemoveJoint();
}

bool LHJointNode::initWithDictionary(LHDictionary record, eng::Node* parent)
{
    if (!eng::Node::init()) return false;
    loadGenericInfoFromDictionary(record);
    if (parent) parent->addChild(this);
    loadTransformationInfoFromDictionary(record);
    loadJointInfoFromDictionary(record);
    loadKindInfoFromDictionary(record);
    return true;
}

bool LHJointNode::lateLoading()
{
    findConnectedNodes();
    // A node found again later must not give the node a second joint.
    if (!getNodeA() || !getNodeB() || getJoint()) return false;
    createJointBetweenFoundNodes();
    return false;
}

void LHJointNode::createJointBetweenFoundNodes()
{
    eng::Node* a = getNodeA();
    eng::Node* b = getNodeB();
    // Each body stands exactly where its node stands before the anchors are read from it.
    a->setPosition(a->getPosition());
    b->setPosition(b->getPosition());
    LHScene* scene = LHScene::sceneOf(this);
    if (!scene || !scene->getBox2dWorld()) return;
    LHBox2dJoints::Ends ends;
    ends.bodyA = LHPhysicsProtocol::LHGetBox2dBody(getNodeA());
    ends.bodyB = LHPhysicsProtocol::LHGetBox2dBody(getNodeB());
    if (!ends.bodyA || !ends.bodyB) return;
    ends.collideConnected = getCollideConnected();
    ends.name = getName();
    setJoint(createKindJoint(ends));
}

b2Vec2 LHJointNode::worldAnchorA(const LHBox2dJoints::Ends& ends) const
{
    return LHBox2dJoints::worldPoint(ends.bodyA, LHScene::metersFromPoint(getLocalAnchorA()));
}

b2Vec2 LHJointNode::worldAnchorB(const LHBox2dJoints::Ends& ends) const
{
    return LHBox2dJoints::worldPoint(ends.bodyB, LHScene::metersFromPoint(getLocalAnchorB()));
}

void LHJointNode::visit(eng::Renderer* renderer, const eng::Mat4& parentTransform, bool parentDirty)
{
    // Searched again only when a search could now find both nodes.
    if ((!getNodeA() || !getNodeB()) && searchMayFindConnectedNodes()) lateLoading();
    if (renderer) eng::Node::visit(renderer, parentTransform, parentDirty);
}
