#pragma once

#include "engine/core/Ref.h"

namespace eng {

class Node;

// Something that changes a node over time. An action changes its node only through the node's
// virtual setters, so that subclasses (physics nodes) follow. The action manager owns running
// actions; an action runs on one node at a time.
class Action : public Ref {
public:
    // Remembers the target and the values the action starts from.
    virtual void startWithTarget(Node* target);
    // Advances by `dt` seconds of the frame.
    virtual void step(float dt) = 0;
    // Applies progress `t` from 0 to 1.
    virtual void update(float t);
    virtual bool isDone() const = 0;
    // Called once when the action ends or is removed; forgets the target.
    virtual void stop();

    Node* getTarget() const { return target_; }

protected:
    Action() = default;

    Node* target_ = nullptr;
};

} // namespace eng
