#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Mat4.h"
#include "engine/core/RetainedSnapshot.h"
#include "engine/scene/Node.h"
#include "runtime/animation/LHNodeAnimationProtocol.h"
#include "runtime/nodes/LHNodeProtocol.h"
#include "runtime/physics/LHPhysicsProtocol.h"

#include <vector>

namespace eng {
class Renderer;
}

// What the visual node kinds share on top of their engine base: the node protocol, key-frame
// animations, a physics body, transform setters that keep the body (and the bodies of
// descendants) in step with the node, and a visit that copies the body's pose to the node and
// advances the active animation even when nothing is drawn.
template <class EngineNode>
class LHVisualNode : public EngineNode,
                     public LHNodeProtocol,
                     public LHNodeAnimationProtocol,
                     public LHPhysicsProtocol {
public:
    using EngineNode::setPosition;
    using EngineNode::setScale;

    // Moves the body to the node's new place and wakes it; children re-apply their own positions.
    void setPosition(const eng::Vec2& position) override
    {
        EngineNode::setPosition(position);
        updatePhysicsTransform();
        for (eng::Node* child : childSnapshot())
            if (child->getParent() == this) child->setPosition(child->getPosition());
    }
    void setRotation(float degreesCW) override
    {
        EngineNode::setRotation(degreesCW);
        updatePhysicsTransform();
        for (eng::Node* child : childSnapshot())
            if (child->getParent() == this) child->setRotation(child->getRotation());
    }
    // Rescales the body's fixtures to the node's new world scale.
    void setScaleX(float sx) override
    {
        EngineNode::setScaleX(sx);
        updatePhysicsScale();
        for (eng::Node* child : childSnapshot())
            if (child->getParent() == this) child->setScaleX(child->getScaleX());
    }
    void setScaleY(float sy) override
    {
        EngineNode::setScaleY(sy);
        updatePhysicsScale();
        for (eng::Node* child : childSnapshot())
            if (child->getParent() == this) child->setScaleY(child->getScaleY());
    }
    // Children re-apply only X: each visual child then rescales its body on both axes.
    void setScale(float sx, float sy) override
    {
        EngineNode::setScale(sx, sy);
        updatePhysicsScale();
        for (eng::Node* child : childSnapshot())
            if (child->getParent() == this) child->setScaleX(child->getScaleX());
    }

    // The node alone, leaving the body where it is (the body-to-node sync uses these).
    void updatePosition(const eng::Vec2& position) override { EngineNode::setPosition(position); }
    void updateRotation(float degreesCW) override { EngineNode::setRotation(degreesCW); }

    void visit(eng::Renderer* renderer, const eng::Mat4& parentTransform, bool parentDirty) override
    {
        visitPhysicsProtocol();
        visitActiveAnimation();
        if (renderer) EngineNode::visit(renderer, parentTransform, parentDirty);
    }

protected:
    LHVisualNode()
    {
        LHNodeProtocol::setOwnNode(this);
        LHPhysicsProtocol::setOwnNode(this);
    }
    // The body goes first, with the node's queued contacts, unless the whole world is going.
    ~LHVisualNode() override { shouldRemoveBody(); }

private:
    // Retained like the engine's own traversals: a child's setter may remove its siblings.
    eng::RetainedSnapshot<eng::Node> childSnapshot() const
    {
        return eng::RetainedSnapshot<eng::Node>(this->getChildren());
    }
};
