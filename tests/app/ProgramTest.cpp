#include "tests/app/MapSceneFile.h"
#include "tests/app/ShellFixture.h"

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
    ::testing::Values(
        ProgramCase{"Help", "--help", 0, "Usage:"}, ProgramCase{"UnknownArgument", "--fast", 2, "Usage:"},
        ProgramCase{"BadFrames", "--headless --frames ten", 2, "Usage:"},
        ProgramCase{"MissingValue", "--assets", 2, "--assets needs a value"},
        ProgramCase{"NoSuchAssets", "--headless --assets /nonexistent/ballnet", 2, "/nonexistent/ballnet"},
        ProgramCase{"NoDisplay", "{F}", 1, "--headless"},
        ProgramCase{"MissingScript", "--headless --script /nonexistent/taps.txt {F}", 2, "taps.txt"},
        ProgramCase{"Headless", "--headless --frames 5 {F}", 0, "GameApplication"},
        ProgramCase{"DataIsAFile", "--headless {A} --data /etc/hostname", 2, "is not a folder"},
        ProgramCase{"ScreenshotNeedsRendering", "--headless --frames 2 --screenshot x.png {F}", 1,
                    "GL renderer"},
        // Until the window backend exists a display only gets a plain note.
        ProgramCase{"WindowedWithADisplay", "--frames 3 {F}", 0, "no window backend", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, NoDisplayIsOneLineAndStartsNothing)
{
    EXPECT_EQ(runProgram(folders()), 1);
    EXPECT_EQ(output,
              "ballnet: No display can be opened (neither DISPLAY nor WAYLAND_DISPLAY is set); run with "
              "--headless\n");
    EXPECT_FALSE(std::filesystem::exists(data / "store"));
}

TEST_F(ProgramTest, AMalformedScriptLineIsNamedByItsNumber)
{
    const std::string script = data.write("taps.txt", "1 tap 10 10\n2 tap 10\n");
    EXPECT_EQ(runProgram("--headless --script " + script + folders()), 2);
    EXPECT_NE(output.find(script + ":2:"), std::string::npos) << output;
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

} // namespace
