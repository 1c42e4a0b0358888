/*
 * Plays the built levels from the map to a win, a loss or a button press, with one GoogleTest
 * parameter for each play case. Two filters pick the cases that have a two-star way or a fall
 * test, and each filter feeds a suite of its own. A test picks its level through the fixture,
 * which sets `level`, and then compares stars, progress and the next scene with the level's
 * description. The last test presses a button between the goal and its panel and follows both the
 * old level and the new scene through the fade.
 */
#include "app/Globals.h"
#include "app/Main_Screen.h"
#include "app/MapLayer.h"
#include "app/StoredKeys.h"
#include "engine/core/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/input/Touch.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelPlayFixture.h"
#include "tests/levels/PlayCases.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <string>
#include <vector>

namespace {

// Every built level played from the map on its demo scene: won, lost, and left by each button.
class LevelsPlayedFromTheMapTest : public LevelPlayFixture, public testing::WithParamInterface<PlayCase> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so these initialisers can
    // already read it, and the test bodies can use `c` and `description` directly.
    const PlayCase& c = GetParam();
    const LevelDescription& description = descriptionOf(GetParam().level);
};

// The levels whose demo scene has a star whistle on a way to the net.
class StarWhistleLevelsTest : public LevelsPlayedFromTheMapTest {};
// The levels with a fall test.
class LosableLevelsTest : public LevelsPlayedFromTheMapTest {};

// An empty two-star list means that the demo scene offers no such way. Dropping those cases here
// saves the test from having to skip them.
std::vector<PlayCase> withStarWhistle()
{
    std::vector<PlayCase> found;
    for (const PlayCase& c : playCases()) {
        if (!c.twoStars.empty()) found.push_back(c);
    }
    return found;
}

// Runs while the tests are being registered, before a fixture object exists, so it can use only
// what the fixture offers as static.
std::vector<PlayCase> thatCanBeLost()
{
    std::vector<PlayCase> found;
    for (const PlayCase& c : playCases()) {
        if (LevelPlayFixture::descriptionOf(c.level).hasFallTest) found.push_back(c);
    }
    return found;
}

// GoogleTest wants names of letters, digits and underscores, without duplicates in a suite. Level
// 12 becomes Level12, so two cases for one level would clash.
std::string levelName(const testing::TestParamInfo<PlayCase>& info)
{
    return "Level" + std::to_string(info.param.level);
}

// Takes no parameter: the one test loops over the map's levels by itself, whether or not they have
// a play case.
class MapDragTest : public LevelPlayFixture {};

TEST_F(MapDragTest, ADragBringsEachLevelsButtonOnTheScreenWithoutPickingOne)
{
    for (int number = 1; number <= MapLayer::kLevelCount; ++number) {
        SCOPED_TRACE(number);
        // Opened again for each level at the last one, so that a drag does not start from where
        // the one before it ended.
        MapLayer* map = openMap(MapLayer::kLevelCount);
        ASSERT_NE(map, nullptr);
        ASSERT_NO_FATAL_FAILURE(panTo(map, number));
        runFor(1.0f);
        // A drag ends on a button that could take it for a tap. A second later the map must still
        // be the running scene.
        EXPECT_EQ(settledScene(), map) << "the drag picked a level";
    }
}

TEST_P(LevelsPlayedFromTheMapTest, TheIntendedTapsWinWithThreeStarsAndUnlockTheNextLevel)
{
    ASSERT_NO_FATAL_FAILURE(winFromMap(c.level, c.threeStars));
    EXPECT_EQ(starsShown(), 3);
    EXPECT_EQ(level->starPenalty(), 0);
    EXPECT_EQ(DEFAULT_LEVEL, c.level + 1);
    EXPECT_EQ(CURRENT_LEVEL, c.level + 1);
    EXPECT_EQ(storedInt(kKeyDefaultLevel), c.level + 1);
    EXPECT_EQ(storedInt(kKeyCurrentLevel), c.level + 1);
    // A `nextLevel` other than 0 means that Next goes straight to that level, which the button
    // test checks. The rest of this test is for the levels whose Next leads back to the map.
    if (description.nextLevel != 0) return;

    runFor(1.0f); // the stars settle
    tapOn(level->completePanel().button(CompletePanel::Button::Next));
    auto* map = dynamic_cast<MapLayer*>(settledScene());
    level = nullptr;
    ASSERT_NE(map, nullptr);
    // There is no button past the last level, so a win of that one looks at the last button again.
    const int next = std::min(c.level + 1, MapLayer::kLevelCount);
    ASSERT_NE(map->completeNode(next), nullptr);
    EXPECT_TRUE(map->completeNode(next)->isVisible()) << "the next level is open";
}

