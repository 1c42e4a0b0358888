/*
 * Gives tests a node that counts the calls to its transform setters and passes each value on to
 * eng::Node, so it still moves as usual.
 */
#pragma once

#include "engine/scene/Node.h"

// Counts the calls of every virtual transform setter, the only way actions may move a node.
class SetterCountingNode : public eng::Node {
public:
    using eng::Node::setPosition;
    using eng::Node::setScale;
    static SetterCountingNode* create() { return eng::createWith<SetterCountingNode>(); }

    // An override hides the base's other overloads of its name; the using declarations above keep
    // them callable on this type.
    void setPosition(const eng::Vec2& p) override
    {
        ++positionCalls;
        eng::Node::setPosition(p);
    }
    void setRotation(float r) override
    {
        ++rotationCalls;
        eng::Node::setRotation(r);
    }
    void setScaleX(float s) override
    {
        ++scaleXCalls;
        eng::Node::setScaleX(s);
    }
    void setScaleY(float s) override
    {
        ++scaleYCalls;
        eng::Node::setScaleY(s);
    }
    void setScale(float sx, float sy) override
    {
        ++scaleXYCalls;
        eng::Node::setScale(sx, sy);
    }

    int positionCalls = 0, rotationCalls = 0, scaleXCalls = 0, scaleYCalls = 0, scaleXYCalls = 0;
};
