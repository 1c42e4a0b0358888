/*
 * Runs the level map as a scene and checks what it shows, logs and starts. A typical test stores
 * progress in the settings before the map is built, because the build reads it, and registers
 * level factories that count their calls. It then shows the map, sends touches in world
 * coordinates and steps time to observe the half-second wait, the fade and the scene that follows.
 * The later tests cover failing input, such as a missing node, a null level scene or a cancelled
 * touch.
 */
#include "app/MapLayer.h"

#include "app/Globals.h"
#include "app/LevelRegistry.h"
#include "app/Main_Screen.h"
#include "engine/data/Settings.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/app/MapSceneFile.h"
#include "tests/app/ShellFixture.h"
#include "tests/support/CaseName.h"

#include <filesystem>
#include <map>
#include <optional>

namespace {

class MapLayerTest : public ShellFixture {
protected:
    // The images and the scene file must be on disk before a map is built. A test that needs
    // another layout writes over this file before it builds one.
    MapLayerTest()
    {
        screenImages();
        writeMapScene(assets);
    }

    // Stores the progress (nullopt: the key absent) the way the launch and the levels do.
    void storeLevels(std::optional<int> current, std::optional<int> defaultLevel = 1)
    {
        eng::Settings& store = eng::Settings::instance();
        store.setBool("isRunMoreThenOnce", true);
        // A nullopt writes nothing, so a later read falls back to the default its caller passes;
        // the table test uses this to tell an absent key (-99) from a stored value.
        if (current) store.setInt("CURRENT_LEVEL", *current);
        if (defaultLevel) store.setInt("DEFAULT_LEVEL", *defaultLevel);
        store.flush();
    }

    // The map as the running scene, entered and drawn once.
    MapLayer* show()
    {
        // A failed build gives null; it is passed on so that the test can assert on it, and no
        // scene is started.
        MapLayer* map = MapLayer::createScene();
        if (!map) return nullptr;
        eng::Director::instance().runWithScene(map);
        tick();
        return map;
    }

    // A level whose factory counts its calls and builds a plain scene.
    void addLevel(int n)
    {
        // The factory captures the fixture, so it may run only while the test is alive.
        // Registering leaves `built` untouched; the count rises when the map really asks for the
        // scene.
        LevelRegistry::instance().add(n, [this, n] {
            ++built[n];
            eng::Scene* scene = eng::Scene::create();
            scene->setName("level " + std::to_string(n));
            return scene;
        });
    }

    // The scene a running fade leads to, or null.
    eng::Scene* fadingInto() const
    {
        // While a fade runs, the transition itself is the running scene. Once it has ended the
        // cast fails and the answer is null, so null also means "no fade any more".
        auto* fade = dynamic_cast<eng::TransitionFade*>(running());
        return fade ? fade->getInScene() : nullptr;
    }

    void touch(eng::TouchPhase phase, int id, const eng::Vec2& world)
    {
        // Touches are injected in UI coordinates, while the tests name world points, such as those
        // centreOf returns; the conversion happens here and nowhere else.
        eng::Director& director = eng::Director::instance();
        director.injectTouch(phase, id, director.convertToUI(world));
    }

    // A one-finger drag by `dx` points in steps of at most 50, starting at `from`.
    void drag(const eng::Vec2& from, float dx, float dy = 0.0f, int id = 0)
    {
        // The number of moves follows from dx alone: -2000 gives 40 moves, and a dx below 50, or a
        // purely vertical drag, still gives one.
        touch(eng::TouchPhase::Began, id, from);
        const int steps = std::max(1, static_cast<int>(std::abs(dx) / 50.0f));
        // Each point is worked out from the start, not from the previous point, so rounding does
        // not add up and the last move lands where the finger lifts.
        for (int i = 1; i <= steps; ++i)
            touch(eng::TouchPhase::Moved, id, from + eng::Vec2(dx * i / steps, dy * i / steps));
        touch(eng::TouchPhase::Ended, id, from + eng::Vec2(dx, dy));
    }

