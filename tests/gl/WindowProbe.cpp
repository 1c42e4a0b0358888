/*
 * Opens a real window, has xdotool click into it and checks that the click arrives as a touch. The
 * loop polls, draws and swaps until the touch, a close request or the frame limit, then one more
 * frame is drawn and saved. The result is 0 only if both the touch and the screenshot succeeded, 1
 * otherwise, and 2 if no window could be opened.
 */
#include "tests/gl/WindowProbe.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/SdlView.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace {

// Frames the probe waits for the click before it gives up (a minute at 60 frames a second).
constexpr int kFramesToWait = 3600;
// About two seconds at 16 ms a frame, which allows up to 30 clicks.
constexpr int kFramesBetweenClicks = 120;

} // namespace

int runWindowProbe(const char* screenshotPath)
{
    eng::Director& director = eng::Director::instance();
    std::string error;
    eng::SdlView* view = eng::SdlView::create(kWindowProbeTitle, eng::SdlView::Mode::Window, error);
    if (!view) {
        std::fprintf(stderr, "probe: %s\n", error.c_str());
        return 2;
    }
    director.setOpenGLView(view);
    auto gl = std::make_unique<eng::GLRenderer>();
    // The director takes ownership below; this pointer stays usable until director.reset().
    eng::GLRenderer* renderer = gl.get();
    // The screenshot is taken after a swap, when GL no longer guarantees the back buffer's
    // contents, so the renderer must keep the frame.
    renderer->setKeepLastFrame(true);
    director.setRenderer(std::move(gl));
    director.setClearColor({0.2f, 0.6f, 0.2f, 1.0f});

    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    bool touched = false;
    eng::Vec2 where;
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](eng::Touch* touch, eng::Event*) {
        touched = true;
        where = touch->getLocation();
        return true;
    };
    director.getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    director.runWithScene(scene);

    // The ^ and $ keep longer titles from matching. The final & lets system() return at once;
    // otherwise xdotool would hold up the loop that has to receive its click.
    const std::string click = "xdotool search --sync --onlyvisible --name '^" +
                              std::string(kWindowProbeTitle) + "$' mousemove --window %1 " +
                              std::to_string(kProbeClickX) + " " + std::to_string(kProbeClickY) +
                              " click 1 &";
    for (int frame = 0; frame < kFramesToWait && !touched && !view->windowShouldClose(); ++frame) {
        view->pollEvents();
        director.mainLoop();
        view->swapBuffers();
        // On a busy machine a click can land before the window takes input: click again until
        // one arrives.
        if (frame % kFramesBetweenClicks == 2 && std::system(click.c_str()) != 0)
            std::fprintf(stderr, "probe: xdotool did not start\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    director.mainLoop(); // one more frame after the touch, so the screenshot shows the window
    view->swapBuffers();
    const bool written = renderer->writeScreenshot(screenshotPath, error);
    if (!written) std::fprintf(stderr, "probe: %s\n", error.c_str());
    if (touched)
        std::printf("touch %.0f %.0f frame %.0f %.0f\n", where.x, where.y, view->getFrameSize().width,
                    view->getFrameSize().height);
    // The listener refers to locals of this function, so the scene is taken down before they go.
    director.reset();
    eng::AutoreleasePool::current().drain();
    return touched && written ? 0 : 1;
}
