/*
 * Loads the demo pack's published scene files through LHScene and checks what the runtime built
 * from them. The parameters are three window sizes; SetUp sets the asset root and the window
 * before a scene is created, because the tests read the chosen device suffix back from the loaded
 * scene. One test sweeps the scene files of the content plan and scans the captured log, one looks
 * up the map's level buttons by name, and one inspects the Box2D bodies of three levels.
 */
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "runtime/nodes/LHNodeFactory.h"
#include "runtime/physics/LHPhysicsProtocol.h"
#include "runtime/scene/LHScene.h"
#include "tests/support/ServicesTest.h"
#include "tools/content/ContentPack.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Frame {
    float width;
    float height;
    const char* suffix; // of the device the scene should choose
};

// Every scene file of the pack loads through the scene runtime, on each device the pack was
// made for and on a window size it was not, without a line that reports a fault.
class DemoSceneLoad : public ServicesTest, public ::testing::WithParamInterface<Frame> {
protected:
    void SetUp() override
    {
        eng::FileUtils::instance().setAssetRoot(BALLNET_DEMO_ASSETS);
        eng::Director::instance().getOpenGLView()->setFrameSize(GetParam().width, GetParam().height);
    }

    static std::vector<std::string> sceneFiles()
    {
        std::vector<std::string> scenes;
        for (const std::string& p : content::contentPlan().paths())
            if (p.ends_with(".lhplist")) scenes.push_back(p);
        return scenes;
    }

    // The line is taken by value because it is lowercased in place, so the words below must stay
    // lowercase. Matching is by substring: "COULD NOT FIND" hits "could not" and "Failed" hits
    // "fail".
    static bool reportsFault(std::string line)
    {
        std::transform(line.begin(), line.end(), line.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        for (const char* word :
             {"error", "warning", "unknown", "could not", "cannot", "missing", "fail", "invalid"})
            if (line.find(word) != std::string::npos) return true;
        return false;
    }

    // Walks the body's linked list of fixtures. A node without a body counts as 0, so an expected
    // count of 1 also proves that the body exists.
    static int fixtureCount(eng::Node* node)
    {
        int count = 0;
        if (b2Body* body = LHPhysicsProtocol::LHGetBox2dBody(node))
            for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
                ++count;
        return count;
    }
};

TEST_P(DemoSceneLoad, EverySceneLoadsWithoutAFaultLine)
{
    const std::vector<std::string> scenes = sceneFiles();
    // Without a lower bound an empty list would skip the loop, and the test would pass without
    // loading a scene.
    ASSERT_GE(scenes.size(), 4u);
    for (const std::string& file : scenes) {
        // A fresh capture is opened before each load, so a fault line is reported against the file
        // that logged it.
        eng::LogCapture log;
        LHScene* scene = LHScene::createWithContentOfFile(file);
        ASSERT_NE(scene, nullptr) << file;
        for (const eng::LogEntry& entry : log.entries())
            EXPECT_FALSE(reportsFault(entry.text)) << file << ": " << entry.text;
        EXPECT_EQ(scene->getCurrentDeviceSuffix(), GetParam().suffix) << file;
        EXPECT_EQ(scene->getDesignResolutionSize(), eng::Size(768, 1024)) << file;
        EXPECT_NE(scene->getGameWorldNode(), nullptr) << file;
        // The drain comes after the last use of scene, so that autoreleased objects of one pass do
        // not pile up over the whole sweep.
        eng::AutoreleasePool::current().drain();
    }
}

TEST_P(DemoSceneLoad, MapFindsItsBackgroundAndEveryLevelButton)
{
    LHScene* map = LHScene::createWithContentOfFile("LH2-Published/MapView.lhplist");
    ASSERT_NE(map, nullptr);
    eng::Node* bg = map->getChildNodeWithName("bg");
    ASSERT_NE(bg, nullptr);
    auto* bgProtocol = dynamic_cast<LHNodeProtocol*>(bg);
    ASSERT_NE(bgProtocol, nullptr);
    // Two names per level, "non_complete1" and "complete1" up to "non_complete45" and
    // "complete45", make 90 lookups. The first one that finds nothing ends the test.
    for (int level = 1; level <= 45; ++level) {
        for (const std::string prefix : {"non_complete", "complete"}) {
            eng::Node* button = bgProtocol->getChildNodeWithName(prefix + std::to_string(level));
            ASSERT_NE(button, nullptr) << prefix << level;
            // Finding the name is not enough: a button nested deeper below bg would have another
            // parent and fail here.
            EXPECT_EQ(button->getParent(), bg) << prefix << level << " must be a direct child of bg";
        }
    }
}

struct LevelBodies {
    const char* file;
    const char* goal;   // the net, "" for none
    const char* tapBox; // the box whose tap wins the level
};

TEST_P(DemoSceneLoad, LevelBodiesAreBuiltFromTheirRecordsAndTheSheet)
{
    for (const LevelBodies& level : {LevelBodies{"LH2-Published/Level_1.lhplist", "", "Box_1_3"},
                                     LevelBodies{"LH2-Published/Level_2.lhplist", "Net_1_2", "Box_2_2"},
                                     LevelBodies{"LH2-Published/Level_3.lhplist", "Net_2_2", "Box_2_1"}}) {
        LHScene* scene = LHScene::createWithContentOfFile(level.file);
        ASSERT_NE(scene, nullptr) << level.file;
        eng::Node* ball = scene->getChildNodeWithName("Ball");
        ASSERT_NE(ball, nullptr) << level.file;
        b2Body* ballBody = LHPhysicsProtocol::LHGetBox2dBody(ball);
        ASSERT_NE(ballBody, nullptr) << level.file;
        EXPECT_EQ(ballBody->GetType(), b2_dynamicBody) << level.file;
        EXPECT_EQ(fixtureCount(ball), 1) << level.file;
        EXPECT_GT(ball->getPositionY(), 50.0f + 24.0f) << level.file;
        EXPECT_EQ(fixtureCount(scene->getChildNodeWithName(level.tapBox)), 1)
            << level.file << " " << level.tapBox;
        // Tests the first character: "" starts with the terminating zero, so Level_1 skips the net
        // check while "Net_1_2" and "Net_2_2" go through it.
        if (*level.goal) {
            // The net's three fixtures come from the body traced in the sprite sheet.
            EXPECT_EQ(fixtureCount(scene->getChildNodeWithName(level.goal)), 3) << level.file;
        }
        eng::AutoreleasePool::current().drain();
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, DemoSceneLoad,
                         ::testing::Values(Frame{768, 1024, ""}, Frame{1536, 2048, "-hd"},
                                           Frame{720, 1280, ""}),
                         [](const ::testing::TestParamInfo<Frame>& info) {
                             // The cast to int drops the decimals std::to_string would print for a
                             // float, giving "768x1024"; GoogleTest does not accept a dot in a
                             // parameter name.
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

} // namespace
