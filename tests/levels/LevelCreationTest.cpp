/*
 * Checks how levels come into being: the registry builds the right class, the creation log lines
 * and the start sound appear, and the flag reset runs on a later tick instead of inside the
 * initialiser. The remaining tests alter a level's description or scene file, so that nodes are
 * missing or of the wrong type, and then tap, deliver contacts and let time pass. A lookup that
 * fails is expected to be logged at creation, after which the level plays on without that node.
 */
#include "app/Globals.h"
#include "app/LevelRegistry.h"
#include "levels/base/LevelTexts.h"
#include "levels/mechanics/BoxTap.h"
#include "levels/scenes/Level_1_Class.h"
#include "levels/scenes/Level_2_Class.h"
#include "levels/scenes/Level_3_Class.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelFixture.h"
#include "tools/scenewriter/SceneFile.h"

#include <functional>

namespace {

using LevelCreationTest = LevelFixture;

struct LevelCase {
    int number;
    // The registry returns a plain scene pointer, so a dynamic_cast is what tells which level
    // class was built.
    std::function<bool(eng::Scene*)> isItsClass;
    // False for level 1, which is expected never to log the reset; the others log it on the first
    // tick after the start.
    bool resetsOneTickLater;
};

const std::vector<LevelCase> kLevels = {
    {1, [](eng::Scene* s) { return dynamic_cast<Level_1_Class*>(s) != nullptr; }, false},
    {2, [](eng::Scene* s) { return dynamic_cast<Level_2_Class*>(s) != nullptr; }, true},
    {3, [](eng::Scene* s) { return dynamic_cast<Level_3_Class*>(s) != nullptr; }, true},
};

TEST_F(LevelCreationTest, EachLevelIsBuiltFromItsFileWithItsLogLinesAndStartSound)
{
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE(c.number);
        logs.clear();
        // Effects pile up over the loop, so each level must add exactly one to this count, and the
        // last entry is then its start sound.
        const std::size_t soundsBefore = audio->effects().size();
        eng::Scene* scene = LevelRegistry::instance().create(c.number);
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(c.isItsClass(scene));
        EXPECT_TRUE(loggedInOrder({"LH SCENE SUBCLASS CREATE SCENE", "DID CREATE SCENE", "DID INIT OK"}));
        EXPECT_EQ(lineCount("SOMETHING WENT WRONG"), 0);
        ASSERT_EQ(audio->effects().size(), soundsBefore + 1);
        const auto& start = audio->effects().back();
        EXPECT_EQ(start.file, "whistle.mp3");
        EXPECT_FALSE(start.loop);
        EXPECT_FLOAT_EQ(start.pitch, 1.0f);
        EXPECT_FLOAT_EQ(start.pan, 0.0f);
        EXPECT_FLOAT_EQ(start.gain, 1.0f);
    }
}

TEST_F(LevelCreationTest, SoundOffBuildsTheLevelSilently)
{
    // Must be set before the level is created, because the start sound is played during creation.
    MUSIC = 0;
    ASSERT_NE(LevelRegistry::instance().create(2), nullptr);
    EXPECT_TRUE(audio->effects().empty());
}

TEST_F(LevelCreationTest, AMissingSceneFileGivesNullAfterItsLogLinesAndLeavesNothingRunning)
{
    LevelDescription missing = Level_2_Class::description();
    missing.sceneFile = "LH2-Published/No_Such_Level.lhplist";
    EXPECT_EQ(TestLevel::create(missing), nullptr);
    EXPECT_TRUE(
        loggedInOrder({"LH SCENE SUBCLASS CREATE SCENE", "DID CREATE SCENE", "SOMETHING WENT WRONG"}));
    EXPECT_EQ(lineCount("DID INIT OK"), 0);
    EXPECT_EQ(soundCount("whistle.mp3"), 0);
    // A reset left scheduled by the failed level would log its line within these ticks.
    tick(3);
    EXPECT_EQ(lineCount("SetAllVariable"), 0);
}

TEST_F(LevelCreationTest, FlagsAreResetOnceOnTheFirstTickExceptInLevelOne)
{
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE(c.number);
        logs.clear();
        ASSERT_NE(startLevel(c.number), nullptr);
        EXPECT_EQ(lineCount("SetAllVariable"), 0) << "never inside the initialiser";
        tick();
        EXPECT_EQ(lineCount("SetAllVariable"), c.resetsOneTickLater ? 1 : 0);
        // Thirty more ticks would reveal a reset that repeats instead of running once.
        tick(30);
        EXPECT_EQ(lineCount("SetAllVariable"), c.resetsOneTickLater ? 1 : 0);
        EXPECT_EQ(level->levelState(), 0);
        EXPECT_FALSE(level->isLevelFailed());
    }
}

