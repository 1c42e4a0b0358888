/*
 * Starts levels 4 to 9 directly, without the map, sets off one thing at a time and compares the
 * outcome with a table row for that level. Taps go to named nodes; contacts are reported by hand
 * after pin() has put the ball in place, so no round depends on how the ball would roll. The line
 * counts are exact because start() clears the log first, while sounds are compared with a count
 * taken beforehand. Delays are checked by looking shortly before and shortly after the moment they
 * end.
 */
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/base/LevelLayout.h"
#include "levels/mechanics/HiddenMarker.h"
#include "levels/mechanics/TeleportRing.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelFixture.h"

#include <box2d/box2d.h>
#include <string>
#include <vector>

namespace {

// Each of levels 4 to 9 on its demo scene: the nodes it looks up, its texts, sounds, effects,
// z-orders and delays.
class LevelsFourToNineRulesTest : public LevelFixture {
protected:
    void start(int number)
    {
        // Cleared before the level is built, so that lines written while it starts are counted
        // too, as SetAllVariable is in the goal test. Sound counts are not reset here, so tests
        // must take them as differences.
        logs.clear();
        ASSERT_NE(startLevel(number), nullptr);
        tick();
    }
    template <class M> std::vector<const M*> mechanicsOf() const
    {
        // Picks the level's mechanics of type M, or derived from it, by a cast that gives null for
        // the others. The pointers found are still owned by the level and must not be used once it
        // has gone.
        std::vector<const M*> found;
        for (const auto& m : level->mechanics()) {
            if (auto* one = dynamic_cast<const M*>(m.get())) found.push_back(one);
        }
        return found;
    }
};

// AtOnce means the node is gone as soon as the tap returns. RemovedLater takes it away after the
// row's delay. ParkedLater keeps the node, but moves it to the parking place and fades it out.
enum class Leave { AtOnce, RemovedLater, ParkedLater };

// `sound` tells whether the tap sound plays, `effectZ` is the z-order at which the effect is
// looked for, and `delay` is in seconds and not read for AtOnce.
struct BoxCase {
    int level;
    const char* node;
    const char* line;
    bool sound;
    int effectZ;
    Leave leave;
    float delay;
};

TEST_F(LevelsFourToNineRulesTest, EachBoxLogsPlaysShowsAndLeavesAsItsLevelSays)
{
    // The number in a log line does not follow the node names: on level 5, Box[4] is Box_1_2 and
    // Box[5] is Box_1_1. Box_2_1 there is the one box that makes no tap sound.
    const BoxCase cases[] = {
        {4, "Box_1_2", "Box Touch", true, 10, Leave::AtOnce, 0.0f},
        {5, "Box_1_4", "Box[1] Touch", true, 100, Leave::RemovedLater, 0.1f},
        {5, "Box_1_5", "Box[2] Touch", true, 100, Leave::RemovedLater, 0.1f},
        {5, "Box_2_1", "Box[3] Touch", false, 100, Leave::RemovedLater, 0.1f},
        {5, "Box_1_2", "Box[4] Touch", true, 100, Leave::RemovedLater, 0.1f},
        {5, "Box_1_1", "Box[5] Touch", true, 100, Leave::RemovedLater, 0.1f},
        {5, "Box_2_2", "Box[6] Touch", true, 100, Leave::RemovedLater, 0.1f},
        {6, "Box_3_1", "Box[1] Touch", true, 100, Leave::ParkedLater, 0.3f},
        {6, "Box_3_2", "Box[2] Touch", true, 100, Leave::ParkedLater, 0.3f},
        {6, "Box_3_3", "Box[3] Touch", true, 100, Leave::ParkedLater, 0.3f},
        {7, "Box_3_1", "Box[1] Touch", true, 100, Leave::RemovedLater, 0.1f},
        {7, "Box_2_2", "Box[2] Touch", true, 100, Leave::RemovedLater, 0.1f},
        {8, "Box_3_1", "Box[1] Touch", true, 100, Leave::RemovedLater, 0.1f},
        {9, "Box_1_3", "Box[1] Touch", true, 100, Leave::RemovedLater, 0.1f},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.node);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        LHSprite* box = sprite(c.node);
        ASSERT_NE(box, nullptr);
        // Read before the tap, since the box may be gone or parked afterwards, and the effect has
        // to stand where the box was.
        const eng::Vec2 at = box->getPosition();
        const int taps = soundCount("button_tap.mp3");
        tapOn(box);
        EXPECT_EQ(lineCount(c.line), 1);
        EXPECT_EQ(soundCount("button_tap.mp3"), taps + (c.sound ? 1 : 0));
        const auto shown = effects(c.effectZ);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getPosition(), at);
        if (c.leave == Leave::AtOnce) {
            EXPECT_EQ(node(c.node), nullptr);
            // The box has been removed, so its pointer must not be used again, and there is no
            // delay to test.
            continue;
        }
        // Looks two frames before the delay ends, then two frames after it. The margin keeps the
        // check clear of rounding in the frame times, yet fails if the box leaves noticeably early
        // or late.
        runFor(c.delay - 2 * kFrame);
        EXPECT_NE(node(c.node), nullptr);
        EXPECT_EQ(lineCount("Move_node"), 0);
        runFor(4 * kFrame);
        EXPECT_EQ(lineCount("Move_node"), 1);
        if (c.leave == Leave::ParkedLater) {
            // The pointer is still good here, because a parked box stays in the scene.
            EXPECT_EQ(box->getPosition(), scaled(LevelLayout::kParkAt));
            EXPECT_EQ(box->getOpacity(), 0) << "faded out";
        } else {
            EXPECT_EQ(node(c.node), nullptr);
        }
    }
}

