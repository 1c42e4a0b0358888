#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace eng {

// A touchable item of a Menu. Anchor (0.5, 0.5).
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref*)>;

    static MenuItem* create(Callback callback = nullptr);
    bool init() override;
    virtual bool initWithCallback(Callback callback);

    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Runs the callback with this item when enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // The content rectangle in the parent's space.
    Rect rect() const { return getBoundingBox(); }

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

} // namespace eng
