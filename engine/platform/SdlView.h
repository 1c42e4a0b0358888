#pragma once

#include "engine/director/GLView.h"

#include <map>
#include <set>
#include <string>

typedef struct SDL_Window SDL_Window;
typedef void* SDL_GLContext;
typedef union SDL_Event SDL_Event;

namespace eng {

// The desktop view: SDL2 with a GL ES 2 context of the requested attributes, current on this
// thread. As a window (titled with the view name, portrait, sized to fit the screen,
// resizable) where a display exists, or offscreen through SDL's offscreen driver (EGL on
// Mesa) at the default frame size. Its events become the director's touches and wheel
// events; closing the window ends the frame loop; minimising and restoring it send the
// application to the background and back.
class SdlView : public GLView {
public:
    enum class Mode { Window, Offscreen };

    // The frame a window would have on an unlimited screen, and the offscreen frame.
    static constexpr Size kPreferredFrameSize{768.0f, 1024.0f};

    // Whether a window can be opened here; false with `error` saying why.
    static bool canOpenWindow(std::string& error);
    // Null with `error` set when no such view can be made. One view at a time. An offscreen
    // view draws `offscreenFrame` pixels; a window fits the screen.
    static SdlView* create(const std::string& title, Mode mode, std::string& error,
                           Size offscreenFrame = kPreferredFrameSize);

    bool isHeadless() const override { return mode_ == Mode::Offscreen; }
    void pollEvents() override;
    void swapBuffers() override;

    // The platform window (tests look it up by its id).
    unsigned getWindowId() const;
    // The frame size a window gets on a screen whose usable area is `usable`: the preferred
    // portrait frame, scaled down evenly until it fits.
    static Size fitFrameSize(const Size& usable);

    ~SdlView() override;

private:
    SdlView() = default;
    bool init(const std::string& title, Mode mode, Size offscreenFrame, std::string& error);
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleMouseButton(const SDL_Event& event);
    void handleMouseMotion(const SDL_Event& event);
    void handleMouseWheel(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void updateFrameSize();
    // A window position (y down, window units) in frame pixels.
    Vec2 toFrame(int x, int y) const;
    int fingerTouchId(long long fingerId, bool allocate);

    Mode mode_ = Mode::Offscreen;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool videoStarted_ = false;
    bool minimised_ = false;
    std::set<int> heldButtons_;              // touch ids of the mouse buttons held down
    std::map<long long, int> fingerTouches_; // touch-screen finger -> touch id
};

} // namespace eng