TEST_P(StarWhistleLevelsTest, TakingTheStarWhistleOnTheWayWinsWithTwoStars)
{
    ASSERT_NO_FATAL_FAILURE(winFromMap(c.level, c.twoStars));
    EXPECT_EQ(starsShown(), 2);
    EXPECT_EQ(storedInt(kKeyDefaultLevel), c.level + 1);
}

// Only cases with a fall test get here, since without one a level left alone could not end in the
// failed panel that loseFromMap() waits for.
TEST_P(LosableLevelsTest, DoingNothingLosesAndStoresNothing)
{
    ASSERT_NO_FATAL_FAILURE(loseFromMap(c.level));
    EXPECT_TRUE(level->isLevelFailed());
    EXPECT_TRUE(eng::Director::instance().isPaused());
    EXPECT_EQ(DEFAULT_LEVEL, c.level);
    EXPECT_EQ(storedInt(kKeyDefaultLevel), c.level);
    EXPECT_EQ(storedInt(kKeyCurrentLevel), c.level);
}

TEST_P(LevelsPlayedFromTheMapTest, TheFirstOfFallAndGoalDecides)
{
    // Won first: a later fall opens no failed panel.
    ASSERT_NO_FATAL_FAILURE(winFromMap(c.level, c.threeStars));
    pin(level->ball(), {level->ball()->getPositionX(), 20.0f});
    runFor(1.5f);
    EXPECT_FALSE(level->isLevelFailed());
    EXPECT_EQ(level->hud().failedPanel(), nullptr);

    const std::string net = goalNetOf(description);
    // The second half needs a fall to come first and a net to touch after it. A level that lacks
    // either ends its test here, with the first half checked.
    if (!description.hasFallTest || net.empty()) return;
    // Fallen first: a later goal neither wins nor stores progress.
    ASSERT_NO_FATAL_FAILURE(pickOnMap(c.level));
    pin(level->ball(), {level->ball()->getPositionX(), 20.0f});
    tick();
    ASSERT_TRUE(level->isLevelFailed());
    // The net is looked up in the newly picked level. The name was worked out from the description
    // and does not depend on the level that was won above.
    contact(level->ball(), node(net));
    runFor(2.0f);
    EXPECT_EQ(level->levelState(), 0);
    EXPECT_FALSE(level->completePanel().isOpen());
    EXPECT_EQ(storedInt(kKeyDefaultLevel), c.level);
}

// A button and the state it is pressed in. The last test uses only HudRetry, PauseHome and
// PauseMap, for the change it asks for before the panel.
enum class Way {
    CompleteHome,
    CompleteRetry,
    CompleteNext,
    PauseHome,
    PauseMap,
    PauseReplay,
    FailedHome,
    FailedMap,
    FailedReplay,
    HudRetry
};

const char* wayName(Way way)
{
    // No default, so that the compiler can warn of an enumerator without a case. HudRetry falls to
    // the return at the end.
    switch (way) {
    case Way::CompleteHome:
        return "complete home";
    case Way::CompleteRetry:
        return "complete retry";
    case Way::CompleteNext:
        return "complete next";
    case Way::PauseHome:
        return "pause home";
    case Way::PauseMap:
        return "pause map";
    case Way::PauseReplay:
        return "pause replay";
    case Way::FailedHome:
        return "failed home";
    case Way::FailedMap:
        return "failed map";
    case Way::FailedReplay:
        return "failed replay";
    case Way::HudRetry:
        break;
    }
    return "HUD retry";
}

bool isMainScreen(eng::Scene* scene)
{
    // The main screen is a child of its scene and not the scene itself, so a cast of the scene
    // would not find it.
    for (eng::Node* child : scene->getChildren()) {
        if (dynamic_cast<Main_Screen*>(child)) return true;
    }
    return false;
}

