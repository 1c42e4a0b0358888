/*
 * Picks the view for a run: a windowed run must first pass a check of the display environment
 * variables, while a headless run skips it.
 */
#include "app/GameView.h"

#include "engine/platform/HeadlessView.h"

#include <cstdlib>

namespace app {

namespace {

constexpr const char* kNoDisplay =
    "No display can be opened (neither DISPLAY nor WAYLAND_DISPLAY is set); run with --headless";
constexpr const char* kNoPixels =
    "--screenshot needs the GL renderer, which this build does not have yet; no frame was written";

} // namespace

bool canOpenWindow(std::string& error)
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset; one non-empty name is enough, and
        // error is then left untouched.
        if (value && *value) return true;
    }
    error = kNoDisplay;
    return false;
}

eng::GLView* createGameView(const std::string& title, bool headless, std::string& error)
{
    // When this answers null, canOpenWindow has already filled in error.
    if (!headless && !canOpenWindow(error)) return nullptr;
    return eng::HeadlessView::create(title);
}

bool writeScreenshot(const std::string&, std::string& error)
{
    error = kNoPixels;
    return false;
}

} // namespace app
