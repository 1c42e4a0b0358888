/*
 * Opens an SDL window or an offscreen surface with a GL ES 2 context and turns SDL's events into
 * engine input. create() runs init(), which starts the video, sets the context attributes, makes
 * window and context and then settles the frame size. After that pollEvents() drains SDL's queue
 * through handle(), which picks a handler by event type. Mouse buttons and fingers share one range
 * of touch ids, and positions are scaled to frame pixels before they go to the director's
 * dispatcher. The destructor undoes as much as init() got done.
 */
#include "engine/platform/SdlView.h"

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Application.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace eng {

namespace {

constexpr const char* kOffscreenDriver = "offscreen";
constexpr const char* kWindowDrivers[] = {"x11", "wayland"};
// Room left on the screen around the window for its frame and the desktop's panels.
constexpr float kScreenShare = 0.92f;

// Enforces one view at a time: init() sets it once the video has started, and the destructor of
// that same view clears it.
bool activeView = false;

// The platform's input entry: window positions in frame pixels.
void dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points)
{
    Director::instance().getEventDispatcher()->dispatchTouches(phase, points);
}

// Starts SDL's video with one driver; false with `error` set when it does not start.
bool startVideo(const char* driver, std::string& error)
{
    // Override priority makes this driver win over the SDL_VIDEODRIVER environment variable, which
    // would otherwise decide for every attempt.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    // Failures of several drivers add up in one text, such as "x11: reason; wayland: reason".
    if (!error.empty()) error += "; ";
    error += std::string(driver) + ": " + SDL_GetError();
    return false;
}

// The drivers a window may use: the one the environment names (unless it has no windows),
// else those of a desktop.
std::vector<std::string> windowDrivers()
{
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // An unset or empty variable, or a driver without visible windows, falls through to the
    // desktop list.
    if (asked && *asked && std::strcmp(asked, kOffscreenDriver) != 0 && std::strcmp(asked, "dummy") != 0)
        return {asked};
    return std::vector<std::string>(std::begin(kWindowDrivers), std::end(kWindowDrivers));
}

bool startWindowVideo(std::string& error)
{
    // The first driver that starts wins, and its video stays running for the caller to shut down.
    for (const std::string& driver : windowDrivers())
        if (startVideo(driver.c_str(), error)) return true;
    return false;
}

} // namespace

bool SdlView::canOpenWindow(std::string& error)
{
    if (activeView) return true;
    std::string why;
    if (!startWindowVideo(why)) {
        error = "no display can be opened (" + why + ")";
        return false;
    }
    // This was just a trial, so the video start is undone; SDL counts starts per subsystem, and
    // other users of the video keep theirs.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    return true;
}

SdlView* SdlView::create(const std::string& title, Mode mode, std::string& error, Size offscreenFrame)
{
    if (activeView) {
        error = "a view is open already";
        return nullptr;
    }
    // Allocated here: the constructor is private.
    return initialised(new SdlView(),
                       [&](SdlView* view) { return view->init(title, mode, offscreenFrame, error); });
}

Size SdlView::fitFrameSize(const Size& usable)
{
    // The smallest of the three ratios keeps the portrait shape and never enlarges. A usable area
    // of 1920 x 1080 gives 2.3 for the width and about 0.97 for the height, so the frame becomes
    // 745 x 993. An area without width or height leaves the preferred size.
    const Size& preferred = kPreferredFrameSize;
    float scale = 1.0f;
    if (usable.width > 0.0f && usable.height > 0.0f)
        scale = std::min({1.0f, usable.width * kScreenShare / preferred.width,
                          usable.height * kScreenShare / preferred.height});
    return {std::floor(preferred.width * scale), std::floor(preferred.height * scale)};
}

