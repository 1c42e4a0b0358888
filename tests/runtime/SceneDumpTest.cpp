/*
 * Runs the scene dump in-process with an argument list and checks its exit status and what it
 * writes to its two streams. A test writes scene, asset or image files under root_, calls dump,
 * and then reads out for the listing or err for messages. The statuses expected are 0 for success,
 * 1 for a scene that is not found or does not load, and 2 for refused arguments. A listing has one
 * line per node, parents before children, with fields separated by tabs. The parameterised suites
 * at the end reuse the same fixture for the ways to name a scene and for argument checking.
 */
#include "tools/scene-dump/SceneDump.h"

#include "tests/runtime/support/SceneTestFixture.h"
#include "tests/support/CaseName.h"
#include "tools/scenewriter/AnimationKeys.h"
#include "tools/scenewriter/AnimationRecord.h"
#include "tools/scenewriter/AssetFile.h"
#include "tools/scenewriter/BezierRecord.h"
#include "tools/scenewriter/GravityAreaRecord.h"
#include "tools/scenewriter/JointRecord.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"
#include "tools/scenewriter/ShapeRecord.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using sw::BodyRecord;
using sw::NodeRecord;

// std::getline strips the newline and yields no extra empty line for a final one, so the size of
// the result equals the number of nodes listed.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class SceneDumpTest : public SceneTestFixture {
protected:
    // Takes the arguments without a program name. Both streams are emptied first, so what a test
    // reads afterwards comes from its latest run alone.
    int dump(std::vector<std::string> args)
    {
        out.str("");
        err.str("");
        return SceneDump::run(args, out, err);
    }
    // The common scene: a game world holding a box with a dynamic body, and a child without one
    // inside the box. That gives three listing lines, of which just the middle one carries body
    // fields. Gravity points down the y axis, which the frame-running test relies on.
    void writeScene()
    {
        sw::SceneFile file;
        file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, ""}).gravity({0, -1}, 10);
        file.child(NodeRecord::gameWorld().uuid("gw").child(
            NodeRecord::node("box")
                .uuid("b1")
                .at({320, 640})
                .size({64, 32})
                .anchor(0.5, 0.5)
                .rotation(30)
                .scale(2, 1)
                .physics(BodyRecord::dynamic(BodyRecord::Shape::Rectangle))
                .child(NodeRecord::node("inner").uuid("i1"))));
        writeFile("LH2-Published/dump.lhplist", file.xml());
    }
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(SceneDumpTest, ListsProtocolNodesInTreeOrderWithTheirBodies)
{
    writeScene();
    ASSERT_EQ(dump({"LH2-Published/dump.lhplist", "--assets", root_.string()}), 0) << err.str();
    // A line holds depth, name, class, uuid, x, y, rotation, two scales, width, height and body
    // type, then body x, y and angle if there is a body; "-" stands for none. Body places are
    // points divided by 32, so (320, 640) becomes (10, 20). The angle is in radians with the sign
    // turned: 30 degrees becomes -0.523599.
    const std::vector<std::string> expected{
        "0\t\tLHGameWorldNode\tgw\t0\t0\t0\t1\t1\t0\t0\t-",
        "1\tbox\tLHNode\tb1\t320\t640\t30\t2\t1\t64\t32\tdynamic\t10\t20\t-0.523599",
        "2\tinner\tLHNode\ti1\t0\t0\t0\t1\t1\t0\t0\t-"};
    EXPECT_EQ(linesOf(out.str()), expected);
}