// `parks` separates the whistles that are moved to the parking place from those that are removed.
// `costsStar` marks those whose taking adds one to the star penalty.
struct WhistleCase {
    int level;
    const char* node;
    const char* line;
    bool costsStar;
    bool parks;
};

TEST_F(LevelsFourToNineRulesTest, EachWhistleLogsAndCostsAStarOrNotAsItsLevelSays)
{
    const WhistleCase cases[] = {
        {4, "whistle", "Whistle...", false, false},     {5, "whistle", "Whistle[1]...", true, false},
        {5, "whistle1", "Whistle[2]...", false, false}, {6, "whistle1", "Whistle[1]...", true, true},
        {6, "whistle2", "Whistle[2]...", false, true},  {6, "whistle", "Whistle[3]...", false, true},
        {7, "whistle", "Whistle...", true, false},      {7, "whistle1", "Whistle1...", false, false},
        {8, "whistle", "Whistle...", true, false},      {8, "whistle1", "Whistle1...", false, false},
    };
    for (const WhistleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.node);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        LHSprite* whistle = sprite(c.node);
        ASSERT_NE(whistle, nullptr);
        pin(level->ball(), whistle->getPosition());
        // Both sides of the contact are the ball, so it names neither a net nor the whistle: the
        // level has to find the whistle by where the ball is.
        contact(level->ball(), level->ball());
        EXPECT_EQ(lineCount(c.line), 1);
        // Each round starts the level anew, so the penalty is this whistle's alone.
        EXPECT_EQ(level->starPenalty(), c.costsStar ? 1 : 0);
        EXPECT_EQ(effects(LevelLayout::kEffectZ).size(), 1u);
        if (c.parks) {
            EXPECT_EQ(whistle->getPosition(), scaled(LevelLayout::kParkAt));
        } else {
            EXPECT_EQ(node(c.node), nullptr);
        }
    }
}

// The stars have to be settled when the panel opens and not at the goal, or a whistle taken in
// between would come too late to count.
TEST_F(LevelsFourToNineRulesTest, AStarWhistleTakenBetweenGoalAndPanelStillCostsTheStar)
{
    // The last row is the counter-check: a whistle that costs nothing, taken in the same gap, must
    // leave three stars.
    const WhistleCase cases[] = {
        {5, "whistle", "Whistle[1]...", true, false},   {6, "whistle1", "Whistle[1]...", true, true},
        {7, "whistle", "Whistle...", true, false},      {8, "whistle", "Whistle...", true, false},
        {5, "whistle1", "Whistle[2]...", false, false},
    };
    for (const WhistleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.node);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        contact(c.level == 5 ? "Net_2_2" : "Net_1_2", "Ball");
        ASSERT_EQ(level->levelState(), 1);
        pin(level->ball(), sprite(c.node)->getPosition());
        contact(level->ball(), level->ball());
        // Just past the 1.5 s that lie between goal and panel.
        runFor(1.6f);
        ASSERT_TRUE(level->completePanel().isOpen());
        int stars = 0;
        for (eng::Sprite* star : level->completePanel().stars())
            stars += star ? 1 : 0;
        EXPECT_EQ(stars, c.costsStar ? 2 : 3);
    }
}

// `doneAt` is given in unscaled layout coordinates and goes through scaled() before it is
// compared. `z` is the z-order of the goal's effect, and the two dim flags tell whether a dimming
// sprite lies behind the pause and the complete panel.
struct GoalCase {
    int level;
    const char* net;
    eng::Vec2 doneAt;
    int z;
    const char* label;
    bool flagResetTimer; // SetAllVariable runs once the level is running
    bool pauseDim;
    bool completeDim;
};

