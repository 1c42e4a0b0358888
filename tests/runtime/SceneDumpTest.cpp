#include "tools/scene-dump/SceneDump.h"

#include "tests/runtime/support/SceneTestFixture.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using sw::BodyRecord;
using sw::NodeRecord;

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
    int dump(std::vector<std::string> args)
    {
        out.str("");
        err.str("");
        return SceneDump::run(args, out, err);
    }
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
    ASSERT_EQ(fields.size(), 15u);
    EXPECT_LT(std::stod(fields[13]), 20.0);
}

TEST_F(SceneDumpTest, LoadErrorsGoToStandardErrorWithStatusOne)
{
    EXPECT_EQ(dump({"LH2-Published/none.lhplist", "--assets", root_.string()}), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("Could not load level file LH2-Published/none.lhplist"), std::string::npos);
}

struct ArgsCase {
    std::vector<std::string> args;
    int status;
};

class SceneDumpArguments : public SceneDumpTest, public ::testing::WithParamInterface<ArgsCase> {};

TEST_P(SceneDumpArguments, BadOnesAreRefusedWithTheUsage)
{
    writeScene();
    std::vector<std::string> args = GetParam().args;
    for (std::string& arg : args) {
        if (arg == "ROOT") arg = root_.string();
    }
    EXPECT_EQ(dump(args), GetParam().status) << err.str();
    if (GetParam().status == 2) {
        EXPECT_NE(err.str().find(SceneDump::Usage), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Args, SceneDumpArguments,
    ::testing::Values(ArgsCase{{}, 2}, ArgsCase{{"--frames", "3"}, 2},
                      ArgsCase{{"LH2-Published/dump.lhplist", "--frame", "768by1024"}, 2},
                      ArgsCase{{"LH2-Published/dump.lhplist", "--frames", "-1"}, 2},
                      ArgsCase{{"LH2-Published/dump.lhplist", "--bogus"}, 2},
                      ArgsCase{{"LH2-Published/dump.lhplist", "--assets", "ROOT", "--frame", "1536x2048"},
                               0}));

} // namespace