    // The test map's node rows lie at y 612 and 412 with nodes 40 high; even one scaled to 1.9
    // reaches just 38 points from its centre, well short of y 800.
    static constexpr eng::Vec2 kEmptySpot{300.0f, 800.0f}; // no level, no button

    // Factory calls by level number. Reading built[n] inserts a zero entry, so a test that checks
    // built.empty() must not index the map first.
    std::map<int, int> built;
};

struct OpenCase {
    std::optional<int> stored;
    int open;            // levels 1..open show their unlocked node
    int currentInMemory; // CURRENT_LEVEL after the build
};

class MapLayerOpenLevels : public MapLayerTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(MapLayerOpenLevels, ShowTheStoredProgressAndPulseTheHighest)
{
    const OpenCase& c = GetParam();
    storeLevels(c.stored, 9);
    MapLayer* map = show();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(CURRENT_LEVEL, c.currentInMemory);
    EXPECT_EQ(DEFAULT_LEVEL, 9);
    // The two nodes of a pair are opposites: exactly one is visible. The running action count
    // tells the pulse apart, so an open level below the highest must have none.
    for (int n = 1; n <= 45; ++n) {
        const bool open = n <= c.open;
        EXPECT_EQ(map->completeNode(n)->isVisible(), open) << n;
        EXPECT_EQ(map->nonCompleteNode(n)->isVisible(), !open) << n;
        EXPECT_EQ(map->completeNode(n)->getNumberOfRunningActions(), n == c.open ? 1u : 0u) << n;
    }
    // The store keeps what it had.
    EXPECT_EQ(eng::Settings::instance().getInt("CURRENT_LEVEL", -99), c.stored.value_or(-99));
}

// Covers both ends of the range: 0, -4 and an absent key are raised to 1, and 46 is lowered to 45,
// while 1, 7, 44 and 45 pass unchanged.
INSTANTIATE_TEST_SUITE_P(Table, MapLayerOpenLevels,
                         ::testing::Values(OpenCase{0, 1, 1}, OpenCase{std::nullopt, 1, 1},
                                           OpenCase{-4, 1, 1}, OpenCase{1, 1, 1}, OpenCase{7, 7, 7},
                                           OpenCase{44, 44, 44}, OpenCase{45, 45, 45}, OpenCase{46, 45, 45}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so a
                             // value such as -4 cannot be appended as it is.
                             return info.param.stored ? "Stored" + caseName(*info.param.stored)
                                                      : std::string("NothingStored");
                         });

TEST_F(MapLayerTest, EachBuildLogsTheProgressAsksForAFullScreenAdAndNumbersTheLevels)
{
    storeLevels(3, 2);
    // Set by hand to a value that differs from the stored 3 and 2, so that each of the three log
    // lines can be traced to its own variable.
    Loadlevel = 6;
    MapLayer* map = show();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(logs.contains("Loadlevel=6"));
    EXPECT_TRUE(logs.contains("CURRENT_LEVEL3"));
    EXPECT_TRUE(logs.contains("DEFAULT_LEVEL2"));
    EXPECT_EQ(ads->fullScreenAds(), 1);
    EXPECT_TRUE(ads->banners().empty());
    // This second map is built but not run. The ad count still rises, which ties the request to
    // the build and not to entering the scene.
    ASSERT_NE(MapLayer::createScene(), nullptr);
    EXPECT_EQ(ads->fullScreenAds(), 2);

    for (int n : {1, 17, 45}) {
        for (eng::Node* node : {map->completeNode(n), map->nonCompleteNode(n)}) {
            eng::Label* label = nullptr;
            // The label is found by type because it has no name to look up here; both nodes of a
            // pair must carry one.
            for (eng::Node* child : node->getChildren())
                if (auto* l = dynamic_cast<eng::Label*>(child)) label = l;
            ASSERT_NE(label, nullptr) << n;
            EXPECT_EQ(label->getString(), std::to_string(n));
            EXPECT_FLOAT_EQ(label->getFontSize(), 10.0f);
            EXPECT_EQ(label->getPosition(), eng::Vec2(13.0f, 27.0f));
            EXPECT_EQ(label->getLocalZOrder(), 10);
        }
    }
    // Where the test map puts its levels (the program's scripted run taps there).
    EXPECT_NEAR(centreOf(map->completeNode(1)).x, 116.5f, 0.01f);
    // Odd levels lie 100 above the centre of "bg" at 512, even ones 100 below, hence 612 and 412.
    // The x of level 1 is 1071.5 - 1000 + 45 = 116.5.
    EXPECT_NEAR(centreOf(map->completeNode(1)).y, 612.0f, 0.01f);
    EXPECT_NEAR(centreOf(map->completeNode(2)).y, 412.0f, 0.01f);

    eng::Sprite* home = map->homeButton();
    // The button hangs on the map itself and not on "bg", so its box is in the scene's space; the
    // touch test further down depends on this.
    EXPECT_EQ(home->getParent(), map);
    EXPECT_EQ(home->getPosition(), eng::Vec2(50.0f, 70.0f));
    EXPECT_FLOAT_EQ(home->getScaleX(), 0.7f);
    EXPECT_FLOAT_EQ(home->getScaleY(), 0.7f);
    EXPECT_EQ(home->getOpacity(), 255);
}

TEST_F(MapLayerTest, TheHighestOpenLevelPulsesBetweenOnePointNineAndOnePointEight)
{
    storeLevels(5);
    MapLayer* map = show();
    eng::Node* pulsing = map->completeNode(5);
    struct Moment {
        float at;
        float scale;
    };
    // show() has already run one frame, so the pulse is 1/60 s old here. Starting from 0 would
    // sample each moment one frame late.
    float now = 1.0f / 60.0f;
    // The samples fall on the turning points, half a second apart. Two full rounds show that the
    // pulse repeats.
    for (const Moment& m : {Moment{0.5f, 1.9f}, Moment{1.0f, 1.8f}, Moment{1.5f, 1.9f}, Moment{2.0f, 1.8f}}) {
        runFor(m.at - now);
        now = m.at;
        EXPECT_NEAR(pulsing->getScaleX(), m.scale, 0.01f) << m.at;
        EXPECT_NEAR(pulsing->getScaleY(), m.scale, 0.01f) << m.at;
    }
    EXPECT_FLOAT_EQ(map->completeNode(4)->getScaleX(), 1.0f);
}

TEST_F(MapLayerTest, APickStartsTheLevelHalfASecondLaterThroughAOneSecondFade)
{
    storeLevels(7);
    // Level 3 is below the highest open level 7, so it does not pulse and the scale read below
    // comes from the press alone.
    addLevel(3);
    MapLayer* map = show();
    tapOn(map->completeNode(3));
    EXPECT_EQ(Loadlevel, 3);
    EXPECT_TRUE(logs.contains("Loadlevel=3"));
    runFor(0.1f);
    EXPECT_NEAR(map->completeNode(3)->getScaleX(), 1.9f, 0.02f); // the press
    runFor(0.3f);                                                // 0.4 s
    EXPECT_EQ(built[3], 0);
    EXPECT_EQ(running(), map);
    // The checks at 0.4 s and 0.55 s enclose the half-second wait: no factory call before it,
    // exactly one after it.
    runFor(0.15f); // 0.55 s
    EXPECT_EQ(built[3], 1);
    eng::Scene* level = fadingInto();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getName(), "level 3");
    EXPECT_FLOAT_EQ(static_cast<eng::TransitionFade*>(running())->getDuration(), 1.0f);
    // The fade starts at about 0.5 s and lasts one second. It is therefore still running at 1.45 s
    // and over at 1.65 s.
    runFor(0.9f);
    EXPECT_NE(fadingInto(), nullptr);
    runFor(0.2f);
    EXPECT_EQ(running(), level);
    EXPECT_EQ(built[3], 1);
}