TEST_F(SceneDumpTest, RunsTheFramesItIsAskedFor)
{
    writeScene();
    ASSERT_EQ(dump({"LH2-Published/dump.lhplist", "--assets", root_.string(), "--frames", "30"}), 0)
        << err.str();
    const std::vector<std::string> lines = linesOf(out.str());
    ASSERT_EQ(lines.size(), 3u);
    std::vector<std::string> fields;
    std::istringstream in(lines[1]);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    // Twelve fields describe the node and its body type, and three more follow for a body. The
    // assertion guards the index used below.
    ASSERT_EQ(fields.size(), 15u);
    // Field 13 is the y of the body, which is 20 at load. Any lower value shows that the
    // simulation ran and gravity pulled the box down.
    EXPECT_LT(std::stod(fields[13]), 20.0);
}

// After its last key frame an animated node holds that frame's place (design points, y down).
TEST_F(SceneDumpTest, AnimatedNodesStandWhereTheirKeyFramesPutThem)
{
    sw::SceneFile file = sw::SceneFile::standard();
    // The node's own place is given with y up and key-frame points with y down. Key frame 60 at
    // (600, 400) is therefore listed as y = 1024 - 400 = 624, and the starting place (100, 100)
    // must be gone.
    file.child(NodeRecord::gameWorld().uuid("gw").child(
        NodeRecord::node("mover")
            .uuid("m")
            .at({100, 100})
            .animation(sw::AnimationRecord("move", 60, 120)
                           .property(sw::PropertyRecord(sw::propertytype::kPosition)
                                         .frame(sw::KeyFrameRecord(0).position("m", {0, 0}))
                                         .frame(sw::KeyFrameRecord(60).position("m", {600, 400})))
                           .active())));
    writeFile("LH2-Published/dump.lhplist", file.xml());
    ASSERT_EQ(dump({"LH2-Published/dump.lhplist", "--assets", root_.string(), "--frames", "90"}), 0)
        << err.str();
    const std::vector<std::string> lines = linesOf(out.str());
    // The whole line is searched for, so the test does not depend on where the node stands in the
    // listing.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1\tmover\tLHNode\tm\t600\t624\t0\t1\t1\t0\t0\t-"),
              lines.end())
        << out.str();
}

TEST_F(SceneDumpTest, AMissingSceneNamesEveryPathTriedWithStatusOne)
{
    EXPECT_EQ(dump({"LH2-Published/none.lhplist", "--assets", root_.string()}), 1);
    EXPECT_EQ(out.str(), "");
    // The error repeats the path as it was given and then the full path tried inside the asset
    // folder. Standard output stays empty, so a caller reading the listing gets no partial text.
    EXPECT_NE(err.str().find("no scene file LH2-Published/none.lhplist; tried " +
                             (root_ / "LH2-Published/none.lhplist").string()),
              std::string::npos)
        << err.str();
}

TEST_F(SceneDumpTest, LoadErrorsGoToStandardErrorWithStatusOne)
{
    // The file exists but does not parse, which leads to a different message from a missing file
    // under the same status.
    writeFile("LH2-Published/bad.lhplist", "not a property list");
    EXPECT_EQ(dump({"LH2-Published/bad.lhplist", "--assets", root_.string()}), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("Could not load level file LH2-Published/bad.lhplist. The file located at " +
                             (root_ / "LH2-Published/bad.lhplist").string() + " does not appear to be valid"),
              std::string::npos)
        << err.str();
}

