/*
 * Checks which touches a menu claims, when its item fires and which of the item's images is shown.
 * The fixture runs a scene with one button and feeds touches through the director, so they take
 * the normal path through the event dispatcher. A claimed touch stays with the menu until it ends;
 * an unclaimed one reaches a second listener that counts it. Tests therefore read two counters,
 * one for the callback and one for touches left over.
 */
#include "engine/scene/Menu.h"

#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/SceneFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using eng::Menu;
using eng::MenuItemImage;
using eng::TouchPhase;
using eng::Vec2;

// A running scene with a menu of one 40x20 button centred at (100, 100), a counter of its
// callback and an all-at-once listener that sees the touches the menu leaves alone.
class MenuTest : public SceneFixture {
public:
    MenuTest()
    {
        image("button.png", 40, 20);
        image("button_on.png", 40, 20);
        image("button_off.png", 40, 20);
        scene = eng::Scene::create();
        director.runWithScene(scene);
        item = MenuItemImage::create("button.png", "button_on.png", "button_off.png",
                                     [this](eng::Ref*) { ++fired; });
        item->setPosition(100, 100);
        menu = Menu::createWithItems({item});
        scene->addChild(menu);
        // This listener counts began touches only, so a whole tap that the menu ignores adds one
        // and not two.
        auto* all = eng::EventListenerTouchAllAtOnce::create();
        all->onTouchesBegan = [this](const std::vector<eng::Touch*>& touches, eng::Event*) {
            unclaimed += static_cast<int>(touches.size());
        };
        director.getEventDispatcher()->addEventListenerWithFixedPriority(all, 1);
        // One frame runs before the test body, so touches meet a scene that has been through a
        // tick.
        director.tick(0.016f);
    }

    // Tests give points in scene coordinates; injectTouch takes window coordinates, so they are
    // converted first. The touch id is always 0, which makes successive calls one and the same
    // finger.
    void touch(TouchPhase phase, Vec2 at) { director.injectTouch(phase, 0, director.convertToUI(at)); }

    eng::Director& director = eng::Director::instance();
    eng::Scene* scene = nullptr;
    MenuItemImage* item = nullptr;
    Menu* menu = nullptr;
    int fired = 0;
    int unclaimed = 0;
};

// A null setUp leaves the fixture as built. The touches are sent in the order listed.
struct TouchCase {
    const char* name;
    std::vector<std::pair<TouchPhase, Vec2>> touches;
    std::function<void(MenuTest&)> setUp;
    int fired;
    int unclaimed;
};

// The item covers x 80 to 120 and y 90 to 110, so (120, 110) is its very corner and (200, 100)
// lies well outside.
const Vec2 onItem{100, 100};
const Vec2 itemEdge{120, 110};
const Vec2 offItem{200, 100};

class MenuTouchCases : public MenuTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(MenuTouchCases, FiresOnceOnlyForATouchThatBeganAndEndedOnAnEnabledItem)
{
    // Calling an empty std::function would throw, so cases without a set-up are skipped here.
    if (GetParam().setUp) GetParam().setUp(*this);
    for (const auto& [phase, at] : GetParam().touches)
        touch(phase, at);
    EXPECT_EQ(fired, GetParam().fired);
    EXPECT_EQ(unclaimed, GetParam().unclaimed);
    // However the touch went, the item must not be left looking pressed.
    EXPECT_FALSE(item->isSelected());
}

