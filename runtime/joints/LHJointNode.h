#pragma once

#include "engine/scene/Node.h"
#include "runtime/box2d/LHBox2dJoints.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/joints/LHJointsProtocol.h"
#include "runtime/nodes/LHNodeProtocol.h"

class b2Body;
class b2Joint;

// What the eight joint node kinds share: the initialiser (generic and transformation keys,
// attach, the common joint keys, then the kind's own keys), the late loading that makes the
// kind's joint once both nodes and their bodies exist, the retry at each drawing pass while a
// node is missing, and the joint's removal when the node goes.
class LHJointNode : public eng::Node, public LHNodeProtocol, public LHJointsProtocol {
public:
    virtual bool initWithDictionary(LHDictionary record, eng::Node* parent);
    // Finds the nodes and makes the joint; false on every path, as the loader expects.
    bool lateLoading() override;
    void visit(eng::Renderer* renderer, const eng::Mat4& parentTransform, bool parentDirty) override;

protected:
    LHJointNode() = default;
    ~LHJointNode() override;

    // The kind's own keys.
    virtual void loadKindInfoFromDictionary(LHDictionary record) = 0;
    // The kind's joint between the bodies of `ends` (nodes found, bodies at their nodes); null when
    // none could be made.
    virtual b2Joint* createKindJoint(const LHBox2dJoints::Ends& ends) = 0;
    // World anchors: the local anchor in metres read in the body's frame.
    b2Vec2 worldAnchorA(const LHBox2dJoints::Ends& ends) const;
    b2Vec2 worldAnchorB(const LHBox2dJoints::Ends& ends) const;
    // Steps 4 on of the late loading: place the bodies at their nodes, take the world and
    // the bodies, make the kind's joint and keep it.
    void createJointBetweenFoundNodes();
};
