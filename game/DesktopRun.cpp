/*
 * Carries one desktop run from parsed options to an exit status. run checks the folders, the
 * script and the display first, then starts the application, makes the view, launches it and
 * enters one of two frame loops; afterwards it writes the screenshot and flushes the settings.
 * Both loops use framesLeft as a stop test and playDueTouches for scripted input, but one computes
 * time from the frame number and the other measures it. A signal reaches them through the stop
 * flag.
 */
#include "game/DesktopRun.h"

#include "app/DesignSpace.h"
#include "app/GameApplication.h"
#include "app/StartEntry.h"
#include "engine/data/FileUtils.h"
#include "engine/data/Settings.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/Application.h"
#include "game/GameView.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace game {

namespace {

// Set from a signal handler, which is why it is a volatile sig_atomic_t. Nothing here puts it back
// to 0, so a later run in the same process would play no frames.
volatile std::sig_atomic_t stopRequested = 0;

constexpr const char* kNoContent = "no content folder; give --assets DIR";
constexpr const char* kDataNotAFolder = "the data folder \"%s\" is not a folder";

void complain(const std::string& line)
{
    std::fprintf(stderr, "ballnet: %s\n", line.c_str());
}

// The format goes to fprintf as it is, so it must hold exactly one %s, filled by the value.
void complain(const char* format, const std::string& value)
{
    std::fprintf(stderr, "ballnet: ");
    std::fprintf(stderr, format, value.c_str());
    std::fprintf(stderr, "\n");
}

} // namespace

void DesktopRun::requestStop()
{
    stopRequested = 1;
}

bool DesktopRun::prepareFolders()
{
    const std::string& assets = options_.assetDir;
    if (assets.empty()) {
        complain(kNoContent);
        return false;
    }
    std::string error;
    if (!eng::FileUtils::checkAssetRoot(assets, error)) {
        complain(error);
        return false;
    }
    eng::FileUtils::instance().setAssetRoot(assets);

    // A folder that does not exist yet is accepted; an existing path of another kind is refused.
    if (!options_.dataDir.empty()) {
        std::error_code ec;
        if (std::filesystem::exists(options_.dataDir, ec) &&
            !std::filesystem::is_directory(options_.dataDir, ec)) {
            complain(kDataNotAFolder, options_.dataDir);
            return false;
        }
        eng::Settings::instance().setDirectory(options_.dataDir);
    }
    return true;
}

int DesktopRun::run()
{
    if (!prepareFolders()) return kBadArgument;
    if (!options_.scriptFile.empty() && !script_.load(options_.scriptFile)) {
        complain(script_.error());
        return kBadArgument;
    }
    std::string error;
    // Said before anything starts, rather than running invisibly.
    if (!options_.headless && !canOpenWindow(error)) {
        complain(error);
        return kFailed;
    }

    startEntry();
    eng::Application* application = eng::Application::getInstance();
    application->initGLContextAttrs();
    const bool screenshot = !options_.screenshotFile.empty();
    // A headless run that needs a picture still has to draw, so --headless with --screenshot gives
    // Offscreen, while --screenshot alone keeps the window.
    const ViewKind kind = !options_.headless ? ViewKind::Window
                          : screenshot       ? ViewKind::Offscreen
                                             : ViewKind::Headless;
    eng::GLView* view = createGameView(GameApplication::kViewTitle, kind, screenshot, error);
    if (!view) {
        complain(error);
        return kFailed;
    }
    eng::Director::instance().setOpenGLView(view);
    if (!application->applicationDidFinishLaunching()) return kFailed;

    // Installed after the launch has succeeded; a signal before this point does not set the stop
    // flag.
    std::signal(SIGINT, [](int) { requestStop(); });
    std::signal(SIGTERM, [](int) { requestStop(); });
    if (options_.headless)
        runFixedFrames();
    else
        runWindowFrames();

    // A failed screenshot changes only the status, so the settings are still flushed.
    int status = kOk;
    if (!options_.screenshotFile.empty() && !writeScreenshot(options_.screenshotFile, error)) {
        complain(error);
        status = kFailed;
    }
    eng::Settings::instance().flush();
    return status;
}

bool DesktopRun::framesLeft(long frame) const
{
    // Frames count from 0: with a limit of 3, frames 0, 1 and 2 run and the test fails at 3.
    return stopRequested == 0 && (options_.frames == 0 || frame < options_.frames);
}

void DesktopRun::runFixedFrames()
{
    eng::Director& director = eng::Director::instance();
    const double dt = director.getAnimationInterval();
    eng::GLView* view = director.getOpenGLView();
    for (long frame = 0; framesLeft(frame) && !view->windowShouldClose(); ++frame) {
        // Multiplying rather than summing keeps rounding errors from piling up: at an interval of
        // 0.25, frame 8 falls at 2.0 seconds. The frame number also advances while the director is
        // not animating, so the frame limit still ends the loop.
        playDueTouches(static_cast<double>(frame) * dt);
        if (director.isAnimating()) director.tick(static_cast<float>(dt));
    }
}

void DesktopRun::runWindowFrames()
{
    eng::Director& director = eng::Director::instance();
    eng::GLView* view = director.getOpenGLView();
    const auto start = std::chrono::steady_clock::now();
    auto nextFrame = start;
    for (long frame = 0; framesLeft(frame) && !view->windowShouldClose(); ++frame) {
        view->pollEvents();
        playDueTouches(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        director.mainLoop();
        view->swapBuffers();
        // The deadline advances from the previous deadline, not from the present time, so one late
        // frame does not shift the schedule. sleep_until returns at once when the deadline has
        // passed.
        nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(director.getAnimationInterval()));
        std::this_thread::sleep_until(nextFrame);
    }
}

void DesktopRun::playDueTouches(double elapsed)
{
    eng::Director& director = eng::Director::instance();
    for (const TapScript::Touch& touch : script_.takeDue(elapsed)) {
        // Built from the current visible size for each touch, so the mapping follows a size change
        // during the run.
        const DesignSpace design(director.getVisibleSize());
        const eng::Vec2 world = design.point(touch.point) + director.getVisibleOrigin();
        director.injectTouch(touch.phase, touch.id, director.convertToUI(world));
    }
}

} // namespace game
