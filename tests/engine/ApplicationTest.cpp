#include "engine/platform/Application.h"

#include "engine/director/Clock.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace eng;

// Launches a scene that ends the program after a few frames.
class ShortApp : public Application {
public:
    explicit ShortApp(bool launches) : launches_(launches) {}

    bool applicationDidFinishLaunching() override
    {
        calls.push_back("launch");
        if (!launches_) return false;
        Scene* scene = Scene::create();
        scene->schedule(
            [this](float) {
                if (++frames == 3) Director::instance().end();
            },
            0.0f, "frames");
        Director::instance().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    void initGLContextAttrs() override { calls.push_back("attrs"); }

    std::vector<std::string> calls;
    int frames = 0;

private:
    bool launches_;
};

class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest()
    {
        Director::instance().reset();
        Clock::instance().setManual(true);
    }
    ~ApplicationTest() override
    {
        Director::instance().reset();
        Clock::instance().reset();
    }
};

TEST_F(ApplicationTest, RunAsksForAttributesLaunchesAndLoopsUntilTheViewCloses)
{
    ShortApp app(true);
    EXPECT_EQ(Application::getInstance(), &app);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"attrs", "launch"}));
    EXPECT_EQ(app.frames, 3);
    EXPECT_EQ(Director::instance().getTotalFrames(), 3u);
}

TEST_F(ApplicationTest, AFailedLaunchStopsWithStatusOne)
{
    ShortApp app(false);
    EXPECT_EQ(app.run(), 1);
    EXPECT_EQ(Director::instance().getTotalFrames(), 0u);
}

TEST_F(ApplicationTest, PlatformNotificationsReachTheHandlers)
{
    ShortApp app(true);
    app.enterBackground();
    app.enterForeground();
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
}

TEST_F(ApplicationTest, TheInstanceGoesWithTheObject)
{
    {
        ShortApp app(true);
        EXPECT_EQ(Application::getInstance(), &app);
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

} // namespace