// Each step records what it opened in a member before the next can fail, so after an early return
// the destructor knows what to release.
bool SdlView::init(const std::string& title, Mode mode, Size offscreenFrame, std::string& error)
{
    mode_ = mode;
    std::string why;
    videoStarted_ = mode == Mode::Offscreen ? startVideo(kOffscreenDriver, why) : startWindowVideo(why);
    if (!videoStarted_) {
        error = (mode == Mode::Offscreen ? "no offscreen video (" : "no display can be opened (") + why + ")";
        return false;
    }
    // Set right after the video start, not at the end, to match the destructor, which clears it
    // whenever videoStarted_ is set.
    activeView = true;

    const GLContextAttrs attrs = getGLContextAttrs();
    // SDL reads these attributes while it creates the window and the context, so they must all be
    // set before either call. The reset drops values left from an earlier view.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Size frame = mode == Mode::Offscreen ? offscreenFrame : kPreferredFrameSize;
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (mode == Mode::Window) {
        SDL_Rect usable{};
        // If SDL can't tell the usable bounds, the window keeps the preferred size.
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
            frame = fitFrameSize(Size(static_cast<float>(usable.w), static_cast<float>(usable.h)));
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    } else {
        flags |= SDL_WINDOW_HIDDEN;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(frame.width), static_cast<int>(frame.height), flags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_ || SDL_GL_MakeCurrent(window_, context_) != 0) {
        error = std::string("cannot make a GL ES 2 context: ") + SDL_GetError();
        return false;
    }
    // A window waits for the screen; offscreen frames have nothing to wait for.
    SDL_GL_SetSwapInterval(mode == Mode::Window ? 1 : 0);
    // The base gets the requested size first; the drawable's real size replaces it below.
    if (!initWithName(title, frame)) {
        error = "the view has no size";
        return false;
    }
    // On a high-density screen the drawable has more pixels than the window has units: a 745 x 993
    // window at double density gets a 1490 x 1986 frame.
    updateFrameSize();
    return true;
}

SdlView::~SdlView()
{
    // Reverse order of creation: the context needs its window, and the window needs the video
    // subsystem. The checks let a half-built view be destroyed as well.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        activeView = false;
    }
    // The last user of SDL lets it go whole: the desktop driver's D-Bus link goes only then.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

unsigned SdlView::getWindowId() const
{
    return window_ ? SDL_GetWindowID(window_) : 0;
}

void SdlView::updateFrameSize()
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // A drawable without area leaves the last good frame size in place, so conversions don't work
    // with a zero size.
    if (width > 0 && height > 0) setFrameSize(static_cast<float>(width), static_cast<float>(height));
}

// Scales by frame size over window size on each axis. With a 1490-pixel frame on a 745-unit
// window, x = 100 becomes 200. A window side of zero gives a factor of 1 instead of a division by
// zero.
Vec2 SdlView::toFrame(int x, int y) const
{
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    const Size& frame = getFrameSize();
    const float sx = windowW > 0 ? frame.width / static_cast<float>(windowW) : 1.0f;
    const float sy = windowH > 0 ? frame.height / static_cast<float>(windowH) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

void SdlView::swapBuffers()
{
    if (window_) SDL_GL_SwapWindow(window_);
}

void SdlView::pollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
}

// Maps SDL's 64-bit finger id to a small touch id. A known finger keeps its id; an unknown one
// gets a new id if `allocate` is set, else -1.
int SdlView::fingerTouchId(long long fingerId, bool allocate)
{
    if (auto it = fingerTouches_.find(fingerId); it != fingerTouches_.end()) return it->second;
    if (!allocate) return -1;
    // The lowest id no held button or finger has, so that a lone finger is touch 0.
    int id = 0;
    // Buttons and fingers reach the dispatcher as the same kind of touch, so both sets are
    // checked. With the left button holding 0 and a finger on 1, the next finger gets 2.
    auto taken = [&](int candidate) {
        if (heldButtons_.count(candidate)) return true;
        return std::any_of(fingerTouches_.begin(), fingerTouches_.end(),
                           [&](const auto& entry) { return entry.second == candidate; });
    };
    while (taken(id))
        ++id;
    fingerTouches_[fingerId] = id;
    return id;
}

