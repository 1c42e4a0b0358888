/*
 * Checks the registry that maps level numbers to scene files and scene factories. The tests share
 * one registry object, which the fixture resets before and after each test, and read its log lines
 * from a capture. Numbers run from 1 to 45; outside them a scene file is the empty string and a
 * factory is refused.
 */
#include "app/LevelRegistry.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

class LevelRegistryTest : public ::testing::Test {
protected:
    LevelRegistryTest() { LevelRegistry::instance().reset(); }
    ~LevelRegistryTest() override { LevelRegistry::instance().reset(); }
    LevelRegistry& registry = LevelRegistry::instance();
    eng::LogCapture logs;
};

TEST_F(LevelRegistryTest, SceneFilesFollowTheLevelNumberWithTheTwoPublishedExceptions)
{
    for (int n = 1; n <= 45; ++n) {
        std::string expected = "LH2-Published/Level_" + std::to_string(n) + ".lhplist";
        // The blank here and the odd spelling below belong to the file names, so they must stay as
        // they are.
        if (n == 39) expected = "LH2-Published/ Level_39.lhplist";
        if (n == 44) expected = "LH2-Published/Levevl_44.lhplist";
        EXPECT_EQ(LevelRegistry::sceneFile(n), expected) << n;
    }
    for (int n : {0, -1, 46, 1000})
        EXPECT_EQ(LevelRegistry::sceneFile(n), "") << n;
}

TEST_F(LevelRegistryTest, ALevelWithoutAnEntryIsNotAvailableAndSaysSoOnce)
{
    EXPECT_FALSE(registry.has(7));
    EXPECT_FALSE(registry.available(7));
    // One line for the two calls above together.
    EXPECT_EQ(logs.count("Level 7 is not built yet"), 1);
    logs.clear();
    EXPECT_EQ(registry.create(7), nullptr);
    EXPECT_EQ(logs.entries().size(), 1u);
}

TEST_F(LevelRegistryTest, AnEntryBuildsItsSceneAndALaterAddReplacesIt)
{
    int first = 0;
    int second = 0;
    registry.add(3, [&first] {
        ++first;
        return eng::Scene::create();
    });
    ASSERT_TRUE(registry.has(3));
    EXPECT_NE(registry.create(3), nullptr);
    registry.add(3, [&second] {
        ++second;
        return eng::Scene::create();
    });
    EXPECT_NE(registry.create(3), nullptr);
    // Still 1: the second create() went to the new factory alone.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(registry.has(2));
    EXPECT_FALSE(registry.has(4));
}

TEST_F(LevelRegistryTest, NumbersOutsideTheLevelsAndEmptyFactoriesAreRefused)
{
    for (int n : {0, 46, -3}) {
        registry.add(n, [] { return eng::Scene::create(); });
        EXPECT_FALSE(registry.has(n));
        EXPECT_EQ(registry.create(n), nullptr);
    }
    registry.add(5, LevelRegistry::Factory{});
    // An empty std::function would throw when called, so it is not stored.
    EXPECT_FALSE(registry.has(5));
    EXPECT_TRUE(logs.contains("empty scene factory for level 5"));
    EXPECT_TRUE(logs.contains("no level 46"));
}

} // namespace