TEST_F(LevelsFourToNineRulesTest, EachGoalAndPanelIsLaidAsItsLevelSays)
{
    // Level 6 is the only one here with its goal effect at z 100. The dimming sprites begin with
    // level 7.
    const GoalCase cases[] = {
        {4, "Net_2_2", {530.0f, 470.0f}, 10, "04", false, false, false},
        {5, "Net_2_2", {362.0f, 333.0f}, 10, "05", true, false, false},
        {6, "Net_1_2", {109.0f, 675.0f}, 100, "06", false, false, false},
        {7, "Net_1_2", {80.0f, 300.0f}, 10, "07", true, true, true},
        {8, "Net_1_2", {260.0f, 490.0f}, 10, "08", true, true, true},
        {9, "Net_1_2", {193.0f, 717.0f}, 10, "09", true, true, true},
    };
    for (const GoalCase& c : cases) {
        SCOPED_TRACE(c.level);
        // Taken before start(), because the sound to be counted plays while the level starts.
        const int starts = soundCount("whistle.mp3");
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        EXPECT_EQ(soundCount("whistle.mp3"), starts + 1) << "the start sound";
        EXPECT_EQ(lineCount("SetAllVariable"), c.flagResetTimer ? 1 : 0);
        EXPECT_TRUE(eng::Director::instance().getScheduler()->isUpdateScheduled(level)) << "the fall test";
        contact(c.net, "Ball");
        EXPECT_EQ(lineCount("You Win..."), 1);
        const auto goal = effects(c.z);
        ASSERT_EQ(goal.size(), 1u);
        EXPECT_EQ(goal[0]->getPosition(), scaled(c.doneAt));
        EXPECT_FALSE(eng::Director::instance().getScheduler()->isUpdateScheduled(level))
            << "the goal stops the fall test";
        // Closed at 1.45 s and open at 1.55 s pins the panel to about 1.5 s after the goal.
        runFor(1.45f);
        EXPECT_FALSE(level->completePanel().isOpen());
        runFor(0.1f);
        const CompletePanel& panel = level->completePanel();
        ASSERT_TRUE(panel.isOpen());
        ASSERT_NE(panel.label(), nullptr);
        EXPECT_EQ(panel.label()->getString(), c.label);
        EXPECT_EQ(panel.dimSprite() != nullptr, c.completeDim);
        EXPECT_NE(panel.celebrationEffects()[0], nullptr);
        EXPECT_FALSE(level->hud().pauseMenu()->isEnabled());

        // Needs a fresh level: the pause menu of the first one was switched off when its panel
        // opened.
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        tapOn(level->hud().pauseItem());
        EXPECT_EQ(level->hud().dimSprite() != nullptr, c.pauseDim);
        // The pause belongs to the Director, which outlives the level. Left paused, it would carry
        // over into the next round.
        eng::Director::instance().resume();
    }
}

TEST_F(LevelsFourToNineRulesTest, OnlyLevelSevensMapButtonWritesALogLine)
{
    for (int number = 4; number <= 9; ++number) {
        SCOPED_TRACE(number);
        ASSERT_NO_FATAL_FAILURE(start(number));
        tapOn(level->hud().pauseItem());
        tapOn(level->hud().mapItem());
        EXPECT_EQ(lineCount("call_Level_btn_Click()..."), number == 7 ? 1 : 0);
        // Lets the change to the map run out before the next level starts. The old level is not to
        // be used after that, hence the null.
        settledScene();
        level = nullptr;
    }
}

struct BombCase {
    int level;
    // Nodes that must be gone as soon as the tap returns, before another tick.
    std::vector<const char*> clears;
    // Pushed nodes and the sign of the velocity each gets on x and y (0: none asked).
    struct Push {
        const char* node;
        int x, y;
    };
    std::vector<Push> pushes;
};

