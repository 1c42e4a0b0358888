#pragma once

#include "engine/core/Ref.h"

namespace eng {

class Node;

// Base of the listeners that the event dispatcher serves. A listener is registered once,
// either with a node (scene-graph priority) or with a fixed priority.
class EventListener : public Ref {
public:
    enum class Kind { TouchOneByOne, TouchAllAtOnce, Mouse };

    Kind getKind() const { return kind_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    bool isRegistered() const { return registered_; }

protected:
    explicit EventListener(Kind kind) : kind_(kind) {}

private:
    friend class EventDispatcher;

    Kind kind_;
    bool enabled_ = true;
    bool registered_ = false;
    bool paused_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned long long order_ = 0;
};

} // namespace eng
