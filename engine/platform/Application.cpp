#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/director/Clock.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"

#include <chrono>
#include <thread>

namespace eng {

namespace {
Application* currentApplication = nullptr;
} // namespace

Application::Application()
{
    if (currentApplication) log("Application: a second application object replaces the first");
    currentApplication = this;
}

Application::~Application()
{
    if (currentApplication == this) currentApplication = nullptr;
}

Application* Application::getInstance()
{
    return currentApplication;
}

int Application::run()
{
    initGLContextAttrs();
    if (!applicationDidFinishLaunching()) return 1;
    Director& director = Director::instance();
    Clock& clock = Clock::instance();
    for (;;) {
        GLView* view = director.getOpenGLView();
        if (!view || view->windowShouldClose()) break;
        const double start = clock.now();
        view->pollEvents();
        director.mainLoop();
        view->swapBuffers();
        // Wait out the rest of the frame interval; a manual clock has no real time to wait for.
        const double rest = director.getAnimationInterval() - (clock.now() - start);
        if (!clock.isManual() && rest > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    }
    return 0;
}

} // namespace eng
