#pragma once

#include <string>

namespace eng {
class GLView;
}

namespace game {

// How the program shows its frames.
enum class ViewKind {
    Headless,  // no window and no pixels: the recording renderer, deterministic
    Offscreen, // no window, real pixels drawn with GL (for screenshots of headless runs)
    Window,    // a window on the display, with sound
};

// Whether a window can be opened here; false with `error` saying why (and naming --headless).
bool canOpenWindow(std::string& error);

// Makes the program's view with the context attributes set before, and the renderer and sound
// that go with it; null with `error` set when it cannot. `keepFrames` keeps the last frame drawn
// for writeScreenshot.
eng::GLView* createGameView(const std::string& title, ViewKind kind, bool keepFrames, std::string& error);

// Writes the last frame drawn as a PNG file; false with `error` set when it cannot.
bool writeScreenshot(const std::string& path, std::string& error);

} // namespace game
