/*
 * Chooses and connects the view, renderer and sound for each way of showing frames, and saves the
 * last frame on request. createGameView hands the GL renderer to the Director, and writeScreenshot
 * later fetches it back from there, so the Director is the only link between the two.
 */
#include "game/GameView.h"

#include "engine/audio/MixerAudio.h"
#include "engine/director/Director.h"
#include "engine/platform/HeadlessView.h"
#include "engine/platform/SdlView.h"
#include "engine/render/gl/GLRenderer.h"

#include <cstdlib>
#include <memory>

namespace game {

namespace {

constexpr const char* kNoDisplay = "No display can be opened (neither DISPLAY nor WAYLAND_DISPLAY is set)";
constexpr const char* kRunHeadless = "; run with --headless";
constexpr const char* kNoPixels = "no frame was drawn with GL; no screenshot was written";

} // namespace

bool canOpenWindow(std::string& error)
{
    // Without either variable there is nothing to probe, and probing would only add noise.
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as unset.
    if (!(x11 && *x11) && !(wayland && *wayland)) {
        error = std::string(kNoDisplay) + kRunHeadless;
        return false;
    }
    std::string why;
    if (eng::SdlView::canOpenWindow(why)) return true;
    error = why + kRunHeadless;
    return false;
}

eng::GLView* createGameView(const std::string& title, ViewKind kind, bool keepFrames, std::string& error)
{
    // This path installs no renderer or sound and leaves error untouched.
    if (kind == ViewKind::Headless) return eng::HeadlessView::create(title);

    const auto mode = kind == ViewKind::Window ? eng::SdlView::Mode::Window : eng::SdlView::Mode::Offscreen;
    eng::SdlView* view = eng::SdlView::create(title, mode, error);
    if (!view) return nullptr;
    // The GL context is current once the view exists; the renderer must come after it.
    auto renderer = std::make_unique<eng::GLRenderer>();
    // Must be set before the move below, which gives the renderer away.
    renderer->setKeepLastFrame(keepFrames);
    eng::Director::instance().setRenderer(std::move(renderer));
    if (kind == ViewKind::Window) {
        // A missing mixer is not an error: the current audio instance stays and the game runs on.
        if (auto mixer = eng::MixerAudio::create()) eng::Audio::setInstance(std::move(mixer));
    }
    return view;
}

bool writeScreenshot(const std::string& path, std::string& error)
{
    // The cast gives null for another kind of renderer and also when there is none.
    const auto* gl = dynamic_cast<const eng::GLRenderer*>(eng::Director::instance().getRenderer());
    if (!gl) {
        error = kNoPixels;
        return false;
    }
    return gl->writeScreenshot(path, error);
}

} // namespace game
