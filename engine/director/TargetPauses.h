#pragma once

#include <unordered_set>

namespace eng {

class Node;

// Decides whether a target's timers or actions stand still: the target is off the stage or
// was paused on its own.
class TargetPauses {
public:
    bool isPaused(const Node* target) const;

    void pause(const Node* target) { paused_.insert(target); }
    void resume(const Node* target) { paused_.erase(target); }

    // A target that goes away takes its pause with it.
    void forget(const Node* target);
    void clear();

private:
    std::unordered_set<const Node*> paused_;
};

} // namespace eng