TEST_F(SceneDumpTest, HelpPrintsTheUsageAndSucceeds)
{
    EXPECT_EQ(dump({"--help"}), 0);
    // Help that was asked for goes to standard output, while the usage shown after bad arguments
    // goes to the error stream.
    EXPECT_EQ(out.str(), std::string(SceneDump::kUsage) + "\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(SceneDumpTest, TheVisualKindsShowWithTheirClassNames)
{
    // The asset's content lives in a file of its own, which has to be in place before the dump
    // loads the scene that refers to it.
    writeFile("LH2-Published/crate.plist", sw::AssetFile().child(NodeRecord::node("lid")).xml());
    sw::SceneFile file;
    file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, ""});
    file.child(NodeRecord::gameWorld()
                   .child(sw::ShapeRecord("shape").node().at({100, 100}))
                   .child(sw::BezierRecord("path").point({{0, 0}}).point({{50, 0}}).node().at({200, 100}))
                   .child(sw::AssetFile::instance("crate", "crate").at({300, 100}))
                   .child(sw::GravityAreaRecord::radial("area", 100, 10).node().at({400, 100})));
    writeFile("LH2-Published/kinds.lhplist", file.xml());
    ASSERT_EQ(dump({"LH2-Published/kinds.lhplist", "--assets", root_.string()}), 0) << err.str();
    const std::vector<std::string> lines = linesOf(out.str());
    // Six lines are the game world, the four kinds and "lid", which comes from the asset file. The
    // count is asserted first because the checks below index into the list.
    ASSERT_EQ(lines.size(), 6u) << out.str();
    EXPECT_TRUE(lines[1].starts_with("1\tshape\tLHShape\t")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("1\tpath\tLHBezier\t")) << lines[2];
    EXPECT_TRUE(lines[3].starts_with("1\tcrate\tLHAsset\t")) << lines[3];
    // The lid stands at depth 2 directly after its asset, ahead of the gravity area, because a
    // node's children are listed before its next sibling.
    EXPECT_TRUE(lines[4].starts_with("2\tlid\tLHNode\t")) << lines[4];
    EXPECT_TRUE(lines[5].starts_with("1\tarea\tLHGravityArea\t")) << lines[5];
}

TEST_F(SceneDumpTest, JointAndRopeNodesShowWithTheirClassNames)
{
    sw::SceneFile file;
    file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, ""});
    // Name and uuid are the same text, so the "a" and "b" in the joint records match the boxes by
    // either one. Both boxes get dynamic bodies for the joints to connect.
    const auto box = [](const std::string& name, sw::Point at) {
        return NodeRecord::node(name).uuid(name).at(at).size({20, 20}).physics(
            BodyRecord::dynamic(BodyRecord::Shape::Rectangle));
    };
    file.child(NodeRecord::gameWorld()
                   .child(box("a", {100, 500}))
                   .child(box("b", {200, 500}))
                   .child(sw::JointRecord::of(sw::JointRecord::Kind::Revolute, "hinge", "a", "b").node())
                   .child(sw::JointRecord::rope("rope", "a", "b", 120, 2, 10).node()));
    writeFile("LH2-Published/joints.lhplist", file.xml());
    ASSERT_EQ(dump({"LH2-Published/joints.lhplist", "--assets", root_.string()}), 0) << err.str();
    const std::vector<std::string> lines = linesOf(out.str());
    // The world, two boxes and two joints make five lines, so the rope adds no listed nodes
    // besides its own.
    ASSERT_EQ(lines.size(), 5u) << out.str();
    EXPECT_TRUE(lines[3].starts_with("1\thinge\tLHRevoluteJointNode\thinge\t")) << lines[3];
    EXPECT_TRUE(lines[4].starts_with("1\trope\tLHRopeJointNode\trope\t")) << lines[4];
}

struct PathCase {
    const char* name;
    bool fullScenePath; // the scene named by its full path rather than from the asset folder
    bool withAssets;
};

class SceneDumpPaths : public SceneDumpTest, public ::testing::WithParamInterface<PathCase> {};

