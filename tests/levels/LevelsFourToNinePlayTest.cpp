/*
 * Plays levels 4 to 9 from the map to a win, a loss or a button press, and checks the stars, the
 * saved progress and the scene that follows. The tests loop over the rows of winCases() and bring
 * a level to its end through winFromMap or loseFromMap, which pick it on the map first and then
 * tick until a panel opens. The pick sets the fixture's `level`, which the later steps read, so it
 * has to come before them. A round that leaves the level sets `level` to null, because the old
 * scene is no longer the one on screen.
 */
#include "app/Globals.h"
#include "app/Main_Screen.h"
#include "app/MapLayer.h"
#include "app/StoredKeys.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "levels/scenes/Level_4_Class.h"
#include "levels/scenes/Level_5_Class.h"
#include "levels/scenes/Level_6_Class.h"
#include "levels/scenes/Level_7_Class.h"
#include "levels/scenes/Level_8_Class.h"
#include "levels/scenes/Level_9_Class.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelFixture.h"

#include <string>
#include <vector>

namespace {

// Levels 4 to 9 played from the map on their demo scenes, as a player would.
class LevelsFourToNinePlayTest : public LevelFixture {
protected:
    // Picks `number` on the map and waits for its level to run on its own.
    void pickOnMap(int number)
    {
        // The ASSERT macros return only from the function they stand in, so the callers wrap this
        // helper in ASSERT_NO_FATAL_FAILURE to stop as well.
        MapLayer* map = openMap(number);
        ASSERT_NE(map, nullptr);
        ASSERT_NE(map->completeNode(number), nullptr);
        tapOn(map->completeNode(number));
        runFor(0.6f);
        // The cast gives null when the settled scene is something other than a level, so a pick
        // that stayed on the map stops here and not at a later use of `level`.
        level = dynamic_cast<LevelScene*>(settledScene());
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->number(), number);
        EXPECT_EQ(Loadlevel, number);
        tick();
    }
    void tapNodes(const std::vector<std::string>& names)
    {
        // A piece is looked up only when its turn comes, with a tick after each tap, so what one
        // tap changes is in place before the next lookup. A piece that has gone by then fails
        // under its own name.
        for (const std::string& name : names) {
            LHSprite* piece = sprite(name);
            ASSERT_NE(piece, nullptr) << name;
            tapOn(piece);
            tick();
        }
    }
    // Plays until a panel opens or 20 s have passed.
    void playOn()
    {
        // At 60 ticks a second the limit is 1200 ticks. The loop ends on either panel or on the
        // limit and judges nothing itself, so the callers must check which of the three it was.
        for (int frame = 0;
             frame < 60 * 20 && !level->completePanel().isOpen() && !level->hud().failedPanel(); ++frame)
            tick();
    }
    int starsShown() const
    {
        // A null entry stands for a star that is not shown, so the count is of the entries that
        // are set.
        int stars = 0;
        for (eng::Sprite* star : level->completePanel().stars())
            stars += star ? 1 : 0;
        return stars;
    }
    // Wins the level from the map with `taps`; answers through gtest.
    void winFromMap(int number, const std::vector<std::string>& taps)
    {
        ASSERT_NO_FATAL_FAILURE(pickOnMap(number));
        ASSERT_NO_FATAL_FAILURE(tapNodes(taps));
        playOn();
        // Also the place where a lost level shows up, since playOn() returns just the same when
        // the failed panel opens.
        ASSERT_TRUE(level->completePanel().isOpen()) << "not won within 20 s";
        EXPECT_FALSE(level->isLevelFailed());
    }
    void loseFromMap(int number)
    {
        // No tap follows the pick: the level has to be lost by running on its own.
        ASSERT_NO_FATAL_FAILURE(pickOnMap(number));
        playOn();
        ASSERT_NE(level->hud().failedPanel(), nullptr) << "not lost within 20 s";
        EXPECT_FALSE(level->completePanel().isOpen());
    }
    // The scene a button's transition leads to, once it runs on its own.
    eng::Scene* leadsTo()
    {
        // The target is noted from the transition before settledScene() lets the change run out.
        // If another change took over on the way, the two scenes would differ. EXPECT is used
        // because ASSERT cannot return from a function with a result.
        auto* transition = nextTransition();
        EXPECT_NE(transition, nullptr) << "no scene change";
        eng::Scene* next = transition ? transition->getInScene() : nullptr;
        eng::Scene* settled = settledScene();
        EXPECT_EQ(settled, next);
        return settled;
    }
};