void SdlView::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        end();
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleMouseButton(event);
        break;
    case SDL_MOUSEMOTION:
        handleMouseMotion(event);
        break;
    case SDL_MOUSEWHEEL:
        handleMouseWheel(event);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event);
        break;
    default:
        break;
    }
}

void SdlView::handleWindow(const SDL_Event& event)
{
    // SDL's queue serves the whole process, so events of other windows are passed over.
    if (event.window.windowID != getWindowId()) return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        end();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        updateFrameSize();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // The flag pairs the two notifications: a repeated minimise is reported once, and the
        // SHOWN event of a window that was not minimised sends no foreground call.
        if (!minimised_ && Application::getInstance()) Application::getInstance()->enterBackground();
        minimised_ = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        if (minimised_ && Application::getInstance()) Application::getInstance()->enterForeground();
        minimised_ = false;
        break;
    default:
        break;
    }
}

void SdlView::handleMouseButton(const SDL_Event& event)
{
    // A touch screen's own events come as fingers.
    if (event.button.which == SDL_TOUCH_MOUSEID) return;
    // SDL numbers buttons from 1, so left, middle and right become touches 0, 1 and 2.
    const int id = event.button.button - SDL_BUTTON_LEFT; // the left button is finger 0
    const Vec2 at = toFrame(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // insert() reports whether the id was new, so a second press without a release begins no
        // second touch.
        if (heldButtons_.insert(id).second) dispatchTouches(TouchPhase::Began, {{id, at}});
    } else {
        // A release counts only if its press was seen here, which keeps began and ended in pairs.
        if (heldButtons_.erase(id)) dispatchTouches(TouchPhase::Ended, {{id, at}});
    }
}

void SdlView::handleMouseMotion(const SDL_Event& event)
{
    // Without a held button the pointer is just hovering, and that is no touch.
    if (event.motion.which == SDL_TOUCH_MOUSEID || heldButtons_.empty()) return;
    const Vec2 at = toFrame(event.motion.x, event.motion.y);
    std::vector<TouchPoint> moved;
    // All held buttons share the pointer, so they move together in one report.
    for (int id : heldButtons_)
        moved.push_back({id, at});
    dispatchTouches(TouchPhase::Moved, moved);
}

void SdlView::handleMouseWheel(const SDL_Event& event)
{
    if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
    // With reversed scrolling SDL delivers negated amounts; turning the sign back gives listeners
    // one direction for both settings.
    const bool flipped = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED;
    // Subtracting from zero keeps a still axis at +0.
    const float dx = flipped ? 0.0f - event.wheel.preciseX : event.wheel.preciseX;
    const float dy = flipped ? 0.0f - event.wheel.preciseY : event.wheel.preciseY;
    int x = 0, y = 0;
    // The pointer position is asked for separately, in window units, and so needs toFrame() like
    // the button events.
    SDL_GetMouseState(&x, &y);
    Director::instance().getEventDispatcher()->dispatchMouseScroll(dx, dy, toFrame(x, y));
}

void SdlView::handleFinger(const SDL_Event& event)
{
    const bool down = event.type == SDL_FINGERDOWN;
    // Only a finger going down may take a new id; a motion or lift of an unknown finger yields -1
    // and is dropped.
    const int id = fingerTouchId(static_cast<long long>(event.tfinger.fingerId), down);
    if (id < 0) return;
    const Size& frame = getFrameSize();
    // SDL gives finger positions as fractions of the window, so they are multiplied by the frame
    // size directly, without toFrame(): 0.5 on a 1490-pixel width is 745.
    const Vec2 at(event.tfinger.x * frame.width, event.tfinger.y * frame.height);
    const TouchPhase phase = down                         ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // The id was copied above, so the ended touch still carries it while the number becomes free
    // for the next finger.
    if (event.type == SDL_FINGERUP) fingerTouches_.erase(static_cast<long long>(event.tfinger.fingerId));
    dispatchTouches(phase, {{id, at}});
}

} // namespace eng
