/*
 * Writes each fuzz seed scene to a temporary folder, loads it through LHScene, runs it for three
 * ticks and checks the outcome against a table. A row of kSeeds names the scene file, the nodes
 * that must exist with the kind each must report, the joint count of the world and the warnings
 * that are allowed. The asset root stays on the demo content while the scene itself is loaded by
 * its path in the folder, so the seed files have to be written before the load.
 */
#include "tools/fuzzseeds/SceneSeeds.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "runtime/nodes/LHNodeProtocol.h"
#include "runtime/scene/LHScene.h"
#include "tests/support/CaseName.h"
#include "tests/support/ServicesTest.h"

#include <box2d/box2d.h>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

// The fuzzer's seeds load on the demo content and build the records they hold, so that its
// mutations start from every loader rather than from a scene that failed early.
namespace {

using Kind = bool (LHNodeProtocol::*)() const;

// Pairs a node's name with the predicate that must return true for it; the table can then check
// any node kind through one loop.
struct Built {
    const char* name;
    Kind kind;
};

struct SeedCase {
    const char* label;
    const char* file;
    std::vector<Built> nodes;
    int joints; // Box2D joints made
    // Pieces of warning text that must each turn up in the log. A warning not covered by one of
    // them fails the test.
    std::vector<const char*> expectedWarnings;
};

class SceneSeedLoad : public ServicesTest, public ::testing::WithParamInterface<SeedCase> {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time from writing to or
        // deleting each other's folder.
        folder_ = std::filesystem::temp_directory_path() / ("ballnet-seeds-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        eng::FileUtils::instance().setAssetRoot(BALLNET_DEMO_ASSETS);
    }
    void TearDown() override
    {
        // The director still holds the scene the test ran, so it is reset before the base class
        // tears down and before the scene's files are deleted.
        eng::Director::instance().reset();
        ServicesTest::TearDown();
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;
};

TEST_P(SceneSeedLoad, BuildsItsRecordsAndStepsWithFiniteBodies)
{
    const SeedCase& c = GetParam();
    // The asset file is written for every case, next to the scene, although just some scenes may
    // refer to it.
    SceneSeeds::asset().write((folder_ / (std::string(SceneSeeds::kAssetName) + ".plist")).string());
    const std::string path = (folder_ / c.file).string();
    // Picks the seed whose name equals the row's file. A row with a name that matches no seed
    // leaves nothing at path to load.
    for (const auto& [name, scene] : SceneSeeds::scenes())
        if (name == c.file) scene.write(path);

    // Opened before the load and kept through the ticks, so warnings from both are counted.
    eng::LogCapture log(true);
    LHScene* scene = LHScene::createWithContentOfFile(path);
    ASSERT_NE(scene, nullptr);
    eng::Director::instance().runWithScene(scene);
    for (int i = 0; i < 3; ++i)
        eng::Director::instance().tick(1.0f / 60.0f);

    // Starts from all warnings and takes off the matches of each expected text; what is left must
    // be 0. For the Assets row, one match of each text and two warnings give 2 - 1 - 1 = 0. The
    // texts must not match the same warning, or it would be taken off twice.
    int warnings = log.count("WARNING");
    for (const char* expected : c.expectedWarnings) {
        EXPECT_GE(log.count(expected), 1) << expected;
        warnings -= log.count(expected);
    }
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(log.count("UNKNOWN"), 0);
    for (const Built& built : c.nodes) {
        auto* node = dynamic_cast<LHNodeProtocol*>(scene->getChildNodeWithName(built.name));
        ASSERT_NE(node, nullptr) << built.name;
        // The outer parentheses are required, because a call binds tighter than the ->* operator.
        EXPECT_TRUE((node->*built.kind)()) << built.name;
    }
    b2World* world = scene->getBox2dWorld();
    ASSERT_NE(world, nullptr);
    // This is the joint count of the whole world, not of the named nodes: the Joints row lists
    // nine nodes but expects 12 joints.
    EXPECT_EQ(world->GetJointCount(), c.joints);
    // A NaN or infinity from a bad record can load without a complaint and show up once the world
    // has stepped, so the bodies are checked after the ticks.
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        EXPECT_TRUE(body->GetPosition().IsValid());
        EXPECT_TRUE(std::isfinite(body->GetAngle()));
    }
}

const SeedCase kSeeds[] = {
    {"Bodies",
     "seed_bodies.lhplist",
     {{"traced", &LHNodeProtocol::isNode},
      {"net", &LHNodeProtocol::isSprite},
      {"pull", &LHNodeProtocol::isGravityArea},
      {"wind", &LHNodeProtocol::isGravityArea}},
     0,
     {}},
    {"Joints",
     "seed_joints.lhplist",
     {{"distance", &LHNodeProtocol::isDistanceJointNode},
      {"revolute", &LHNodeProtocol::isRevoluteJointNode},
      {"prismatic", &LHNodeProtocol::isPrismaticJointNode},
      {"wheel", &LHNodeProtocol::isWheelJointNode},
      {"weld", &LHNodeProtocol::isLHWeldJointNode},
      {"pulley", &LHNodeProtocol::isPulleyJointNode},
      {"gearRevolute", &LHNodeProtocol::isGearJointNode},
      {"gearPrismatic", &LHNodeProtocol::isGearJointNode},
      {"rope", &LHNodeProtocol::isRopeJointNode}},
     12,
     {}},
    {"Water", "seed_water.lhplist", {{"water", &LHNodeProtocol::isWater}}, 0, {}},
    {"Cameras",
     "seed_cameras.lhplist",
     {{"follower", &LHNodeProtocol::isCamera},
      {"still", &LHNodeProtocol::isCamera},
      {"parallax", &LHNodeProtocol::isParallax},
      {"near", &LHNodeProtocol::isParallaxLayer}},
     0,
     {}},
    {"Animations",
     "seed_animations.lhplist",
     {{"mover", &LHNodeProtocol::isSprite}, {"kid2", &LHNodeProtocol::isSprite}},
     0,
     {}},
    {"Bones",
     "seed_bones.lhplist",
     {{"root", &LHNodeProtocol::isBone},
      {"finger", &LHNodeProtocol::isBone},
      {"nodes", &LHNodeProtocol::isBoneNodes}},
     0,
     {}},
    {"Shapes",
     "seed_shapes.lhplist",
     {{"fan", &LHNodeProtocol::isShape},
      {"plate", &LHNodeProtocol::isShape},
      {"path", &LHNodeProtocol::isBezier},
      {"loop", &LHNodeProtocol::isBezier}},
     0,
     {}},
    // The asset names itself and one instance names a file that does not exist.
    {"Assets",
     "seed_assets.lhplist",
     {{"first", &LHNodeProtocol::isAsset},
      {"part", &LHNodeProtocol::isNode},
      {"kept", &LHNodeProtocol::isNode}},
     0,
     {"nests assets more than", "COULD NOT FIND INFORMATION FOR ASSET lost"}},
};

// ValuesIn makes one test for each row, so a new seed needs a row in kSeeds and no new test code.
INSTANTIATE_TEST_SUITE_P(Seeds, SceneSeedLoad, ::testing::ValuesIn(kSeeds), namedBy(&SeedCase::label));

} // namespace