// One row for a level, with tap lists that name pieces of its demo scene. The order counts, as
// tapNodes taps them one after another.
struct WinCase {
    int level;
    std::vector<std::string> threeStars; // taps, in order
    std::vector<std::string> twoStars;   // taps that take the star whistle; empty: none
};

// The table is built on the first call and then shared by reference, so the rows stay valid for
// the whole run.
const std::vector<WinCase>& winCases()
{
    // On level 8 the bomb alone wins with two stars, and tapping Box_3_1 after it makes three.
    // Levels 4 and 9 have no two-star way.
    static const std::vector<WinCase> cases = {
        {4, {"Bomb"}, {}},
        {5, {"Box_2_2"}, {"Box_2_1"}},
        {6, {"Box_3_2"}, {"Box_3_1"}},
        {7, {"Box_3_1"}, {"Box_2_2"}},
        {8, {"Bomb", "Box_3_1"}, {"Bomb"}},
        {9, {"Box_1_3", "Bomb"}, {}},
    };
    return cases;
}

// Progress is checked in both globals and both stored values: a win of level 4 has to leave 5 in
// the four of them.
TEST_F(LevelsFourToNinePlayTest, TheIntendedTapsWinWithThreeStarsAndUnlockTheNextLevel)
{
    for (const WinCase& c : winCases()) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(winFromMap(c.level, c.threeStars));
        EXPECT_EQ(starsShown(), 3);
        EXPECT_EQ(level->starPenalty(), 0);
        EXPECT_EQ(DEFAULT_LEVEL, c.level + 1);
        EXPECT_EQ(CURRENT_LEVEL, c.level + 1);
        EXPECT_EQ(storedInt(kKeyDefaultLevel), c.level + 1);
        EXPECT_EQ(storedInt(kKeyCurrentLevel), c.level + 1);
    }
}

TEST_F(LevelsFourToNinePlayTest, TakingTheStarWhistleOnTheWayWinsWithTwoStars)
{
    for (const WinCase& c : winCases()) {
        if (c.twoStars.empty()) continue;
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(winFromMap(c.level, c.twoStars));
        EXPECT_EQ(starsShown(), 2);
        EXPECT_EQ(storedInt(kKeyDefaultLevel), c.level + 1);
    }
}

// The progress expected is the level's own number, one less than after a win: 4 stays 4 in the
// globals and in the store.
TEST_F(LevelsFourToNinePlayTest, DoingNothingLosesAndStoresNothing)
{
    for (const WinCase& c : winCases()) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(loseFromMap(c.level));
        EXPECT_TRUE(level->isLevelFailed());
        EXPECT_TRUE(eng::Director::instance().isPaused());
        EXPECT_EQ(DEFAULT_LEVEL, c.level);
        EXPECT_EQ(storedInt(kKeyDefaultLevel), c.level);
        EXPECT_EQ(storedInt(kKeyCurrentLevel), c.level);
    }
}

