/*
 * Runs the shell on the bundled demo assets, first in this process and then as the built program.
 * The in-process tests build the map, check its nodes and pick level 1 through a registered scene.
 * The last test measures where level 1 lies, writes a tap script with that place and searches the
 * output of a headless run.
 */
#include "app/Globals.h"
#include "app/LevelRegistry.h"
#include "app/MapLayer.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "runtime/nodes/LHNodeProtocol.h"
#include "tests/app/ShellFixture.h"

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>

namespace {

// The shell on the bundled demo pack, as the program runs it by default.
class DemoContentTest : public ShellFixture {
protected:
    DemoContentTest() { eng::FileUtils::instance().setAssetRoot(BALLNET_DEMO_ASSETS); }

    MapLayer* showMap()
    {
        MapLayer* map = MapLayer::createScene();
        if (map) {
            eng::Director::instance().runWithScene(map);
            tick();
        }
        return map;
    }
};

TEST_F(DemoContentTest, TheMapHasItsBackgroundSpriteAndEveryLevelNode)
{
    MapLayer* map = showMap();
    ASSERT_NE(map, nullptr);
    LHNodeProtocol* bg = LHNodeProtocol::LHGetNodeProtocol(map->bgNode());
    ASSERT_NE(bg, nullptr);
    EXPECT_TRUE(bg->isSprite());
    for (int n = 1; n <= 45; ++n) {
        EXPECT_EQ(map->completeNode(n)->getParent(), map->bgNode()) << n;
        EXPECT_EQ(map->nonCompleteNode(n)->getParent(), map->bgNode()) << n;
    }
}

TEST_F(DemoContentTest, LevelOneOfTheDemoMapCanBePicked)
{
    MapLayer* map = showMap();
    ASSERT_NE(map, nullptr);
    int built = 0;
    // A factory that counts its calls shows that the picked scene was really built, and once.
    LevelRegistry::instance().add(1, [&built] {
        ++built;
        return eng::Scene::create();
    });
    tapOn(map->completeNode(1));
    EXPECT_EQ(Loadlevel, 1);
    runFor(0.55f);
    EXPECT_EQ(built, 1);
}

TEST_F(DemoContentTest, TheProgramPlaysFromTheLoadingScreenIntoLevelOne)
{
    // Where level 1 lies on the demo map, in design points (the map is not panned yet).
    MapLayer* map = showMap();
    ASSERT_NE(map, nullptr);
    const eng::Vec2 level = centreOf(map->completeNode(1));
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    // The script takes design points of 768 x 1024: with a visible width of 1536, x = 300 becomes
    // 150.
    const eng::Vec2 design(level.x * 768.0f / visible.width, level.y * 1024.0f / visible.height);

    char line[64];
    // The first tap, at 13 s, hits the play button; the map opens a second later and fades in for
    // another, so 15.5 s finds it in place. At 60 frames a second, 1000 frames last about 16.7 s.
    std::snprintf(line, sizeof line, "15.5 tap %.3f %.3f\n", design.x, design.y);
    const std::string script = data.write("taps.txt", std::string("13 tap 400 370\n") + line);
    const std::string out = data / "out.txt";
    const std::string command = std::string(BALLNET_PROGRAM) + " --headless --frames 1000 --data " +
                                (data / "store") + " --script " + script + " > " + out + " 2>&1";
    const int raw = std::system(command.c_str());
    // std::system() gives a wait status, so the exit code is valid only after a normal exit.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    const std::string output = TempFolder::read(out);
    for (const char* text : {"GameApplication", "CURRENT_LEVEL1", "Loadlevel=1", "DID INIT OK"})
        EXPECT_NE(output.find(text), std::string::npos) << text;
    EXPECT_EQ(output.find("not built yet"), std::string::npos);
}

} // namespace
