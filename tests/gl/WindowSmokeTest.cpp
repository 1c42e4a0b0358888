/*
 * Runs the test binary a second time as a child process that opens a real window on a private X
 * display, then judges that run from outside. The test starts Xvfb, and runProbe re-executes the
 * binary with the probe flag and collects its exit status and standard output. The test then
 * parses the printed touch and frame sizes and loads the screenshot the child left in a temporary
 * folder.
 */
#include "engine/core/AutoreleasePool.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/TempFolder.h"
#include "tests/gl/WindowProbe.h"
#include "tests/support/VirtualDisplay.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bounds the wait for the probe; it ends a stuck run, it measures nothing.
constexpr auto kProbeLimit = std::chrono::seconds(120);

struct ProbeRun {
    int status = -1;
    std::string output;
};

// Returns the default status of -1 with empty output when no pipe can be made, so the caller's
// check for 0 fails without a special case.
ProbeRun runProbe(const std::string& display, const std::string& screenshot)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        execl("/proc/self/exe", "gl_tests", kWindowProbeFlag, screenshot.c_str(),
              static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit ends the forked copy without running the parent's
        // exit handlers or returning into the test.
        _exit(127);
    }
    close(pipeFds[1]);
    // With a blocking pipe, a silent probe would hold the read below and the deadline would never
    // be looked at.
    fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    ProbeRun run;
    const auto deadline = std::chrono::steady_clock::now() + kProbeLimit;
    int status = 0;
    for (;;) {
        char buffer[256];
        ssize_t got;
        while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0)
            run.output.append(buffer, static_cast<std::size_t>(got));
        if (waitpid(child, &status, WNOHANG) == child) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            run.output += "(probe killed: it did not finish)";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The child can write between the last read and its exit, so the pipe is drained once more
    // after it has been reaped.
    char buffer[256];
    ssize_t got;
    while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        run.output.append(buffer, static_cast<std::size_t>(got));
    close(pipeFds[0]);
    // Death by a signal, including the SIGKILL above, becomes -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(WindowSmokeTest, WindowOpensTakesAClickAsATouchAndWritesAScreenshot)
{
    const std::string xvfb = findProgram("Xvfb");
    ASSERT_FALSE(xvfb.empty()) << "Xvfb is not installed (bash scripts/deps installs it)";
    ASSERT_FALSE(findProgram("xdotool").empty())
        << "xdotool is not installed (bash scripts/deps installs it)";
    VirtualDisplay display(xvfb);
    ASSERT_TRUE(display.ready()) << "Xvfb did not start";

    TempFolder folder;
    const std::string shot = folder / "window.png";
    const ProbeRun run = runProbe(display.name(), shot);
    ASSERT_EQ(run.status, 0) << run.output;

    float x = 0, y = 0, width = 0, height = 0;
    ASSERT_EQ(std::sscanf(run.output.c_str(), "touch %f %f frame %f %f", &x, &y, &width, &height), 4)
        << run.output;
    // The left button is finger 0 at the click; GL points count from the bottom.
    EXPECT_EQ(x, kProbeClickX);
    EXPECT_EQ(y, height - kProbeClickY);
    EXPECT_LE(height, 768.0f) << "the window fits the screen";
    EXPECT_NEAR(width / height, 0.75f, 0.01f) << "portrait, as the design";

    eng::Texture2D* image = eng::Texture2D::createWithFile(shot);
    ASSERT_NE(image, nullptr) << "no screenshot at " << shot;
    EXPECT_EQ(image->getPixelsWide(), static_cast<int>(width));
    const std::vector<unsigned char>& pixels = image->pixels();
    ASSERT_FALSE(pixels.empty());
    // The probe clears to (0.2, 0.6, 0.2).
    EXPECT_NEAR(pixels[0], 51, 2);
    // Channels are bytes, so 0.6 * 255 = 153 and 0.2 * 255 = 51; the tolerance of 2 allows for
    // rounding.
    EXPECT_NEAR(pixels[1], 153, 2);
    eng::AutoreleasePool::current().drain();
}

} // namespace