TEST_F(MapLayerTest, LockedLevelsAndEmptySpotsPickNothing)
{
    storeLevels(1);
    addLevel(1);
    // Level 2 has a factory, so only its lock can keep it from starting.
    addLevel(2);
    MapLayer* map = show();
    tapOn(map->nonCompleteNode(2));
    tapOn(map->completeNode(2)); // hidden: never hit
    tapAt(kEmptySpot);
    // Twice the half-second wait, so a pick made by mistake would have built its level by now.
    runFor(1.0f);
    EXPECT_EQ(Loadlevel, 1);
    EXPECT_TRUE(built.empty());
    EXPECT_EQ(running(), map);
}

TEST_F(MapLayerTest, AnOpenLevelThatIsNotBuiltYetLogsOneLineAndTheMapStaysUsable)
{
    storeLevels(7);
    addLevel(5);
    MapLayer* map = show();
    tapOn(map->completeNode(4));
    // Checked before time moves on: a level without a factory is refused at the tap, not after the
    // wait.
    EXPECT_EQ(logs.count("Level 4 is not built yet"), 1);
    EXPECT_EQ(Loadlevel, 1);
    runFor(1.0f);
    EXPECT_EQ(running(), map);
    // A refused pick must not leave the map in its leaving state, or this second pick would be
    // ignored.
    tapOn(map->completeNode(5));
    runFor(0.55f);
    EXPECT_EQ(built[5], 1);
}

