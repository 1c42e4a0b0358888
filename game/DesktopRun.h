#pragma once

#include "game/CommandLine.h"
#include "game/TapScript.h"

#include <string>

namespace game {

// What the program's main does on desktop, in place of a platform's start glue: the start
// entry, the view, the launch and the frame loop, with the command line's options.
class DesktopRun {
public:
    // Exit statuses.
    static constexpr int kOk = 0;
    static constexpr int kFailed = 1;      // no display, the launch failed, no screenshot
    static constexpr int kBadArgument = 2; // an option's value is unusable

    // An empty asset folder in `options` is an error: the caller puts its default there.
    explicit DesktopRun(Options options) : options_(std::move(options)) {}

    // Runs the game; answers the exit status. Error lines go to standard error.
    int run();

    // Asks a running frame loop to stop after the current frame (signal-safe).
    static void requestStop();

private:
    bool prepareFolders();
    // Headless: a fixed delta per frame, so the same options give the same frames.
    void runFixedFrames();
    // Windowed: measured deltas at the frame interval until the view closes.
    void runWindowFrames();
    // Injects the script's touches due at `elapsed` seconds.
    void playDueTouches(double elapsed);
    bool framesLeft(long frame) const;

    Options options_;
    TapScript script_;
};

} // namespace game