TEST_P(LevelsPlayedFromTheMapTest, EveryButtonLeavesOnceForItsScene)
{
    const Way ways[] = {Way::CompleteHome, Way::CompleteRetry, Way::CompleteNext, Way::PauseHome,
                        Way::PauseMap,     Way::PauseReplay,   Way::FailedHome,   Way::FailedMap,
                        Way::FailedReplay, Way::HudRetry};
    for (Way way : ways) {
        SCOPED_TRACE(wayName(way));
        eng::Node* button = nullptr;
        switch (way) {
        case Way::CompleteHome:
        case Way::CompleteRetry:
        case Way::CompleteNext: {
            ASSERT_NO_FATAL_FAILURE(winFromMap(c.level, c.threeStars));
            runFor(1.0f);
            const auto which = way == Way::CompleteHome    ? CompletePanel::Button::Home
                               : way == Way::CompleteRetry ? CompletePanel::Button::Retry
                                                           : CompletePanel::Button::Next;
            button = level->completePanel().button(which);
            break;
        }
        case Way::PauseHome:
        case Way::PauseMap:
        case Way::PauseReplay:
            ASSERT_NO_FATAL_FAILURE(pickOnMap(c.level));
            tapOn(level->hud().pauseItem());
            button = way == Way::PauseHome  ? static_cast<eng::Node*>(level->hud().homeItem())
                     : way == Way::PauseMap ? level->hud().mapItem()
                                            : level->hud().replayItem();
            break;
        case Way::FailedHome:
        case Way::FailedMap:
        case Way::FailedReplay:
            // A level without a fall test has no failed panel to press, so these three ways are
            // left out for it.
            if (!description.hasFallTest) continue;
            ASSERT_NO_FATAL_FAILURE(loseFromMap(c.level));
            button = way == Way::FailedHome  ? static_cast<eng::Node*>(level->hud().homeItem())
                     : way == Way::FailedMap ? level->hud().mapItem()
                                             : level->hud().replayItem();
            break;
        case Way::HudRetry:
            ASSERT_NO_FATAL_FAILURE(pickOnMap(c.level));
            button = level->hud().retryItem();
            break;
        }
        ASSERT_NE(button, nullptr);
        LevelScene* old = level;
        const int inits = lineCount("DID INIT OK");
        // Failed home, map and replay are not counted here: the dip of the pause button is
        // expected only after the pause button was pressed.
        const bool paused = way == Way::PauseHome || way == Way::PauseMap || way == Way::PauseReplay;
        const bool replay = way == Way::PauseReplay || way == Way::FailedReplay;
        // Both scales are taken before the press, as the measure for the bounces that are checked
        // in the middle of the fade.
        const float buttonAtRest = button->getScaleX();
        const float pauseAtRest = old->hud().pauseItem()->getScaleX();
        b2Body* ball = old->ball()->getBox2dBody();
        // A ball at rest or asleep would stay put even in a running level. Waking it with a speed
        // along y makes its height change as soon as the physics steps, so a frozen level shows.
        ball->SetLinearVelocity(b2Vec2(0.0f, 2.0f));
        ball->SetAwake(true);
        // A copy: GetPosition() returns a reference into the body, which would follow the ball and
        // make the later comparison always equal.
        const b2Vec2 ballAt = ball->GetPosition();
        tapOn(button);
        // A second press in the same frame starts no second change.
        tapOn(button);
        // A quarter of a second into the fade the old level still runs.
        runFor(0.25f);
        // The body may still be read here, since the old level lives on until the fade ends. After
        // leadsTo() below it must not be.
        EXPECT_NE(ball->GetPosition().y, ballAt.y) << "the old level's ball moves on under the fade";
        // The replay buttons are left out, as no bounce is expected of them.
        if (!replay) {
            EXPECT_LT(button->getScaleX(), buttonAtRest) << "the pressed button's bounce is under way";
        }
        if (paused) {
            EXPECT_LT(old->hud().pauseItem()->getScaleX(), pauseAtRest)
                << "the pause button dips in the fade";
        }
        eng::Scene* next = leadsTo();
        // The old level goes with the end of the fade. From here on `old` serves only as an
        // address to compare with.
        level = nullptr;
        ASSERT_NE(next, nullptr);
        EXPECT_FALSE(eng::Director::instance().isPaused());
        // Next counts as a way to a level only if the description names one. With 0 it ends in the
        // last branch, on the map.
        const bool straightOn = way == Way::CompleteNext && description.nextLevel != 0;
        const bool toLevel = way == Way::CompleteRetry || way == Way::PauseReplay ||
                             way == Way::FailedReplay || way == Way::HudRetry || straightOn;
        if (toLevel) {
            auto* again = dynamic_cast<LevelScene*>(next);
            ASSERT_NE(again, nullptr);
            EXPECT_NE(again, old);
            EXPECT_EQ(again->number(), straightOn ? description.nextLevel : c.level);
            EXPECT_EQ(lineCount("DID INIT OK"), inits + 1) << "one new level";
            if (straightOn) {
                EXPECT_EQ(Loadlevel, description.nextLevel);
            }
        } else if (way == Way::CompleteHome || way == Way::PauseHome || way == Way::FailedHome) {
            EXPECT_TRUE(isMainScreen(next));
        } else {
            EXPECT_NE(dynamic_cast<MapLayer*>(next), nullptr);
        }
    }
}

