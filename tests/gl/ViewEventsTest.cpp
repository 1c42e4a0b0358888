/*
 * Feeds made-up SDL events to an offscreen view and checks the touches, scrolls, close request and
 * application notices that come out. The helpers only fill the SDL queue; view->pollEvents()
 * drains it, and the listeners set up by the fixture append a line to a shared list. A test can
 * therefore queue a whole gesture, poll once and compare the list in order. The last test needs no
 * view and checks how a window size is fitted to the screen.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerMouse.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventMouse.h"
#include "engine/input/Touch.h"
#include "engine/platform/Application.h"
#include "engine/scene/Layer.h"
#include "tests/gl/GLFixture.h"

#include <SDL.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Counts what the platform tells the application.
class CountingApplication : public eng::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++background; }
    void applicationWillEnterForeground() override { ++foreground; }
    // Counters rather than flags, so a notice sent twice for one change shows as 2.
    int background = 0;
    int foreground = 0;
};

// SDL events pushed into the offscreen view's queue, and what the scene hears of them, as
// lines like "began 0 100,924" (touch id, GL point) or "scroll 0,-1 at 10,1014".
class ViewEventsTest : public GLFixture {
protected:
    void SetUp() override
    {
        GLFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function. Without this check
        // the lines below would use a scene that may not exist.
        if (HasFatalFailure()) return;
        eng::Layer* layer = eng::Layer::create();
        scene->addChild(layer);
        auto* touches = eng::EventListenerTouchAllAtOnce::create();
        // Makes the handler for one phase. The phase pointer is captured as it is, so it has to
        // outlive the listener, which string literals do. A callback that carries several touches
        // adds one line for each.
        auto record = [this](const char* phase) {
            return [this, phase](const std::vector<eng::Touch*>& list, eng::Event*) {
                for (const eng::Touch* touch : list) {
                    std::ostringstream line;
                    line << phase << " " << touch->getID() << " " << touch->getLocation().x << ","
                         << touch->getLocation().y;
                    heard.push_back(line.str());
                }
            };
        };
        touches->onTouchesBegan = record("began");
        touches->onTouchesMoved = record("moved");
        touches->onTouchesEnded = record("ended");
        director.getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, layer);
        auto* mouse = eng::EventListenerMouse::create();
        mouse->onMouseScroll = [this](eng::EventMouse* event) {
            std::ostringstream line;
            line << "scroll " << event->getScrollX() << "," << event->getScrollY();
            heard.push_back(line.str());
        };
        director.getEventDispatcher()->addEventListenerWithFixedPriority(mouse, 1);
        director.tick(0); // the scene is on the stage, its listeners live
        // Drops what SDL queued by itself while the window was made, so a test's poll meets only
        // the events it pushed. It must stay the last step of the set-up.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // Takes window coordinates with y down from the top; the touch reports y up. In the 1024-high
    // view y 100 is heard as 1024 - 100 = 924.
    void button(Uint32 type, Uint8 which, int x, int y)
    {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = view->getWindowId();
        event.button.button = which;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    // The button state in the event stays zero, so only the button events queued earlier can tell
    // the view that this is a drag.
    void motion(int x, int y)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = view->getWindowId();
        event.motion.x = x;
        event.motion.y = y;
        SDL_PushEvent(&event);
    }
    // SDL gives finger positions as fractions of the window: (0.25, 0.25) of 768 x 1024 is 192
    // across and 256 down, heard as 192,768.
    void finger(Uint32 type, SDL_FingerID id, float x, float y)
    {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }
    void window(Uint8 what)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = view->getWindowId();
        event.window.event = what;
        SDL_PushEvent(&event);
    }

    std::vector<std::string> heard;
};

TEST_F(ViewEventsTest, LeftButtonIsFingerZeroAndMovesWhileHeld)
{
    motion(5, 5); // no button held: not a touch
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
    motion(110, 120);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 110, 120);
    // The release has ended the touch, so this motion adds no fourth line.
    motion(130, 130);
    view->pollEvents();
    EXPECT_EQ(heard, (std::vector<std::string>{"began 0 100,924", "moved 0 110,904", "ended 0 110,904"}));
}

TEST_F(ViewEventsTest, OtherButtonsAreFingersOfTheirOwn)
{
    // The touch id is the SDL button number less one: left is 1 and becomes 0, right is 3 and
    // becomes 2.
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 24);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 24);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 24); // never pressed: nothing
    view->pollEvents();
    EXPECT_EQ(heard, (std::vector<std::string>{"began 2 10,1000", "ended 2 10,1000"}));
}

TEST_F(ViewEventsTest, WheelIsTheScrollEvent)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = view->getWindowId();
    event.wheel.y = -1;
    event.wheel.preciseY = -1.0f;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&event);
    // SDL_PushEvent copies the event, so the first one keeps its direction. The flipped one
    // carries the same -1 but is heard as 1, because the view undoes the flip.
    event.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_PushEvent(&event);
    view->pollEvents();
    EXPECT_EQ(heard, (std::vector<std::string>{"scroll 0,-1", "scroll 0,1"}));
}

TEST_F(ViewEventsTest, TouchScreenFingersAreTouchesFromIdZero)
{
    // SDL's own finger ids are replaced by the lowest free touch id: 77 becomes 0 and 78 becomes
    // 1. Finger 78 keeps its 1 after 77 is lifted.
    finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 78, 0.5f, 0.5f);
    finger(SDL_FINGERMOTION, 77, 0.25f, 0.25f);
    finger(SDL_FINGERUP, 77, 0.25f, 0.25f);
    finger(SDL_FINGERUP, 78, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 79, 0.5f, 0.5f); // the first id is free again
    view->pollEvents();
    EXPECT_EQ(heard, (std::vector<std::string>{"began 0 192,512", "began 1 384,512", "moved 0 192,768",
                                               "ended 0 192,768", "ended 1 384,512", "began 0 384,512"}));
}

TEST_F(ViewEventsTest, ClosingTheWindowEndsTheFrameLoop)
{
    EXPECT_FALSE(view->windowShouldClose());
    window(SDL_WINDOWEVENT_CLOSE);
    view->pollEvents();
    EXPECT_TRUE(view->windowShouldClose());
}

TEST_F(ViewEventsTest, MinimiseAndRestoreSendTheApplicationAwayAndBackOnce)
{
    // Nothing hands this object to the view; constructing it is enough for the notices to reach
    // it, so it must exist before the poll.
    CountingApplication application;
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_MINIMIZED);
    view->pollEvents();
    EXPECT_EQ(application.background, 1);
    EXPECT_EQ(application.foreground, 0);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_RESTORED); // an un-maximise is no coming back
    view->pollEvents();
    EXPECT_EQ(application.background, 1);
    EXPECT_EQ(application.foreground, 1);
}

TEST(ViewSizeTest, WindowFitsTheScreenInPortrait)
{
    struct Case {
        eng::Size usable;
        eng::Size expected;
    };
    // The smaller screens give a height of about 92% of the usable one (993 of 1080, 706 of 768)
    // and a width three quarters of that. A large screen never enlarges the window past 768 x
    // 1024, and an empty usable size falls back to that full size.
    for (const Case& c :
         {Case{{2560, 1440}, {768, 1024}}, Case{{1920, 1080}, {745, 993}}, Case{{1024, 768}, {529, 706}},
          Case{{4000, 4000}, {768, 1024}}, Case{{0, 0}, {768, 1024}}}) {
        const eng::Size size = eng::SdlView::fitFrameSize(c.usable);
        EXPECT_EQ(size, c.expected) << c.usable.width << "x" << c.usable.height;
    }
}

} // namespace
