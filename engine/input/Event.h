#pragma once

namespace eng {

class Node;

// Something dispatched to listeners. While a listener runs, the current target is the node
// it was registered with (null for fixed-priority listeners).
class Event {
public:
    enum class Type { Touch, Mouse };

    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;

    Type getType() const { return type_; }
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }

private:
    Type type_;
    Node* currentTarget_ = nullptr;
};

} // namespace eng