// A scene change asked for between the goal and its panel. The old level runs on under the fade:
// a panel due before the fade ends opens there and stores the progress, once, as it would have
// if the level had stayed; a panel due later never opens, as the old level goes at the fade's
// end.
TEST_P(LevelsPlayedFromTheMapTest, AChangeBeforeThePanelStoresTheProgressOnceIfThePanelIsDueInItsFade)
{
    struct Change {
        const char* name;
        Way way;     // HudRetry, PauseHome or PauseMap
        float ahead; // seconds before the panel is due
        bool opens;  // within the fade: 0.5 s, 1.0 s for the map
    };
    // A panel opens if `ahead` is shorter than the fade. For the map, with its 1.0 s, 0.6 s is
    // early enough and 1.2 s is not; for a retry, with 0.5 s, 0.3 s is early enough and 0.7 s is
    // not.
    const Change changes[] = {
        {"HUD retry 0.3 s before the panel", Way::HudRetry, 0.3f, true},
        {"pause then home 0.3 s before the panel", Way::PauseHome, 0.3f, true},
        {"pause then map 0.6 s before the panel", Way::PauseMap, 0.6f, true},
        {"HUD retry 0.7 s before the panel", Way::HudRetry, 0.7f, false},
        {"pause then map 1.2 s before the panel", Way::PauseMap, 1.2f, false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        ASSERT_NO_FATAL_FAILURE(reachTheGoalFromMap(c.level, c.threeStars));
        // The panel is due 1.5 s after the goal, so with 0.3 s ahead the change is asked for 1.2 s
        // after it.
        runFor(1.5f - change.ahead);
        ASSERT_FALSE(level->completePanel().isOpen());
        // Held past the fade, which would otherwise free it.
        const eng::RefPtr<LevelScene> old(level);
        const int popups = soundCount("Popup.mp3");
        // Counted after the pick, so that later only levels built by the change add to it.
        const int inits = lineCount("DID INIT OK");
        if (change.way == Way::HudRetry) {
            tapOn(level->hud().retryItem());
        } else {
            tapOn(level->hud().pauseItem());
            ASSERT_TRUE(eng::Director::instance().isPaused());
            // No tick lies between the two presses, so the pause takes nothing off the time left
            // until the panel.
            tapOn(change.way == Way::PauseHome ? level->hud().homeItem() : level->hud().mapItem());
        }
        ASSERT_TRUE(old->isLeaving());
        // From here the test follows the old level through `old`, which keeps it alive, and the
        // fixture's pointer no longer names a running level.
        level = nullptr;
        eng::TransitionScene* fade = nextTransition();
        ASSERT_NE(fade, nullptr);
        eng::Scene* next = fade->getInScene();
        if (change.opens) {
            runFor(change.ahead);
            // If the fade were already over, the open panel would prove nothing about a level that
            // is on its way out.
            ASSERT_EQ(running(), fade) << "the panel is due within the fade";
            ASSERT_TRUE(old->completePanel().isOpen());
            // Its buttons start nothing: the fade takes no touch, and a leaving level no press.
            const int sounded = soundCount("Button.mp3");
            for (auto which :
                 {CompletePanel::Button::Home, CompletePanel::Button::Retry, CompletePanel::Button::Next}) {
                eng::Sprite* button = old->completePanel().button(which);
                ASSERT_NE(button, nullptr);
                // Two ways in are tried: the tap goes the normal way and meets the fade, and then
                // the touch is handed straight to the old level, which must turn it down by
                // itself.
                tapOn(button);
                const eng::Vec2 at = centreOf(button);
                eng::Touch* touch = eng::Touch::create(0, at, at);
                old->onTouchesBegan({touch}, nullptr);
            }
            EXPECT_EQ(soundCount("Button.mp3"), sounded);
            // For a retry the new level was built at the press, so one more line is due already.
            // Home and map build no level.
            EXPECT_EQ(lineCount("DID INIT OK"), inits + (change.way == Way::HudRetry ? 1 : 0));
            tick();
            EXPECT_EQ(running(), fade) << "no second change";
        }
        EXPECT_EQ(settledScene(), next);
        // Reading the panel after the fade is possible only because `old` still holds the level.
        EXPECT_EQ(old->completePanel().isOpen(), change.opens);
        EXPECT_EQ(soundCount("Popup.mp3"), popups + (change.opens ? 1 : 0));
        // For level 12 this is 13 if the panel opened in the fade and 12 if it did not.
        const int progress = change.opens ? c.level + 1 : c.level;
        EXPECT_EQ(DEFAULT_LEVEL, progress);
        // The map keeps its in-memory copy at 45 at most, also past a win of level 45.
        EXPECT_EQ(CURRENT_LEVEL, change.way == Way::PauseMap ? std::min(progress, 45) : progress);
        EXPECT_EQ(storedInt(kKeyDefaultLevel), progress);
        EXPECT_EQ(storedInt(kKeyCurrentLevel), progress);

        // The change ends on its own scene, which runs on unpaused.
        runFor(2.0f);
        EXPECT_EQ(running(), next);
        EXPECT_FALSE(eng::Director::instance().isPaused());
        // Two seconds are longer than the 1.2 s of the latest panel, so one that still came after
        // the fade would be heard here.
        EXPECT_EQ(soundCount("Popup.mp3"), popups + (change.opens ? 1 : 0));
        if (change.way == Way::HudRetry) {
            auto* again = dynamic_cast<LevelScene*>(next);
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(again->number(), c.level);
            EXPECT_EQ(lineCount("DID INIT OK"), inits + 1) << "one new level";
        } else if (change.way == Way::PauseMap) {
            auto* map = dynamic_cast<MapLayer*>(next);
            ASSERT_NE(map, nullptr);
            // Built before the old level's panel stored its progress, it shows that progress once
            // its fade is over: the highest open level is open and pulses alone.
            const int highest = std::min(progress, 45);
            // After a win of level 45 the progress is 46, but the last button is 45, so that is
            // the one looked at.
            EXPECT_TRUE(map->completeNode(highest)->isVisible());
            EXPECT_FALSE(map->nonCompleteNode(highest)->isVisible());
            EXPECT_GT(map->completeNode(highest)->getNumberOfRunningActions(), 0u);
            // The neighbours are looked at only where they exist: level 1 has none below it, and
            // 45 none above.
            if (highest > 1) {
                EXPECT_EQ(map->completeNode(highest - 1)->getNumberOfRunningActions(), 0u);
            }
            if (highest < 45) {
                EXPECT_FALSE(map->completeNode(highest + 1)->isVisible());
            }
        } else {
            EXPECT_TRUE(isMainScreen(next));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltLevel, LevelsPlayedFromTheMapTest, testing::ValuesIn(playCases()),
                         levelName);
INSTANTIATE_TEST_SUITE_P(EveryBuiltLevel, StarWhistleLevelsTest, testing::ValuesIn(withStarWhistle()),
                         levelName);
INSTANTIATE_TEST_SUITE_P(EveryBuiltLevel, LosableLevelsTest, testing::ValuesIn(thatCanBeLost()), levelName);

} // namespace
