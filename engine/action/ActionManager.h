#pragma once

#include "engine/director/TargetPauses.h"

#include <cstddef>
#include <vector>

namespace eng {

class Action;
class Node;

// Runs the actions of every node, several per node at once, in the order they were added.
// A node with actions is retained until its last action ends or is removed; a finished action
// is stopped and released. Removal is safe from inside an action (a CallFunc).
class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target`. With `paused` the target's actions wait for resumeTarget.
    // An action that is already running is refused.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    std::size_t numberOfRunningActions() const;

    void pauseTarget(const Node* target) { pauses_.pause(target); }
    void resumeTarget(const Node* target) { pauses_.resume(target); }
    bool isTargetPaused(const Node* target) const { return pauses_.isPaused(target); }

    // Steps every action of every unpaused target by `dt`. Actions added meanwhile wait.
    void update(float dt);

private:
    struct Entry {
        Action* action;
        Node* target;
        bool removed;
    };
    // Stops the action; its references go at the next compact().
    void discard(std::size_t index);
    // Drops removed entries, unless an update is walking them.
    void compact();

    std::vector<Entry> entries_;
    TargetPauses pauses_;
    int updating_ = 0;
};

} // namespace eng