TEST_F(LevelsFourToNineRulesTest, EachBombPushesAndClearsAsItsLevelSays)
{
    // Only level 4's bomb clears a box. Level 8's sends two boxes up and the ball to the right,
    // and level 9's sends the ball left and up.
    const BombCase cases[] = {
        {4, {"Box_1_2"}, {{"Ball", 1, 0}}},
        {8, {}, {{"Box_2_6", 0, 1}, {"Box_2_7", 0, 1}, {"Ball", 1, 0}}},
        {9, {}, {{"Ball", -1, 1}}},
    };
    for (const BombCase& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        LHSprite* bomb = sprite("Bomb");
        ASSERT_NE(bomb, nullptr);
        // A body may already be moving when the bomb goes off, so the test judges the change of
        // velocity and not the velocity itself. The entries stand in the order of `pushes`, and
        // the loop below relies on that.
        std::vector<b2Vec2> before;
        for (const BombCase::Push& push : c.pushes) {
            ASSERT_NE(sprite(push.node), nullptr) << push.node;
            before.push_back(sprite(push.node)->getBox2dBody()->GetLinearVelocity());
        }
        const eng::Vec2 at = bomb->getPosition();
        const int blasts = soundCount("blast.mp3");
        tapOn(bomb);
        EXPECT_EQ(soundCount("blast.mp3"), blasts + 1);
        const auto shown = effects(LevelLayout::kLowEffectZ);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getPosition(), at);
        EXPECT_EQ(node("Bomb"), nullptr);
        for (const char* name : c.clears)
            EXPECT_EQ(node(name), nullptr) << name;
        tick();
        for (std::size_t i = 0; i < c.pushes.size(); ++i) {
            const BombCase::Push& push = c.pushes[i];
            const b2Vec2 change = sprite(push.node)->getBox2dBody()->GetLinearVelocity() - before[i];
            if (push.x != 0) {
                // Multiplying by the sign lets one test serve both directions: with x at -1, a
                // change of -2 gives 2 and passes, while a push to the right gives a negative
                // number and fails.
                EXPECT_GT(change.x * push.x, 0.0f) << push.node;
            }
            if (push.y != 0) {
                EXPECT_GT(change.y * push.y, 0.0f) << push.node;
            }
        }
    }
}

// Both places are in unscaled layout coordinates, and `markerScale` is multiplied by the level's
// own scale before it is compared.
struct RingCase {
    int level;
    eng::Vec2 markerAt;
    float markerScale;
    eng::Vec2 exitAt;
    float shrinkX, shrinkY; // on this screen
};

TEST_F(LevelsFourToNineRulesTest, EachRingTakesTheBallAtItsMarkerToItsExit)
{
    const RingCase cases[] = {
        {6, {350.0f, 115.0f}, 0.5f, {500.0f, 730.0f}, 0.3f, 0.3f},
        {8, {150.0f, 200.0f}, 0.5f, {500.0f, 550.0f}, 0.3f, 0.3f},
    };
    for (const RingCase& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        const auto rings = mechanicsOf<TeleportRing>();
        // Exactly one ring is required, so that rings[0] below is the ring the row describes.
        ASSERT_EQ(rings.size(), 1u);
        const eng::Sprite* marker = rings[0]->marker();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->getPosition(), scaled(c.markerAt));
        EXPECT_FLOAT_EQ(marker->getScaleX(), c.markerScale * level->scaleX());
        EXPECT_EQ(marker->getLocalZOrder(), LevelLayout::kMarkerZ);
        pin(level->ball(), scaled(c.markerAt));
        contact(level->ball(), level->ball());
        runFor(0.45f);
        // At 0.45 s the ball is still shrinking, and by 0.55 s it has come out, so the exit falls
        // about half a second after the entry.
        EXPECT_LT(level->ball()->getScaleX(), 1.0f);
        runFor(0.1f);
        EXPECT_EQ(lineCount("is_Ball_move"), 1);
        // Through the body and back: a rounding off the exact point.
        EXPECT_NEAR(level->ball()->getPositionX(), scaled(c.exitAt).x, 1e-3);
        EXPECT_NEAR(level->ball()->getPositionY(), scaled(c.exitAt).y, 1e-3);
    }
}

struct MarkerCase {
    int level;
    eng::Vec2 at;
    float scale;
};

// These markers must have no effect: with the ball on one and a contact reported, a second passes
// without a goal and without the ball being moved.
TEST_F(LevelsFourToNineRulesTest, TheMarkersNothingTestsStandWhereTheirLevelsPutThem)
{
    const MarkerCase cases[] = {{4, {600.0f, 345.0f}, 1.0f}, {8, {430.0f, 490.0f}, 0.5f}};
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        const auto markers = mechanicsOf<HiddenMarker>();
        ASSERT_EQ(markers.size(), 1u);
        const eng::Sprite* marker = markers[0]->marker();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->getPosition(), scaled(c.at));
        EXPECT_FLOAT_EQ(marker->getScaleY(), c.scale * level->scaleY());
        EXPECT_EQ(marker->getLocalZOrder(), LevelLayout::kMarkerZ);
        pin(level->ball(), scaled(c.at));
        contact(level->ball(), level->ball());
        runFor(1.0f);
        EXPECT_EQ(level->levelState(), 0);
        // Compared exactly, unlike the ring's exit, since nothing may have moved the ball from
        // where it was pinned.
        EXPECT_EQ(level->ball()->getPosition(), scaled(c.at));
    }
}

} // namespace
