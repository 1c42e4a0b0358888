#include "app/StoredKeys.h"
#include "engine/data/Settings.h"
#include "engine/render/Texture2D.h"
#include "tests/app/MapSceneFile.h"
#include "tests/app/ShellFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/VirtualDisplay.h"

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

namespace {

// Runs the ballnet program with the shell and answers its exit status; its output (both
// streams) lands in `output`.
class ProgramTest : public ShellFixture {
protected:
    ProgramTest()
    {
        screenImages();
        writeMapScene(assets);
    }

    // Without `display` the program finds none; with it, it is told one exists.
    int runProgram(const std::string& args, bool display = false)
    {
        const std::string env =
            display ? "env -u WAYLAND_DISPLAY DISPLAY=:99 " : "env -u DISPLAY -u WAYLAND_DISPLAY ";
        const std::string command =
            env + BALLNET_PROGRAM + std::string(" ") + args + " > " + (data / "out.txt") + " 2>&1";
        const int raw = std::system(command.c_str());
        output = TempFolder::read(data / "out.txt");
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    std::string folders() const { return assetsOption() + " --data " + (data / "store"); }
    std::string assetsOption() const { return " --assets " + assets.path().string(); }

    std::string output;
};

struct ProgramCase {
    const char* name;
    std::string args; // "{F}" stands for the test's --assets and --data options, "{A}" for --assets
    int status;
    std::string said;
    bool display = false;
};

class ProgramExits : public ProgramTest, public ::testing::WithParamInterface<ProgramCase> {};

TEST_P(ProgramExits, WithItsStatusAndSaysWhy)
{
    std::string args = GetParam().args;
    if (const auto at = args.find("{F}"); at != std::string::npos) args.replace(at, 3, folders());
    if (const auto at = args.find("{A}"); at != std::string::npos) args.replace(at, 3, assetsOption());
    EXPECT_EQ(runProgram(args, GetParam().display), GetParam().status) << output;
    EXPECT_NE(output.find(GetParam().said), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProgramExits,
    ::testing::Values(ProgramCase{"Help", "--help", 0, "Usage:"},
                      ProgramCase{"UnknownArgument", "--fast", 2, "Usage:"},
                      ProgramCase{"BadFrames", "--headless --frames ten", 2, "Usage:"},
                      ProgramCase{"MissingValue", "--assets", 2, "--assets needs a value"},
                      ProgramCase{"NoSuchAssets", "--headless --assets /nonexistent/ballnet", 2,
                                  "the assets folder \"/nonexistent/ballnet\" does not exist"},
                      ProgramCase{"AssetsIsAFile", "--headless --assets /etc/hostname", 2,
                                  "the assets folder \"/etc/hostname\" is not a folder"},
                      ProgramCase{"NoDisplay", "{F}", 1, "--headless"},
                      ProgramCase{"MissingScript", "--headless --script /nonexistent/taps.txt {F}", 2,
                                  "taps.txt"},
                      ProgramCase{"Headless", "--headless --frames 5 {F}", 0, "GameApplication"},
                      ProgramCase{"DataIsAFile", "--headless {A} --data /etc/hostname", 2, "is not a folder"},
                      ProgramCase{"ScreenshotIntoAMissingFolder",
                                  "--headless --frames 2 --screenshot /nonexistent/x.png {F}", 1, "x.png"},
                      // A display that is named but cannot be reached is no display either.
                      ProgramCase{"UnreachableDisplay", "--frames 3 {F}", 1, "--headless", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, NoDisplayIsOneLineAndStartsNothing)
{
    EXPECT_EQ(runProgram(folders()), 1);
    EXPECT_EQ(output,
              "ballnet: No display can be opened (neither DISPLAY nor WAYLAND_DISPLAY is set); run with "
              "--headless\n");
    EXPECT_FALSE(std::filesystem::exists(data / "store"));
}

TEST_F(ProgramTest, AHeadlessScreenshotIsTheLastFrameAsPng)
{
    const std::string shot = data / "shot.png";
    ASSERT_EQ(runProgram("--headless --frames 5 --screenshot " + shot + folders()), 0) << output;
    const eng::Texture2D* image = eng::Texture2D::createWithFile(shot);
    ASSERT_NE(image, nullptr) << output;
    EXPECT_EQ(image->getPixelsWide(), 768);
    EXPECT_EQ(image->getPixelsHigh(), 1024);
}

TEST_F(ProgramTest, AWindowedRunOpensAWindowAndWritesItsLastFrame)
{
    const std::string xvfb = findProgram("Xvfb");
    ASSERT_FALSE(xvfb.empty()) << "Xvfb is not installed (bash scripts/deps installs it)";
    const VirtualDisplay display(xvfb);
    ASSERT_TRUE(display.ready()) << "Xvfb did not start";
    const std::string shot = data / "window.png";
    // SDL's X11 driver opens D-Bus, whose global tables live until exit: not ours to free.
    const std::string suppressions = data.write("lsan.supp", "leak:libdbus-1.so\n");
    const std::string command = "env -u WAYLAND_DISPLAY DISPLAY=" + display.name() +
                                " SDL_VIDEODRIVER=x11 LSAN_OPTIONS=suppressions=" + suppressions + " " +
                                BALLNET_PROGRAM + " --frames 20 --screenshot " + shot + folders() + " > " +
                                (data / "out.txt") + " 2>&1";
    const int raw = std::system(command.c_str());
    output = TempFolder::read(data / "out.txt");
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << output;
    const eng::Texture2D* image = eng::Texture2D::createWithFile(shot);
    ASSERT_NE(image, nullptr) << output;
    EXPECT_GT(image->getPixelsWide(), 0);
    EXPECT_GT(image->getPixelsHigh(), image->getPixelsWide()) << "the window is portrait";
}

TEST_F(ProgramTest, AMalformedScriptLineIsNamedByItsNumber)
{
    const std::string script = data.write("taps.txt", "1 tap 10 10\n2 tap 10\n");
    EXPECT_EQ(runProgram("--headless --script " + script + folders()), 2);
    EXPECT_NE(output.find(script + ":2:"), std::string::npos) << output;
}

// Twelve fingers at once: a touch screen takes ten, so does the program, and says so once.
TEST_F(ProgramTest, AScriptHoldsNoMoreTouchesThanATouchScreen)
{
    std::string lines;
    for (int i = 0; i < 12; ++i)
        lines += "0.5 drag 100 100 300 300 1\n";
    const std::string script = data.write("taps.txt", lines);
    ASSERT_EQ(runProgram("--headless --frames 120 --script " + script + folders()), 0) << output;
    const std::string said = "10 touches down at once";
    const std::size_t first = output.find(said);
    ASSERT_NE(first, std::string::npos) << output;
    EXPECT_EQ(output.find(said, first + 1), std::string::npos) << output;
}

TEST_F(ProgramTest, AScriptedRunGoesFromLoadingThroughTheMainScreenToTheMap)
{
    // Play when the buttons have popped in; then level 1 on the map, whose scene file this
    // asset folder lacks: the program stays on the map.
    const std::string script = data.write("taps.txt", "13 tap 400 370\n15.5 tap 116.5 612\n");
    ASSERT_EQ(runProgram("--headless --frames 960 --script " + script + folders()), 0) << output;
    for (const char* line :
         {"main: startEntry", "GameApplication", "CURRENT_LEVEL1", "DEFAULT_LEVEL1", "Loadlevel=1",
          "Could not load level file LH2-Published/Level_1.lhplist", "No scene to change to"})
        EXPECT_NE(output.find(line), std::string::npos) << line;
    EXPECT_LT(output.find("GameApplication"), output.find("CURRENT_LEVEL1"));

    // The first launch stored its defaults in the data folder.
    const std::string store = TempFolder::read(data / "store/settings.txt");
    EXPECT_NE(store.find("isRunMoreThenOnce"), std::string::npos) << store;
}

struct PanCase {
    const char* name;
    const char* tapAfterPan; // design point of the tap once the map is panned
    bool picksLevelOne;
};

class ProgramPansTheMap : public ProgramTest, public ::testing::WithParamInterface<PanCase> {};

TEST_P(ProgramPansTheMap, WithAScriptedDragBeforeItsTap)
{
    // Level 1's button stands at (116.5, 612) until a drag of 100 points to the left moves it
    // to (16.5, 612).
    const std::string script = data.write("taps.txt", std::string("13 tap 400 370\n"
                                                                  "15 drag 600 300 500 300 0.5\n"
                                                                  "16.5 tap ") +
                                                          GetParam().tapAfterPan + "\n");
    ASSERT_EQ(runProgram("--headless --frames 1080 --script " + script + folders()), 0) << output;
    // This asset folder has no level 1: picking it is seen as the failed load.
    EXPECT_EQ(output.find("Could not load level file LH2-Published/Level_1.lhplist") != std::string::npos,
              GetParam().picksLevelOne)
        << output;
}

INSTANTIATE_TEST_SUITE_P(Table, ProgramPansTheMap,
                         ::testing::Values(PanCase{"WhereTheButtonWas", "116.5 612", false},
                                           PanCase{"WhereTheButtonWentTo", "16.5 612", true}),
                         namedBy(&PanCase::name));

// Level 4 played from the map on the demo content: its bomb, tapped at 17.5 s, sends the ball
// into the net at 24.37 s, so the complete panel is due at 25.87 s. The level left by a HUD
// retry runs on under its 0.5 s fade: a panel due within the fade still opens there and stores
// the next level; one due later never comes.
struct RetryBeforeThePanelCase {
    const char* name;
    const char* retryAt; // seconds into the run
    int stored;          // DEFAULT_LEVEL and CURRENT_LEVEL afterwards
};

class ProgramRetriesBeforeThePanel : public ProgramTest,
                                     public ::testing::WithParamInterface<RetryBeforeThePanelCase> {
protected:
    eng::Settings& storeIn(const std::string& folder)
    {
        eng::Settings& store = eng::Settings::instance();
        store.reset();
        store.setDirectory(folder);
        return store;
    }
};

TEST_P(ProgramRetriesBeforeThePanel, StoresTheNextLevelOnlyWhenThePanelIsDueWithinTheFade)
{
    const std::string folder = data / "store";
    eng::Settings& before = storeIn(folder);
    before.setBool(kKeyRunMoreThenOnce, true);
    before.setInt(kKeyDefaultLevel, 4);
    before.setInt(kKeyCurrentLevel, 4);
    ASSERT_TRUE(before.flush());
    // Play, level 4 on the map, its bomb, then the HUD retry.
    const std::string script = data.write("taps.txt", std::string("13 tap 400 370\n"
                                                                  "15.5 tap 248 360\n"
                                                                  "17.5 tap 150 800\n") +
                                                          GetParam().retryAt + " tap 150 55\n");
    ASSERT_EQ(runProgram("--headless --frames 1800 --script " + script + " --assets " + BALLNET_DEMO_ASSETS +
                         " --data " + folder),
              0)
        << output;
    const auto goal = output.find("You Win...");
    ASSERT_NE(goal, std::string::npos) << output;
    EXPECT_LT(goal, output.find("call_Replay_btn_Click()...")) << "the retry came before the goal";
    eng::Settings& after = storeIn(folder);
    EXPECT_EQ(after.getInt(kKeyDefaultLevel, 0), GetParam().stored);
    EXPECT_EQ(after.getInt(kKeyCurrentLevel, 0), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Table, ProgramRetriesBeforeThePanel,
                         ::testing::Values(RetryBeforeThePanelCase{"ThreeTenthsOfASecondBefore", "25.55", 5},
                                           RetryBeforeThePanelCase{"SevenTenthsOfASecondBefore", "25.15", 4}),
                         namedBy(&RetryBeforeThePanelCase::name));

} // namespace