// A published scene lives in "LH2-Published" inside the asset folder, as the game has it: found
// from its own path, or from the folder, with the images beside the folder.
TEST_P(SceneDumpPaths, APublishedSceneFindsItsImagesInTheFolderAboveIt)
{
    writePng("images/ball.png", 20, 20);
    sw::SceneFile file;
    file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, ""});
    file.child(NodeRecord::sprite("ball", "images", "ball.png").at({100, 100}));
    writeFile("LH2-Published/map.lhplist", file.xml());
    // The scene is named either by its full path or relative to the asset folder. The relative
    // form needs --assets to be resolved, which is why no row combines it with a missing asset
    // folder.
    std::vector<std::string> args{GetParam().fullScenePath ? (root_ / "LH2-Published/map.lhplist").string()
                                                           : "LH2-Published/map.lhplist"};
    if (GetParam().withAssets) args.insert(args.end(), {"--assets", root_.string()});
    ASSERT_EQ(dump(args), 0) << err.str();
    // The image is checked through the error text as well as the status: a complaint about a file
    // that cannot be found fails the test even when the dump returns 0.
    EXPECT_EQ(err.str().find("cannot find"), std::string::npos) << err.str();
    ASSERT_EQ(linesOf(out.str()).size(), 1u) << out.str();
    EXPECT_TRUE(linesOf(out.str())[0].starts_with("0\tball\tLHSprite\t")) << out.str();
}

INSTANTIATE_TEST_SUITE_P(Paths, SceneDumpPaths,
                         ::testing::Values(PathCase{"FullPathWithoutAssets", true, false},
                                           PathCase{"FullPathWithAssets", true, true},
                                           PathCase{"FromTheAssetFolder", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ArgsCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* said = ""; // in the error, for status 2
};

class SceneDumpArguments : public SceneDumpTest, public ::testing::WithParamInterface<ArgsCase> {};

TEST_P(SceneDumpArguments, BadOnesAreRefusedWithTheUsage)
{
    // A valid scene is in place for every row, so a refusal comes from the arguments and not from
    // a missing scene, which would give status 1.
    writeScene();
    // The parameter is const and its table cannot know root_, so a copy is edited: "ROOT/nowhere"
    // has its first four characters replaced by the real folder.
    std::vector<std::string> args = GetParam().args;
    for (std::string& arg : args) {
        if (arg.starts_with("ROOT")) arg.replace(0, 4, root_.string());
    }
    EXPECT_EQ(dump(args), GetParam().status) << err.str();
    // The row that expects status 0 skips these checks, since a successful run has no refusal to
    // look for.
    if (GetParam().status == 2) {
        EXPECT_NE(err.str().find(SceneDump::kUsage), std::string::npos);
        EXPECT_NE(err.str().find(GetParam().said), std::string::npos) << err.str();
    }
}

// All rows but the last must be refused. AssetsAndFrame is the counterpart that succeeds, showing
// that a replaced ROOT folder and a frame written as width, "x" and height are accepted.
INSTANTIATE_TEST_SUITE_P(
    Args, SceneDumpArguments,
    ::testing::Values(
        ArgsCase{"NoArguments", {}, 2}, ArgsCase{"FramesWithoutAScene", {"--frames", "3"}, 2},
        ArgsCase{"FrameNotWidthByHeight", {"LH2-Published/dump.lhplist", "--frame", "768by1024"}, 2},
        ArgsCase{"NegativeFrames", {"LH2-Published/dump.lhplist", "--frames", "-1"}, 2},
        ArgsCase{"UnknownOption", {"LH2-Published/dump.lhplist", "--bogus"}, 2},
        ArgsCase{"ScreenshotWithoutAFile", {"LH2-Published/dump.lhplist", "--screenshot"}, 2},
        // As the game refuses them: an asset folder that does not exist, or a file in its place.
        ArgsCase{"AssetsFolderMissing",
                 {"LH2-Published/dump.lhplist", "--assets", "ROOT/nowhere"},
                 2,
                 "/nowhere\" does not exist"},
        ArgsCase{"AssetsFolderIsAFile",
                 {"LH2-Published/dump.lhplist", "--assets", "ROOT/LH2-Published/dump.lhplist"},
                 2,
                 "/dump.lhplist\" is not a folder"},
        ArgsCase{
            "AssetsAndFrame", {"LH2-Published/dump.lhplist", "--assets", "ROOT", "--frame", "1536x2048"}, 0}),
    namedBy(&ArgsCase::name));

} // namespace