TEST_F(MapLayerTest, OnlyTheFirstOfTwoQuickPicksStarts)
{
    storeLevels(7);
    addLevel(2);
    addLevel(6);
    MapLayer* map = show();
    tapOn(map->completeNode(6));
    runFor(0.2f);
    // At 0.2 s the first pick is still waiting. The second must neither overwrite Loadlevel nor
    // start a wait of its own.
    tapOn(map->completeNode(2));
    EXPECT_EQ(Loadlevel, 6);
    runFor(2.0f);
    EXPECT_EQ(built[6], 1);
    EXPECT_EQ(built[2], 0);
    EXPECT_EQ(running()->getName(), "level 6");
}

TEST_F(MapLayerTest, OneFingerPansSidewaysWithinTheClamp)
{
    storeLevels(1);
    MapLayer* map = show();
    drag(kEmptySpot, -2000.0f, -300.0f);
    // -1375 is 768 - 2143, the point where the right edge of "bg" meets the right edge of the
    // screen. The vertical part of the drag has no effect.
    EXPECT_FLOAT_EQ(map->getPositionX(), -1375.0f);
    EXPECT_FLOAT_EQ(map->getPositionY(), 0.0f);
    drag(kEmptySpot, 600.0f);
    // The pan goes on from the clamped position: -1375 + 600 = -775. If the overshoot to -2000
    // were remembered, this would be -1400.
    EXPECT_FLOAT_EQ(map->getPositionX(), -775.0f);
    drag(kEmptySpot, 2000.0f);
    EXPECT_FLOAT_EQ(map->getPositionX(), 0.0f);
    drag(kEmptySpot, 120.0f);
    EXPECT_FLOAT_EQ(map->getPositionX(), 0.0f);
    EXPECT_EQ(map->heldTouches(), 0u);
}

TEST_F(MapLayerTest, TwoFingersDoNotPanAndOneFingerPansAgainAfterBothLift)
{
    storeLevels(1);
    MapLayer* map = show();
    touch(eng::TouchPhase::Began, 0, {200.0f, 800.0f});
    touch(eng::TouchPhase::Began, 1, {500.0f, 800.0f});
    EXPECT_EQ(map->heldTouches(), 2u);
    touch(eng::TouchPhase::Moved, 0, {100.0f, 800.0f});
    EXPECT_FLOAT_EQ(map->getPositionX(), 0.0f);
    touch(eng::TouchPhase::Ended, 0, {100.0f, 800.0f});
    touch(eng::TouchPhase::Ended, 1, {500.0f, 800.0f});
    // With both fingers lifted the list of held touches is empty again, so this drag counts as a
    // one-finger pan.
    drag(kEmptySpot, -100.0f);
    EXPECT_FLOAT_EQ(map->getPositionX(), -100.0f);
}

