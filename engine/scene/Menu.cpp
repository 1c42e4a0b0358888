/*
 * Turns touches into item activation. onEnter() registers a listener whose callbacks lead to
 * touchBegan(), touchMoved(), touchEnded() or touchCancelled(), and onExit() takes it away again.
 * tracked_ holds the item claimed by the current touch and links these calls: it is set at the
 * beginning and given up at the end, on cancel or on leaving the stage. Hit tests go through
 * itemAt().
 */
#include "engine/scene/Menu.h"

#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/MenuItem.h"

namespace eng {

Menu* Menu::create()
{
    return createWith<Menu>();
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items)
{
    return eng::create<Menu>([&](Menu* menu) { return menu->initWithItems(items); });
}

bool Menu::init()
{
    if (!Layer::init()) return false;
    // With the anchor ignored, position (0, 0) puts the menu's corner at the parent's origin. The
    // centre anchor still serves as pivot for scale and rotation.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setPosition(Vec2());
    setCascadeOpacityEnabled(true);
    return true;
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items)
{
    if (!init()) return false;
    for (MenuItem* item : items)
        addItem(item);
    return true;
}

Menu::~Menu()
{
    // The listener's callbacks hold a plain pointer to this menu, so the listener must not outlive
    // it.
    releaseTracked();
    removeListener();
}

void Menu::addItem(MenuItem* item)
{
    addChild(item);
}

void Menu::setEnabled(bool enabled)
{
    // Among the touch handlers only touchBegan() reads this flag, so disabling the menu does not
    // stop a touch already tracked.
    enabled_ = enabled;
}

void Menu::onEnter()
{
    Layer::onEnter();
    if (listener_) return;
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch->getLocation()); };
    listener_->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch->getLocation()); };
    listener_->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch->getLocation()); };
    listener_->onTouchCancelled = [this](Touch*, Event*) { touchCancelled(); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
}

void Menu::onExit()
{
    releaseTracked();
    removeListener();
    Layer::onExit();
}

bool Menu::touchBegan(const Vec2& location)
{
    // A menu follows one touch at a time; a second touch is refused while tracked_ is set.
    if (!enabled_ || tracked_ || !isVisibleOnStage()) return false;
    MenuItem* item = itemAt(location);
    if (!item) return false;
    tracked_ = item;
    item->selected();
    return true;
}

void Menu::touchMoved(const Vec2& location)
{
    if (!tracked_) return;
    // Sliding off the item only removes its highlight. Tracking goes on, so sliding back selects
    // it again and it can still activate.
    const bool over = itemAt(location) == tracked_;
    if (over && !tracked_->isSelected()) tracked_->selected();
    if (!over && tracked_->isSelected()) tracked_->unselected();
}

void Menu::touchEnded(const Vec2& location)
{
    if (!tracked_) return;
    // The local reference keeps the item alive through the calls below, and tracked_ is given up
    // first so that leaving the stage during the callback does not unselect it again.
    const RefPtr<MenuItem> item = std::move(tracked_);
    const bool over = item->getParent() == this && itemAt(location) == item;
    item->unselected();
    if (over) {
        // The callback may take this menu off the stage or destroy it.
        const RefPtr<Menu> alive(this);
        item->activate();
    }
}

void Menu::touchCancelled()
{
    releaseTracked();
}

void Menu::releaseTracked()
{
    if (!tracked_) return;
    const RefPtr<MenuItem> item = std::move(tracked_);
    item->unselected();
}

void Menu::removeListener()
{
    if (!listener_) return;
    Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_ = nullptr;
}

MenuItem* Menu::itemAt(const Vec2& location)
{
    // Children are sorted in drawing order, so walking them backwards meets the front-most first.
    // Hidden or disabled items are passed over, leaving the touch to an item behind them.
    sortAllChildren();
    const std::vector<Node*>& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // Testing in the item's own space takes its rotation and scale, and those of its
        // ancestors, into account.
        const Vec2 local = item->convertToNodeSpace(location);
        if (Rect(Vec2(), item->getContentSize()).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::isVisibleOnStage() const
{
    // Visibility is not copied down to descendants, so each ancestor has to be asked.
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

} // namespace eng
