#include "app/Globals.h"
#include "app/Main_Screen.h"
#include "app/MapLayer.h"
#include "app/StoredKeys.h"
#include "engine/director/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelPlayFixture.h"
#include "tests/levels/PlayCases.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Every built level played from the map on its demo scene: won, lost, and left by each button.
class LevelsPlayedFromTheMapTest : public LevelPlayFixture, public testing::WithParamInterface<PlayCase> {
protected:
    const PlayCase& c = GetParam();
    const LevelDescription& description = descriptionOf(GetParam().level);
};

// The levels whose demo scene has a star whistle on a way to the net.
class StarWhistleLevelsTest : public LevelsPlayedFromTheMapTest {};
// The levels with a fall test.
class LosableLevelsTest : public LevelsPlayedFromTheMapTest {};

std::vector<PlayCase> withStarWhistle()
{
    std::vector<PlayCase> found;
    for (const PlayCase& c : playCases()) {
        if (!c.twoStars.empty()) found.push_back(c);
    }
    return found;
}

std::vector<PlayCase> thatCanBeLost()
{
    std::vector<PlayCase> found;
    for (const PlayCase& c : playCases()) {
        if (LevelPlayFixture::descriptionOf(c.level).hasFallTest) found.push_back(c);
    }
    return found;
}

std::string levelName(const testing::TestParamInfo<PlayCase>& info)
{
    return "Level" + std::to_string(info.param.level);
}

class MapDragTest : public LevelPlayFixture {};

TEST_F(MapDragTest, ADragBringsEachLevelsButtonOnTheScreenWithoutPickingOne)
{
    for (int number = 1; number <= MapLayer::kLevelCount; ++number) {
        SCOPED_TRACE(number);
        MapLayer* map = openMap(MapLayer::kLevelCount);
        ASSERT_NE(map, nullptr);
        ASSERT_NO_FATAL_FAILURE(panTo(map, number));
        runFor(1.0f);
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
    if (description.nextLevel != 0) return;

    runFor(1.0f); // the stars settle
    tapOn(level->completePanel().button(CompletePanel::Button::Next));
    auto* map = dynamic_cast<MapLayer*>(settledScene());
    level = nullptr;
    ASSERT_NE(map, nullptr);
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
    if (!description.hasFallTest || net.empty()) return;
    // Fallen first: a later goal neither wins nor stores progress.
    ASSERT_NO_FATAL_FAILURE(pickOnMap(c.level));
    pin(level->ball(), {level->ball()->getPositionX(), 20.0f});
    tick();
    ASSERT_TRUE(level->isLevelFailed());
    contact(level->ball(), node(net));
    runFor(2.0f);
    EXPECT_EQ(level->levelState(), 0);
    EXPECT_FALSE(level->completePanel().isOpen());
    EXPECT_EQ(storedInt(kKeyDefaultLevel), c.level);
}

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
        tapOn(button);
        // A second press in the same frame starts no second change.
        tapOn(button);
        eng::Scene* next = leadsTo();
        level = nullptr;
        ASSERT_NE(next, nullptr);
        EXPECT_FALSE(eng::Director::instance().isPaused());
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
            bool mainScreen = false;
            for (eng::Node* child : next->getChildren())
                mainScreen = mainScreen || dynamic_cast<Main_Screen*>(child) != nullptr;
            EXPECT_TRUE(mainScreen);
        } else {
            EXPECT_NE(dynamic_cast<MapLayer*>(next), nullptr);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltLevel, LevelsPlayedFromTheMapTest, testing::ValuesIn(playCases()),
                         levelName);
INSTANTIATE_TEST_SUITE_P(EveryBuiltLevel, StarWhistleLevelsTest, testing::ValuesIn(withStarWhistle()),
                         levelName);
INSTANTIATE_TEST_SUITE_P(EveryBuiltLevel, LosableLevelsTest, testing::ValuesIn(thatCanBeLost()), levelName);

} // namespace
