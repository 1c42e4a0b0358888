#pragma once

#include <string>

namespace eng {
class GLView;
}

namespace app {

// Whether a window can be opened here; false with `error` saying why (and naming --headless).
bool canOpenWindow(std::string& error);

// Makes the program's view with the context attributes set before: a view without a window
// when `headless`, else a window (null with `error` set when none can be opened). Until the
// windowed backend exists, a windowed run draws into a headless view.
eng::GLView* createGameView(const std::string& title, bool headless, std::string& error);

// Writes the last frame drawn as a PNG file; false with `error` set when it cannot.
bool writeScreenshot(const std::string& path, std::string& error);

} // namespace app
