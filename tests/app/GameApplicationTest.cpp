/*
 * Launches the application against prepared stores and checks what it leaves in the globals, the
 * store file, the log and the director. A test writes a store, forgets it in memory, launches
 * through the engine's application instance and reads the file again as a next process would. Two
 * tables carry the cases: one for the levels that come out, one for the log line that reports a
 * repair. The other tests cover the view, the context attributes, the first scene and the pause of
 * the frame loop.
 */
#include "app/GameApplication.h"

#include "app/Globals.h"
#include "app/LoadingScreen.h"
#include "engine/data/Settings.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/HeadlessView.h"
#include "engine/scene/Scene.h"
#include "tests/app/ShellFixture.h"

#include <climits>
#include <filesystem>
#include <optional>

namespace {

// The store as one launch finds it: each entry absent (nullopt) or holding a value.
struct Store {
    std::optional<bool> runMoreThenOnce;
    std::optional<int> currentLevel;
    std::optional<int> defaultLevel;
};

// `before` is what the launch finds, `after` what it must leave in the file; the last two numbers
// are the globals it must set. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct LaunchCase {
    const char* name;
    Store before;
    Store after;
    int currentLevel;
    int defaultLevel;
};

class GameApplicationTest : public ShellFixture {
protected:
    GameApplicationTest() { screenImages(); }

    // Writes `store` as a previous run would have left it, then forgets it in memory, so the
    // launch reads it from the file like a new process.
    void storeBefore(const Store& store)
    {
        eng::Settings& settings = eng::Settings::instance();
        if (store.runMoreThenOnce) settings.setBool("isRunMoreThenOnce", *store.runMoreThenOnce);
        if (store.currentLevel) settings.setInt("CURRENT_LEVEL", *store.currentLevel);
        if (store.defaultLevel) settings.setInt("DEFAULT_LEVEL", *store.defaultLevel);
        // The values must be in the file before the reopening drops them from memory.
        settings.flush();
        reopenStore();
    }

    // Empties the settings in memory and points them at the test's folder again, so later reads
    // come from the file.
    void reopenStore()
    {
        eng::Settings::instance().reset();
        eng::Settings::instance().setDirectory(data.path().string());
    }

    std::string storeFile() const { return TempFolder::read(eng::Settings::instance().filePath()); }

    bool launch() { return eng::Application::getInstance()->applicationDidFinishLaunching(); }

    // Not used by name: launch() reaches it through eng::Application::getInstance().
    GameApplication application;
};

class GameApplicationLaunch : public GameApplicationTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(GameApplicationLaunch, WritesTheFirstRunDefaultsOnlyOnceAndReadsTheProgress)
{
    const LaunchCase& c = GetParam();
    storeBefore(c.before);

    ASSERT_TRUE(launch());
    EXPECT_EQ(CURRENT_LEVEL, c.currentLevel);
    EXPECT_EQ(DEFAULT_LEVEL, c.defaultLevel);

    reopenStore(); // what a next process would read
    eng::Settings& settings = eng::Settings::instance();
    EXPECT_EQ(settings.getBool("isRunMoreThenOnce", false), c.after.runMoreThenOnce.value_or(false));
    // -99 is no level, so an entry that was not written shows up as a mismatch with the level
    // expected here.
    EXPECT_EQ(settings.getInt("CURRENT_LEVEL", -99), c.after.currentLevel.value_or(-99));
    EXPECT_EQ(settings.getInt("DEFAULT_LEVEL", -99), c.after.defaultLevel.value_or(-99));
}

