#pragma once

#include "engine/platform/Application.h"

// The game's application object: the engine reaches it only through its application face.
// The launch prepares the view and frame timing, writes the first-run defaults, reads the
// stored progress into the globals and runs the loading screen.
class GameApplication : private eng::Application {
public:
    // Title of the game's view.
    static constexpr const char* kViewTitle = "My Game";

    GameApplication() = default;

private:
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop; nothing else.
    void applicationDidEnterBackground() override;
    // Starts the frame loop again; nothing else.
    void applicationWillEnterForeground() override;
    // 8/8/8/8 colour, 24 depth and 8 stencil bits for every view made afterwards.
    void initGLContextAttrs() override;
};
