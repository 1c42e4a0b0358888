#include "engine/scene/MenuItem.h"

#include "engine/core/RefPtr.h"

namespace eng {

MenuItem* MenuItem::create(Callback callback)
{
    return eng::create<MenuItem>([&](MenuItem* item) { return item->initWithCallback(std::move(callback)); });
}

bool MenuItem::init()
{
    return initWithCallback(nullptr);
}

bool MenuItem::initWithCallback(Callback callback)
{
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate()
{
    if (!enabled_ || !callback_) return;
    // The callback may remove this item; keep it and its callback alive until it returns.
    const RefPtr<MenuItem> alive(this);
    Callback callback = callback_;
    callback(this);
}

} // namespace eng
