/*
 * Checks that platform notifications reach the application's virtual handlers in order, and that
 * the global instance pointer follows the lifetime of the application object.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace eng;

// Records which handlers the platform called.
class RecordingApp : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }

    std::vector<std::string> calls;
};

TEST(ApplicationTest, PlatformNotificationsReachTheHandlers)
{
    RecordingApp app;
    app.enterBackground();
    app.enterForeground();
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
}

TEST(ApplicationTest, TheInstanceGoesWithTheObject)
{
    {
        // The inner block ends the object's life before the last check. Its destructor has to
        // clear the pointer, or later callers would get a dangling one.
        RecordingApp app;
        EXPECT_EQ(Application::getInstance(), &app);
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

} // namespace