TEST_F(MapLayerTest, APickHappensWhenTheTouchBeginsEvenIfTheFingerPans)
{
    storeLevels(7);
    addLevel(4);
    MapLayer* map = show();
    // The finger goes down on the node and then pans 300 points; the pan does not cancel the pick.
    drag(centreOf(map->completeNode(4)), -300.0f);
    EXPECT_EQ(Loadlevel, 4);
    runFor(0.55f);
    EXPECT_EQ(built[4], 1);
}

TEST_F(MapLayerTest, HomeGoesToTheMainScreenOnceAtOnce)
{
    storeLevels(1);
    MapLayer* map = show();
    tapOn(map->homeButton());
    EXPECT_EQ(map->homeButton()->getOpacity(), 250);
    tapOn(map->homeButton());
    // One frame is enough: unlike a level pick, the home button has no half-second wait.
    tick();
    eng::Scene* next = fadingInto();
    ASSERT_NE(next, nullptr);
    // The main screen is the single child of the next scene, so the check below may look at the
    // first child.
    ASSERT_EQ(next->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<Main_Screen*>(next->getChildren().front()), nullptr);
    EXPECT_FLOAT_EQ(static_cast<eng::TransitionFade*>(running())->getDuration(), 1.0f);
    runFor(1.1f);
    EXPECT_EQ(running(), next);
    EXPECT_EQ(audio->musicStarts(), 1); // one main screen was built
}

// The faults mended in the map, one test each.
using MapLayerFaults = MapLayerTest;

TEST_F(MapLayerFaults, MapStopsWithTheBaseErrorWhenItsSceneFileIsMissing)
{
    // The constructor has written the file, so it has to be removed again. With the load failing,
    // the build ends before it asks for an ad.
    std::filesystem::remove(assets / MapLayer::kSceneFile);
    EXPECT_EQ(MapLayer::createScene(), nullptr);
    EXPECT_TRUE(logs.contains("Could not load level file LH2-Published/MapView.lhplist"));
    EXPECT_EQ(ads->fullScreenAds(), 0);
}

TEST_F(MapLayerFaults, MapStopsWithAnErrorLineWhenBgOrALevelNodeIsMissing)
{
    struct Case {
        MapLayout layout;
        const char* named;
    };
    MapLayout noBg;
    noBg.withBg = false;
    MapLayout noLevel;
    // One open node from the middle and the locked node of the last level, so both kinds of name
    // and the end of the range are checked.
    noLevel.missingNode = "complete17";
    MapLayout noLocked;
    noLocked.missingNode = "non_complete45";
    for (const Case& c :
         {Case{noBg, "\"bg\""}, Case{noLevel, "\"complete17\""}, Case{noLocked, "\"non_complete45\""}}) {
        writeMapScene(assets, c.layout);
        // Without this, the file name logged in the previous round would satisfy the check in this
        // one.
        logs.clear();
        EXPECT_EQ(MapLayer::createScene(), nullptr) << c.named;
        EXPECT_TRUE(logs.contains(c.named)) << c.named;
        EXPECT_TRUE(logs.contains("MapView.lhplist")) << c.named;
    }
}

TEST_F(MapLayerFaults, StoredCurrentLevelBelowOneShowsLevelOneOpenAndPlayable)
{
    storeLevels(std::nullopt);
    addLevel(1);
    MapLayer* map = show();
    EXPECT_EQ(CURRENT_LEVEL, 1);
    tapOn(map->completeNode(1));
    runFor(0.55f);
    EXPECT_EQ(built[1], 1);
}