TEST_F(LevelsFourToNinePlayTest, TheFirstOfFallAndGoalDecides)
{
    for (const WinCase& c : winCases()) {
        SCOPED_TRACE(c.level);
        // Won first: a later fall opens no failed panel.
        ASSERT_NO_FATAL_FAILURE(winFromMap(c.level, c.threeStars));
        // Only the height changes: the ball keeps its x and is put at y 20, low enough to count as
        // a fall.
        pin(level->ball(), {level->ball()->getPositionX(), 20.0f});
        runFor(1.5f);
        EXPECT_FALSE(level->isLevelFailed());
        EXPECT_EQ(level->hud().failedPanel(), nullptr);

        // Fallen first: a later goal neither wins nor stores progress.
        ASSERT_NO_FATAL_FAILURE(pickOnMap(c.level));
        pin(level->ball(), {level->ball()->getPositionX(), 20.0f});
        tick();
        ASSERT_TRUE(level->isLevelFailed());
        // Levels 4 and 5 have their goal at Net_2_2, the other four at Net_1_2. With the wrong net
        // the contact would be no goal, and the checks below would pass without testing anything.
        contact(level->ball(), node(c.level == 4 || c.level == 5 ? "Net_2_2" : "Net_1_2"));
        runFor(2.0f);
        // A counted goal sets the state to 1, so 0 shows that the contact was ignored. The two
        // seconds before it outlast the wait between goal and panel.
        EXPECT_EQ(level->levelState(), 0);
        EXPECT_FALSE(level->completePanel().isOpen());
        EXPECT_EQ(storedInt(kKeyDefaultLevel), c.level);
    }
}

// A button together with the state it is pressed in. The home, map and replay items come from the
// same HUD calls after a pause and after a loss.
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
    // Without a default the compiler can warn of an enumerator that has no case. HudRetry breaks
    // out to the last return, which also gives the function a result on each path.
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

TEST_F(LevelsFourToNinePlayTest, EveryButtonLeavesOnceForItsScene)
{
    const Way ways[] = {Way::CompleteHome, Way::CompleteRetry, Way::CompleteNext, Way::PauseHome,
                        Way::PauseMap,     Way::PauseReplay,   Way::FailedHome,   Way::FailedMap,
                        Way::FailedReplay, Way::HudRetry};
    for (const WinCase& c : winCases()) {
        for (Way way : ways) {
            SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << wayName(way));
            eng::Node* button = nullptr;
            switch (way) {
            case Way::CompleteHome:
            case Way::CompleteRetry:
            case Way::CompleteNext: {
                ASSERT_NO_FATAL_FAILURE(winFromMap(c.level, c.threeStars));
                // Lets the opened panel run for a second before one of its buttons is pressed.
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
                // The cast to the base class gives the whole conditional the type eng::Node*.
                button = way == Way::PauseHome  ? static_cast<eng::Node*>(level->hud().homeItem())
                         : way == Way::PauseMap ? level->hud().mapItem()
                                                : level->hud().replayItem();
                break;
            case Way::FailedHome:
            case Way::FailedMap:
            case Way::FailedReplay:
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
            // Picking the level has already written this line, so the count is taken just before
            // the press and compared as a difference.
            const int inits = lineCount("DID INIT OK");
            tapOn(button);
            // A second press in the same frame starts no second change.
            tapOn(button);
            eng::Scene* next = leadsTo();
            level = nullptr;
            ASSERT_NE(next, nullptr);
            EXPECT_FALSE(eng::Director::instance().isPaused());
            // Of these levels only 5 goes straight on with Next, to level 6. Next on the others
            // lands on the map, in the last branch below.
            const bool toLevel = way == Way::CompleteRetry || way == Way::PauseReplay ||
                                 way == Way::FailedReplay || way == Way::HudRetry ||
                                 (way == Way::CompleteNext && c.level == 5);
            if (toLevel) {
                auto* again = dynamic_cast<LevelScene*>(next);
                ASSERT_NE(again, nullptr);
                EXPECT_NE(again, old);
                EXPECT_EQ(again->number(), way == Way::CompleteNext ? 6 : c.level);
                EXPECT_EQ(lineCount("DID INIT OK"), inits + 1) << "one new level";
                if (way == Way::CompleteNext) {
                    EXPECT_EQ(Loadlevel, 6);
                }
            } else if (way == Way::CompleteHome || way == Way::PauseHome || way == Way::FailedHome) {
                bool mainScreen = false;
                // The main screen is a child of its scene, while the map is a scene itself and can
                // be cast directly.
                for (eng::Node* child : next->getChildren())
                    mainScreen = mainScreen || dynamic_cast<Main_Screen*>(child) != nullptr;
                EXPECT_TRUE(mainScreen);
            } else {
                EXPECT_NE(dynamic_cast<MapLayer*>(next), nullptr);
            }
        }
    }
}

} // namespace
