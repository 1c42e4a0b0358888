#pragma once

#include "engine/core/RefPtr.h"
#include "engine/scene/Layer.h"

#include <vector>

namespace eng {

class EventListenerTouchOneByOne;
class MenuItem;

// Holds menu items and serves them touches through a one-by-one swallowing listener at
// scene-graph priority while on stage. A touch that begins on an enabled, visible item is
// claimed; when it ends on that same item, the item activates once.
// Position (0,0), anchor ignored.
class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    bool init() override;
    bool initWithItems(const std::vector<MenuItem*>& items);

    void addItem(MenuItem* item);
    // A disabled menu claims no touch.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void onEnter() override;
    void onExit() override;

    ~Menu() override;

private:
    bool touchBegan(const Vec2& location);
    void touchMoved(const Vec2& location);
    void touchEnded(const Vec2& location);
    void touchCancelled();
    // The front-most enabled, visible item under `location` (world space), or null.
    MenuItem* itemAt(const Vec2& location);
    bool isVisibleOnStage() const;
    void releaseTracked();
    void removeListener();

    bool enabled_ = true;
    RefPtr<MenuItem> tracked_;                    // while a touch that began on it lasts
    RefPtr<EventListenerTouchOneByOne> listener_; // while on stage
};

} // namespace eng