TEST_F(MapLayerFaults, NullLevelSceneKeepsTheMapAndLetsThePlayerPickAgain)
{
    storeLevels(7);
    // The level is registered, so the pick is accepted; the null shows up only when the wait ends
    // and the factory runs.
    LevelRegistry::instance().add(2, [] { return static_cast<eng::Scene*>(nullptr); });
    addLevel(3);
    MapLayer* map = show();
    tapOn(map->completeNode(2));
    runFor(0.6f);
    EXPECT_TRUE(logs.contains("No scene to change to"));
    EXPECT_EQ(running(), map);
    // The leaving state has to be taken back after the failure, since it blocks further picks.
    EXPECT_FALSE(map->isLeaving());
    tapOn(map->completeNode(3));
    runFor(0.55f);
    EXPECT_EQ(built[3], 1);
    EXPECT_NE(fadingInto(), nullptr);
}

TEST_F(MapLayerFaults, HomeDuringPendingPickChangesTheSceneOnlyOnce)
{
    storeLevels(7);
    addLevel(3);
    MapLayer* map = show();
    tapOn(map->completeNode(3));
    runFor(0.2f);
    tapOn(map->homeButton());
    EXPECT_TRUE(map->isLeaving());
    map->replace(0.0f); // the pending step, however late it comes, starts nothing
    runFor(2.0f);
    EXPECT_EQ(built[3], 0);
    ASSERT_EQ(running()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<Main_Screen*>(running()->getChildren().front()), nullptr);
}

TEST_F(MapLayerFaults, SecondReplaceAfterAPickStartsNothing)
{
    storeLevels(7);
    addLevel(3);
    MapLayer* map = show();
    tapOn(map->completeNode(3));
    runFor(0.55f);
    ASSERT_EQ(built[3], 1);
    // Called while the fade into level 3 runs; a second build would put another scene on top of
    // the change already under way.
    map->replace(0.0f);
    EXPECT_EQ(built[3], 1);
    runFor(1.2f);
    EXPECT_EQ(running()->getName(), "level 3");
}

TEST_F(MapLayerFaults, CancelledTouchLeavesTheListAndPanningWorksAgain)
{
    storeLevels(1);
    MapLayer* map = show();
    touch(eng::TouchPhase::Began, 0, kEmptySpot);
    touch(eng::TouchPhase::Cancelled, 0, kEmptySpot);
    EXPECT_EQ(map->heldTouches(), 0u);
    // The new finger has another id on purpose: if touch 0 were still listed, this would be a
    // second finger and the map would not pan.
    drag(kEmptySpot, -200.0f, 0.0f, 1);
    EXPECT_FLOAT_EQ(map->getPositionX(), -200.0f);
}

TEST_F(MapLayerFaults, HomeTestUsesTheScenesSpaceNotTheBackgroundsSpace)
{
    // In the default layout the lower left corner of "bg" is at the scene's origin, so both spaces
    // agree and a mix-up would go unnoticed. With the centre at 1371.5 the left edge is at 300,
    // and scene x 50 becomes -250 in "bg" space.
    MapLayout shifted;
    shifted.bgCentreX = 1071.5 + 300.0; // "bg" space is the scene's space moved 300 points right
    writeMapScene(assets, shifted);
    storeLevels(1);
    MapLayer* map = show();
    drag(kEmptySpot, -100.0f); // panned: the scene itself is no longer at the origin
    ASSERT_FLOAT_EQ(map->getPositionX(), -100.0f);

    const eng::Vec2 homeCentre = centreOf(map->homeButton());
    const eng::Rect homeBox = map->homeButton()->getBoundingBox();
    // The premise: in "bg" space the same touch lies outside the button's box.
    ASSERT_FALSE(homeBox.containsPoint(map->bgNode()->convertToNodeSpace(homeCentre)));
    // And a touch whose "bg" point would fall in the box is not on the button.
    const eng::Vec2 decoy = map->bgNode()->convertToWorldSpace(map->homeButton()->getPosition());
    // The button's position read as a "bg" point lands 300 points to the right of the button in
    // the scene, so nothing may react.
    tapAt(decoy);
    EXPECT_EQ(map->homeButton()->getOpacity(), 255);
    EXPECT_FALSE(map->isLeaving());

    tapAt(homeCentre);
    EXPECT_EQ(map->homeButton()->getOpacity(), 250);
    EXPECT_TRUE(map->isLeaving());
}

} // namespace
