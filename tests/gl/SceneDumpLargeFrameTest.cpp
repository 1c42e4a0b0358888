#include "tests/engine/TempFolder.h"
#include "tests/support/CaseName.h"
#include "tools/scene-dump/SceneDump.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

struct FrameCase {
    const char* name;
    const char* frame;
};

class SceneDumpLargeFrame : public ::testing::TestWithParam<FrameCase> {};

// A screenshot frame beyond GL's limits would be read back into one buffer of width x height x 4
// bytes (40 GB for the first row): refused with the limit named, before anything is drawn.
TEST_P(SceneDumpLargeFrame, IsRefusedWithStatusTwoAndNoScreenshot)
{
    TempFolder assets;
    sw::SceneFile file;
    file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, ""});
    file.child(sw::NodeRecord::gameWorld().uuid("gw"));
    assets.write("LH2-Published/frame.lhplist", file.xml());
    const std::string png = assets / "shot.png";

    std::ostringstream out, err;
    EXPECT_EQ(SceneDump::run(
                  {assets / "LH2-Published/frame.lhplist", "--frame", GetParam().frame, "--screenshot", png},
                  out, err),
              2);
    EXPECT_NE(err.str().find(std::string("frame ") + GetParam().frame +
                             " is larger than GL can draw here (at most "),
              std::string::npos)
        << err.str();
    EXPECT_TRUE(out.str().empty()) << out.str();
    EXPECT_FALSE(std::filesystem::exists(png));
}

INSTANTIATE_TEST_SUITE_P(Frames, SceneDumpLargeFrame,
                         ::testing::Values(FrameCase{"BothTooLarge", "100000x100000"},
                                           FrameCase{"TooWide", "100000x1024"},
                                           FrameCase{"TooHigh", "768x100000"}),
                         namedBy(&FrameCase::name));

} // namespace