TEST_F(LevelCreationTest, AFlagResetDelayWaitsItsTime)
{
    LevelDescription later = Level_2_Class::description();
    later.flagResetDelay = 0.1f;
    ASSERT_NE(startTestLevel(later), nullptr);
    // At 1/60 s a tick, 5 ticks are about 0.083 s and 7 are about 0.117 s. The test steps over the
    // sixth, where rounding would decide whether 0.1 s has passed.
    tick(5);
    EXPECT_EQ(lineCount("SetAllVariable"), 0);
    tick(2);
    EXPECT_EQ(lineCount("SetAllVariable"), 1);
}

TEST_F(LevelCreationTest, EveryLookedUpNodeOfTheDemoLevelsExists)
{
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE(c.number);
        logs.clear();
        ASSERT_NE(startLevel(c.number), nullptr);
        EXPECT_FALSE(logs.contains("WARNING: level")) << "a looked-up node is missing";
        ASSERT_NE(level->ball(), nullptr);
    }
}

// Regression: a looked-up node that is missing, or is no sprite, crashed the level on the
// first tap or contact that used it (the next test covers the second case).
TEST_F(LevelCreationTest, MissingNodesAreSkippedWithOneLineAtCreation)
{
    LevelDescription odd = Level_2_Class::description();
    // Binds a reference, so the extra box goes into this copy of the description. std::get throws
    // if the level's first mechanic is not a BoxTapSpec, so the order of the mechanics matters
    // here.
    auto& boxes = std::get<BoxTapSpec>(odd.mechanics[0]).boxes;
    boxes.push_back({"No_Such_Box", LevelTexts::kSquareEffect});
    ASSERT_NE(startTestLevel(odd), nullptr);
    EXPECT_EQ(logs.count("No_Such_Box"), 1);
    tick();
    // A tap everywhere the boxes could be and a contact of every kind change nothing unsafe.
    for (float x = 0.0f; x < 768.0f; x += 96.0f) {
        // Rows run from 100 to 996 in steps of 128, which with the 8 columns makes 64 taps.
        for (float y = 100.0f; y < 1024.0f; y += 128.0f)
            tapAt({x, y});
    }
    contact("Ball", "Net_1_2");
    runFor(0.5f);
    EXPECT_EQ(logs.count("No_Such_Box"), 1);
}

TEST_F(LevelCreationTest, NamedNodesThatAreNoSpritesAreSkippedWithOneLineEach)
{
    // Plain nodes carry the names a level looks up for its ball, a box and its net.
    sw::SceneFile scene = sw::SceneFile::standard();
    // The names and places are those a tap and a contact will use below, but the nodes are not
    // sprites, so finding one by name is not enough to use it as a ball or a box.
    scene.child(sw::NodeRecord::gameWorld()
                    .child(sw::NodeRecord::node("Ball").at({300, 300}).size({48, 48}))
                    .child(sw::NodeRecord::node("Box_1_3").at({384, 512}).size({64, 64}))
                    .child(sw::NodeRecord::node("Net_1_2").at({100, 460}).size({180, 80})));
    LevelDescription plain = Level_2_Class::description();
    plain.sceneFile = data.write("plain.lhplist", scene.xml());
    ASSERT_NE(startTestLevel(plain), nullptr);
    EXPECT_EQ(logs.count("node Ball is not a sprite"), 1);
    EXPECT_EQ(logs.count("node Box_1_3 is not a sprite"), 1);
    EXPECT_EQ(level->ball(), nullptr);
    tick();
    tapAt({384.0f, 512.0f});
    contact("Ball", "Net_1_2");
    // Long enough for a fall to be noticed and its panel to open, if the level wrongly had a ball
    // to test.
    runFor(2.0f);
    EXPECT_EQ(lineCount("Box[1] Touch"), 0);
    EXPECT_EQ(lineCount("Game Over...."), 0);
    EXPECT_EQ(lineCount("You Win..."), 1) << "the net still wins by its name";
}

TEST_F(LevelCreationTest, ASceneWithoutTheLevelsNodesStillPlaysSafely)
{
    // The map's scene file has none of level 3's nodes, not even a ball.
    LevelDescription bare = Level_3_Class::description();
    bare.sceneFile = "LH2-Published/MapView.lhplist";
    ASSERT_NE(startTestLevel(bare), nullptr);
    // The semicolon closes the name in the log text, so a longer name that merely starts the same
    // way is not counted.
    for (const char* name : {"Ball", "Box_1_3", "Box_2_3", "whistle"})
        EXPECT_EQ(logs.count(std::string("named ") + name + ";"), 1) << name;
    EXPECT_EQ(level->ball(), nullptr);
    tick();
    tapAt({384.0f, 512.0f});
    // There is no ball or net to name, so the level itself stands on both sides of the contact,
    // which must match no rule.
    contact(level, level);
    runFor(2.0f);
    EXPECT_EQ(lineCount("Game Over...."), 0);
    EXPECT_EQ(level->levelState(), 0);
}

} // namespace
