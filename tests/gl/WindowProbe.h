#pragma once

// The program side of the windowed smoke test, run in a child process of the test binary:
// opens a window, asks xdotool to click into it, waits for the click to arrive as a touch,
// then writes a screenshot. Prints "touch X Y" (GL points) and answers the exit status.
constexpr const char* kWindowProbeFlag = "--window-probe";
constexpr const char* kWindowProbeTitle = "ballnet window probe";
// Where xdotool clicks, in window pixels from the top-left corner.
constexpr int kProbeClickX = 40;
constexpr int kProbeClickY = 60;

int runWindowProbe(const char* screenshotPath);
