#pragma once

#include <unordered_set>

namespace eng {

class Node;

// Decides whether a target's timers or actions stand still: the target is off the stage, was
// paused on its own, or lies in a frozen tree (a scene that is leaving).
class TargetPauses {
public:
    bool isPaused(const Node* target) const;

    void pause(const Node* target) { paused_.insert(target); }
    void resume(const Node* target) { paused_.erase(target); }

    // Everything under `root` (itself included), now and later, stands still until thawed.
    void freeze(const Node* root) { frozen_.insert(root); }
    void thaw(const Node* root) { frozen_.erase(root); }
    bool isFrozen(const Node* target) const;

    // A target that goes away takes its own pause with it (freezes belong to the director).
    void forget(const Node* target);
    void clear();

private:
    std::unordered_set<const Node*> paused_;
    std::unordered_set<const Node*> frozen_;
};

} // namespace eng
