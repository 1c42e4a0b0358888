#pragma once

namespace eng {

// Base of the program's application object. Constructing it registers the process's one
// instance; the platform glue calls its handlers.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Null before an application exists.
    static Application* getInstance();

    // Runs once the view exists; false stops the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // Runs before the view is created: the place to set the GL context attributes.
    virtual void initGLContextAttrs() {}

    // Platform notifications.
    void enterBackground() { applicationDidEnterBackground(); }
    void enterForeground() { applicationWillEnterForeground(); }
};

} // namespace eng