// The expected level is the higher of the two stored ones, held within 1 to 46: 9 and 12 give 12,
// INT_MIN and 1 give 1, INT_MAX and 47 give 46. An absent level does not count against the other,
// so 12 alone gives 12 twice. The flag ends up true in each row.
INSTANTIATE_TEST_SUITE_P(
    Table, GameApplicationLaunch,
    ::testing::Values(
        LaunchCase{"FirstLaunch", {}, {true, 1, 1}, 1, 1},
        LaunchCase{"LaterLaunch", {true, 7, 7}, {true, 7, 7}, 7, 7},
        LaunchCase{"LaterLaunchApartTakesTheHigher", {true, 9, 12}, {true, 12, 12}, 12, 12},
        LaunchCase{"LaterLaunchCurrentAheadTakesTheHigher", {true, 12, 9}, {true, 12, 12}, 12, 12},
        LaunchCase{"ZeroIsHealedToLevelOne", {true, 0, 0}, {true, 1, 1}, 1, 1},
        LaunchCase{"MinusOneIsHealedToLevelOne", {true, -1, -1}, {true, 1, 1}, 1, 1},
        LaunchCase{"IntMinIsHealedToLevelOne", {true, INT_MIN, 1}, {true, 1, 1}, 1, 1},
        LaunchCase{"AboveTheLastIsHealedTo46", {true, INT_MAX, 47}, {true, 46, 46}, 46, 46},
        LaunchCase{"AllWonStays46", {true, 46, 46}, {true, 46, 46}, 46, 46},
        // Levels stored without the flag true are progress: kept, and the defaults fill the rest.
        LaunchCase{"FlagFalseKeepsTheStoredLevels", {false, 7, 7}, {true, 7, 7}, 7, 7},
        LaunchCase{"LevelsWithoutFlagAreKept", {std::nullopt, 30, 30}, {true, 30, 30}, 30, 30},
        LaunchCase{
            "FlagFalseWithoutLevelsIsAFirstLaunch", {false, std::nullopt, std::nullopt}, {true, 1, 1}, 1, 1},
        LaunchCase{"FlagFalseWithOneLevelKeepsIt", {false, 12, std::nullopt}, {true, 12, 12}, 12, 12},
        LaunchCase{"NoFlagWithOneLevelKeepsIt", {std::nullopt, std::nullopt, 9}, {true, 9, 9}, 9, 9},
        LaunchCase{
            "FlagWithoutLevelsIsHealedToLevelOne", {true, std::nullopt, std::nullopt}, {true, 1, 1}, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameApplicationTest, ALaterLaunchLeavesTheStoreFileUntouchedAndNeverStoresSoundOrPick)
{
    storeBefore({true, 7, 7});
    // Compared as text, so even a rewrite with other formatting would show.
    const std::string before = storeFile();
    ASSERT_TRUE(launch());
    EXPECT_EQ(storeFile(), before);

    // Muted and a level picked in this run: a next start begins with sound on and level 1.
    MUSIC = 0;
    Loadlevel = 5;
    // Without the flush, a value still held in memory would not show in the file and the checks
    // would pass for nothing.
    eng::Settings::instance().flush();
    EXPECT_EQ(storeFile().find("MUSIC"), std::string::npos);
    EXPECT_EQ(storeFile().find("Loadlevel"), std::string::npos);
}

// `logged` is a part of the line that the repair of `before` must write.
struct HealCase {
    const char* name;
    Store before;
    const char* logged;
};

class GameApplicationHeal : public GameApplicationTest, public ::testing::WithParamInterface<HealCase> {};

TEST_P(GameApplicationHeal, SaysSoInOneLineAndLeavesASoundStoreForTheNextLaunch)
{
    const HealCase& c = GetParam();
    storeBefore(c.before);
    ASSERT_TRUE(launch());
    // One count for the common start and one for the case's own text: the repair is reported a
    // single time.
    EXPECT_EQ(logs.count("Stored progress"), 1);
    EXPECT_EQ(logs.count(c.logged), 1);

    reopenStore();
    // The first launch left a scene running, and its log line would be counted again; both go
    // before the second launch.
    eng::Director::instance().reset();
    logs.clear();
    const std::string healed = storeFile();
    ASSERT_TRUE(launch());
    // A healed store needs no more healing: the second launch is silent and leaves the file as it
    // was.
    EXPECT_EQ(logs.count("Stored progress"), 0);
    EXPECT_EQ(storeFile(), healed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GameApplicationHeal,
    ::testing::Values(HealCase{"Apart", {true, 1, 2}, "apart; both set to 2"},
                      HealCase{"Zero", {true, 0, 0}, "outside 1 to 46; healed to 1, 1"},
                      HealCase{"AboveTheLast", {true, 50, 50}, "healed to 46, 46"},
                      HealCase{"FlagFalse", {false, 7, 7}, "kept DEFAULT_LEVEL 7, CURRENT_LEVEL 7"},
                      HealCase{"NoFlag", {std::nullopt, 30, 30}, "kept DEFAULT_LEVEL 30, CURRENT_LEVEL 30"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameApplicationTest, AFirstLaunchWithNoLevelStoredSaysNothing)
{
    const Store firstRuns[] = {{}, {false, std::nullopt, std::nullopt}};
    for (const Store& before : firstRuns) {
        // The launch of the previous pass stored the flag and both levels, so the file goes first
        // and the memory after it; otherwise the second pass would be a later launch.
        std::filesystem::remove(eng::Settings::instance().filePath());
        reopenStore();
        storeBefore(before);
        logs.clear();
        ASSERT_TRUE(launch());
        EXPECT_EQ(logs.count("Stored progress"), 0);
        eng::Director::instance().reset();
    }
}

TEST_F(GameApplicationTest, PreparesTheDirectorAndRunsTheLoadingScreenFirst)
{
    eng::Director& director = eng::Director::instance();
    // Values the launch must change, so that the checks below cannot pass on the director's
    // defaults.
    director.setDisplayStats(true);
    director.setAnimationInterval(0.5);
    ASSERT_TRUE(launch());

    EXPECT_TRUE(logs.lines(eng::LogChannel::Stdout) == std::vector<std::string>{"GameApplication"});
    EXPECT_FALSE(director.isDisplayStats());
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60.0);
    eng::Scene* scene = director.getRunningScene();
    ASSERT_NE(scene, nullptr);
    // Asserted, as front() on an empty list is undefined.
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<LoadingScreen*>(scene->getChildren().front()), nullptr);
}

TEST_F(GameApplicationTest, KeepsAViewTheDirectorHasAndMakesOneTitledMyGameOtherwise)
{
    eng::Director& director = eng::Director::instance();
    eng::HeadlessView* own = eng::HeadlessView::create("desktop window");
    director.setOpenGLView(own);
    ASSERT_TRUE(launch());
    EXPECT_EQ(director.getOpenGLView(), own);
    EXPECT_EQ(own->getViewName(), "desktop window");

    director.reset();
    // With no view set, the launch has to make its own.
    director.setOpenGLView(nullptr);
    ASSERT_TRUE(launch());
    ASSERT_NE(director.getOpenGLView(), nullptr);
    EXPECT_EQ(director.getOpenGLView()->getViewName(), "My Game");
}

TEST_F(GameApplicationTest, AsksForTheContextAttributesBeforeTheView)
{
    // Other values first, so that the check proves initGLContextAttrs() set them.
    eng::GLView::setGLContextAttrs({1, 2, 3, 4, 5, 6});
    eng::Application::getInstance()->initGLContextAttrs();
    EXPECT_EQ(eng::GLView::getGLContextAttrs(), (eng::GLContextAttrs{8, 8, 8, 8, 24, 8}));
}

TEST_F(GameApplicationTest, BackgroundAndForegroundOnlyStopAndStartTheFrameLoop)
{
    storeBefore({true, 4, 4});
    ASSERT_TRUE(launch());
    eng::Director& director = eng::Director::instance();
    eng::Scene* scene = director.getRunningScene();
    const std::string store = storeFile();
    audio->playBackgroundMusic("bg.mp3", true);
    // Counted after the music starts, so a pause or resume sent by the two calls below would
    // change it.
    const std::size_t calls = audio->calls().size();

    eng::Application::getInstance()->applicationDidEnterBackground();
    EXPECT_FALSE(director.isAnimating());
    eng::Application::getInstance()->applicationWillEnterForeground();
    EXPECT_TRUE(director.isAnimating());

    EXPECT_EQ(director.getRunningScene(), scene);
    EXPECT_EQ(audio->calls().size(), calls);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(CURRENT_LEVEL, 4);
    EXPECT_EQ(DEFAULT_LEVEL, 4);
    EXPECT_EQ(storeFile(), store);
}

} // namespace