// What counts for unclaimed is the Began alone: EndedOutside has 0 because the menu took the touch
// and kept it, while a disabled or hidden item or menu never takes it and gives 1. The scaled item
// is 80 wide and reaches from 60 to 140, so x = 135 hits it although the unscaled edge is at 120.
INSTANTIATE_TEST_SUITE_P(
    Touches, MenuTouchCases,
    ::testing::Values(
        TouchCase{"Tap", {{TouchPhase::Began, onItem}, {TouchPhase::Ended, onItem}}, nullptr, 1, 0},
        TouchCase{"TapOnTheEdgeCounts",
                  {{TouchPhase::Began, itemEdge}, {TouchPhase::Ended, itemEdge}},
                  nullptr,
                  1,
                  0},
        TouchCase{"BeganOutsideIsNotClaimed",
                  {{TouchPhase::Began, offItem}, {TouchPhase::Ended, onItem}},
                  nullptr,
                  0,
                  1},
        TouchCase{"EndedOutside",
                  {{TouchPhase::Began, onItem}, {TouchPhase::Moved, offItem}, {TouchPhase::Ended, offItem}},
                  nullptr,
                  0,
                  0},
        TouchCase{"MovedOffAndBack",
                  {{TouchPhase::Began, onItem},
                   {TouchPhase::Moved, offItem},
                   {TouchPhase::Moved, onItem},
                   {TouchPhase::Ended, onItem}},
                  nullptr,
                  1,
                  0},
        TouchCase{"CancelledTouchFiresNothing",
                  {{TouchPhase::Began, onItem}, {TouchPhase::Cancelled, onItem}},
                  nullptr,
                  0,
                  0},
        TouchCase{"DisabledItemDoesNothing",
                  {{TouchPhase::Began, onItem}, {TouchPhase::Ended, onItem}},
                  [](MenuTest& t) { t.item->setEnabled(false); },
                  0,
                  1},
        TouchCase{"DisabledMenuDoesNothing",
                  {{TouchPhase::Began, onItem}, {TouchPhase::Ended, onItem}},
                  [](MenuTest& t) { t.menu->setEnabled(false); },
                  0,
                  1},
        TouchCase{"HiddenItemDoesNothing",
                  {{TouchPhase::Began, onItem}, {TouchPhase::Ended, onItem}},
                  [](MenuTest& t) { t.item->setVisible(false); },
                  0,
                  1},
        TouchCase{"HiddenMenuDoesNothing",
                  {{TouchPhase::Began, onItem}, {TouchPhase::Ended, onItem}},
                  [](MenuTest& t) { t.menu->setVisible(false); },
                  0,
                  1},
        TouchCase{"ScaledItemIsTouchedWhereItIsDrawn",
                  {{TouchPhase::Began, {135, 100}}, {TouchPhase::Ended, {135, 100}}},
                  [](MenuTest& t) { t.item->setScale(2.0f); },
                  1,
                  0},
        TouchCase{"WorksWhileTheDirectorIsPaused",
                  {{TouchPhase::Began, onItem}, {TouchPhase::Ended, onItem}},
                  [](MenuTest& t) { t.director.pause(); },
                  1,
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

// The item is checked again when the touch ends. The menu claimed it at the start, so the other
// listener does not see it either.
TEST_F(MenuTest, ItemDisabledDuringTheTouchDoesNotFire)
{
    touch(TouchPhase::Began, onItem);
    item->setEnabled(false);
    touch(TouchPhase::Ended, onItem);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(unclaimed, 0);
}

TEST_F(MenuTest, ItemIsSelectedWhileTheTouchIsOnIt)
{
    touch(TouchPhase::Began, onItem);
    EXPECT_TRUE(item->isSelected());
    // The images take turns: showing the selected one must hide the normal one, or both would be
    // drawn.
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    touch(TouchPhase::Moved, offItem);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    // The touch is finished so that no claim is left open when the fixture is torn down.
    touch(TouchPhase::Ended, offItem);
}

TEST_F(MenuTest, DisabledItemShowsItsDisabledImage)
{
    item->setEnabled(false);
    EXPECT_TRUE(item->getDisabledImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    item->setEnabled(true);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
}

TEST_F(MenuTest, FrontMostItemTakesTheTouch)
{
    int backFired = 0;
    auto* back = MenuItemImage::create("button.png", "", [&](eng::Ref*) { ++backFired; });
    back->setPosition(100, 100);
    // Both items cover the same spot, so only z decides. The one at -1 is drawn first and lies
    // behind, although it was added later.
    menu->addChild(back, -1);
    // Child order is settled during a visit, so a frame runs before the touch is sent.
    director.tick(0.016f);
    touch(TouchPhase::Began, onItem);
    touch(TouchPhase::Ended, onItem);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(backFired, 0);
}

TEST_F(MenuTest, CallbackMayRemoveTheMenuAndReplaceTheScene)
{
    // This replaces the fixture's callback, so the counter is raised here. Menu and scene are both
    // taken away while the touch is still being delivered to them.
    item->setCallback([this](eng::Ref*) {
        ++fired;
        menu->removeFromParent();
        director.replaceScene(eng::Scene::create());
    });
    scene->retain(); // the director lets go of it once replaced
    touch(TouchPhase::Began, onItem);
    touch(TouchPhase::Ended, onItem);
    // The scene change is left to the frames that follow rather than expected inside the callback.
    director.tick(0.016f);
    director.tick(0.016f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_NE(director.getRunningScene(), scene);
    scene->release();
}

TEST_F(MenuTest, MenuOffTheStageClaimsNothing)
{
    // Removal drops the scene's reference; this one keeps the menu alive until it is added again.
    menu->retain();
    menu->removeFromParent();
    touch(TouchPhase::Began, onItem);
    touch(TouchPhase::Ended, onItem);
    EXPECT_EQ(fired, 0);
    // The whole tap adds one, from its Began. After the menu is back the same tap must fire again.
    EXPECT_EQ(unclaimed, 1);
    scene->addChild(menu);
    menu->release();
    touch(TouchPhase::Began, onItem);
    touch(TouchPhase::Ended, onItem);
    EXPECT_EQ(fired, 1);
}

TEST_F(MenuTest, MenuSitsAtTheOriginWithItsAnchorIgnored)
{
    EXPECT_EQ(menu->getPosition(), Vec2());
    EXPECT_TRUE(menu->isIgnoreAnchorPointForPosition());
    // The item is placed by its centre: 100 - 40 / 2 = 80 and 100 - 20 / 2 = 90. As the menu sits
    // at the origin, these are scene coordinates too.
    EXPECT_EQ(item->rect(), eng::Rect(80, 90, 40, 20));
}

class MenuItemImageTest : public SceneFixture {};

TEST_F(MenuItemImageTest, NeedsItsNormalImageOnly)
{
    image("normal.png", 10, 10);
    // Without its normal image there is no item at all, even if the selected image exists.
    EXPECT_EQ(MenuItemImage::create("missing.png", "normal.png", nullptr), nullptr);
    MenuItemImage* item = MenuItemImage::create("normal.png", "gone.png", nullptr);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    EXPECT_EQ(item->getContentSize(), eng::Size(10, 10));
    // With no selected image to switch to, the normal one must stay visible instead of leaving the
    // item blank.
    item->selected();
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    item->activate(); // no callback: nothing happens
}

} // namespace
