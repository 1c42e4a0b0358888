#include "app/Globals.h"
#include "app/MapLayer.h"
#include "app/StoredKeys.h"
#include "engine/data/Settings.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/base/LevelLayout.h"
#include "levels/mechanics/BoxTap.h"
#include "levels/mechanics/Fan.h"
#include "runtime/animation/LHAnimation.h"
#include "runtime/animation/LHNodeAnimationProtocol.h"
#include "runtime/nodes/LHSprite.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "tests/levels/LevelFixture.h"

#include <box2d/box2d.h>
#include <string>
#include <vector>

namespace {

// Levels 37 on, each on its demo scene or, where the demo layout would get in the way, on a
// small scene of its own description: the nodes it looks up, its texts, effects, gates and
// timings, and the rules these levels share.
class LevelsThirtySevenOnRulesTest : public LevelFixture {
protected:
    void start(int number)
    {
        logs.clear();
        ASSERT_NE(startLevel(number), nullptr);
        tick();
    }
    void startSmall(int number)
    {
        logs.clear();
        ASSERT_NE(startOnMechanicScene(number), nullptr);
        tick();
    }
    // Lays the ball over a node and delivers a begin contact of the ball with itself, as any
    // touching pair would while the two overlap.
    void ballOver(const char* name)
    {
        LHSprite* piece = sprite(name);
        ASSERT_NE(piece, nullptr) << name;
        pin(level->ball(), piece->getPosition());
        contact(level->ball(), level->ball());
    }
    void win(const std::string& net)
    {
        contact(net, "Ball");
        runFor(1.6f);
        ASSERT_TRUE(level->completePanel().isOpen());
    }
    // The player's progress: levels up to `highest` open, stored and in the globals.
    void progressUpTo(int highest)
    {
        eng::Settings& store = eng::Settings::instance();
        store.reset();
        store.setDirectory(data.path().string());
        store.setInt(kKeyDefaultLevel, highest);
        store.setInt(kKeyCurrentLevel, highest);
        ASSERT_TRUE(store.flush());
        DEFAULT_LEVEL = CURRENT_LEVEL = highest;
    }
    int starsShown() const
    {
        int stars = 0;
        for (eng::Sprite* star : level->completePanel().stars())
            stars += star ? 1 : 0;
        return stars;
    }
};

// What every level of these tests has: its net, a box that opens without help and its fan's
// touch node, if it has one.
struct FamilyCase {
    int level;
    const char* net;
    const char* box;
    const char* fan;
};
const FamilyCase kFamily[] = {
    {37, "Net_2_2", "Box_2_7", nullptr},      {38, "Net_1_3", "Box_2_2", "Fen_Frent"},
    {39, "Net_1_3", "Box_3_1", nullptr},      {40, "Net_1_2", "Box_2_6", "Fen_Back1"},
    {41, "Net_1_3", "Box_2_7", "Fen_Frent1"},
};

std::string netOf(int level)
{
    for (const FamilyCase& c : kFamily)
        if (c.level == level) return c.net;
    return "";
}

struct BoxCase {
    int level;
    const char* node;
    const char* line;
    const char* opener; // the node the ball must meet before the box opens; null: none
};

TEST_F(LevelsThirtySevenOnRulesTest, EachBoxLogsSoundsShowsItsEffectAndLeavesWithMoveNode)
{
    const BoxCase cases[] = {
        {37, "Box_2_7", "Box[1] Touch", nullptr},  {37, "Box_3_2", "Box[2] Touch", nullptr},
        {37, "Box_2_6", "Box[3] Touch", nullptr},  {37, "Box_1_3", "Box[4] Touch", nullptr},
        {37, "Box_1_6", "Box[5] Touch", nullptr},  {37, "Box_2_2", "Box[6] Touch", "ice_block"},
        {39, "Box_3_1", "Box[1] Touch", nullptr},  {39, "Box_3_2", "Box[2] Touch", nullptr},
        {39, "Box_2_2", "Box[3] Touch", nullptr},  {38, "Box_2_2", "Box[1] Touch", nullptr},
        {38, "Box_3_1", "Box[2] Touch", nullptr},  {38, "Box_3_2", "Box[3] Touch", nullptr},
        {40, "Box_2_6", "Box[1] Touch", nullptr},  {40, "Box_1_6", "Box[2] Touch", nullptr},
        {40, "Box_2_2", "Box[3] Touch", nullptr},  {40, "Box_1_3", "Box[4] Touch", nullptr},
        {40, "Box_1_4", "Box[5] Touch", nullptr},  {40, "Box_2_5", "Box[6] Touch", nullptr},
        {40, "Box_1_5", "Box[7] Touch", nullptr},  {40, "Box_2_3", "Box[8] Touch", nullptr},
        {40, "Box_3_2", "Box[9] Touch", nullptr},  {40, "Box_3_3", "Box[10] Touch", nullptr},
        {41, "Box_2_7", "Box[1] Touch", nullptr},  {41, "Box_1_9", "Box[2] Touch", nullptr},
        {41, "Box_1_10", "Box[3] Touch", nullptr}, {41, "Box_2_8", "Box[4] Touch", nullptr},
        {41, "Box_1_3", "Box[5] Touch", nullptr},  {41, "Box_1_8", "Box[6] Touch", nullptr},
        {41, "Box_2_6", "Box[7] Touch", nullptr},  {41, "Box_2_5", "Box[8] Touch", nullptr},
        {41, "Box_2_2", "Box[9] Touch", nullptr},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.node);
        ASSERT_NO_FATAL_FAILURE(startSmall(c.level));
        if (c.opener) {
            ASSERT_NO_FATAL_FAILURE(ballOver(c.opener));
        }
        LHSprite* box = sprite(c.node);
        ASSERT_NE(box, nullptr);
        const eng::Vec2 at = box->getPosition();
        const int taps = soundCount("button_tap.mp3");
        tapOn(box);
        EXPECT_EQ(lineCount(c.line), 1);
        EXPECT_EQ(soundCount("button_tap.mp3"), taps + 1);
        const auto shown = effects(LevelLayout::kEffectZ);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getPosition(), at);
        tapOn(box);
        EXPECT_EQ(lineCount(c.line), 1) << "a box waiting for Move_node takes no second tap";
        runFor(0.1f - 2 * kFrame);
        EXPECT_NE(node(c.node), nullptr);
        EXPECT_EQ(lineCount("Move_node"), 0);
        runFor(4 * kFrame);
        EXPECT_EQ(lineCount("Move_node"), 1);
        EXPECT_EQ(node(c.node), nullptr);
    }
}

struct WhistleCase {
    int level;
    const char* node;
    const char* line;
    bool costsStar;
};

TEST_F(LevelsThirtySevenOnRulesTest, EachWhistleLogsAndCostsAStarOrNotAsItsLevelSays)
{
    const WhistleCase cases[] = {
        {37, "whistle2", "Whistle...", true},   {37, "whistle3", "Whistle1...", false},
        {39, "whistle2", "Whistle...", true},   {39, "whistle3", "Whistle1...", false},
        {38, "whistle2", "Whistle...", true},   {38, "whistle3", "Whistle...", false},
        {40, "whistle3", "Whistle...", true},   {40, "whistle4", "Whistle1...", false},
        {41, "whistle2", "Whistle1...", false}, {41, "whistle3", "Whistle2...", false},
        {41, "whistle4", "Whistle3...", false},
    };
    for (const WhistleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.node);
        ASSERT_NO_FATAL_FAILURE(startSmall(c.level));
        const std::size_t played = audio->effects().size();
        ASSERT_NO_FATAL_FAILURE(ballOver(c.node));
        EXPECT_EQ(lineCount(c.line), 1);
        EXPECT_EQ(level->starPenalty(), c.costsStar ? 1 : 0);
        EXPECT_EQ(effects(LevelLayout::kEffectZ).size(), 1u);
        EXPECT_EQ(audio->effects().size(), played) << "the pickup plays no sound";
        EXPECT_EQ(node(c.node), nullptr);
        ASSERT_NO_FATAL_FAILURE(win(netOf(c.level)));
        EXPECT_EQ(starsShown(), c.costsStar ? 2 : 3);
    }
}

TEST_F(LevelsThirtySevenOnRulesTest, AStarWhistleTakenBetweenGoalAndPanelStillCostsTheStar)
{
    const WhistleCase cases[] = {
        {37, "whistle2", "Whistle...", true},   {38, "whistle2", "Whistle...", true},
        {39, "whistle2", "Whistle...", true},   {40, "whistle3", "Whistle...", true},
        {41, "whistle2", "Whistle1...", false},
    };
    for (const WhistleCase& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(startSmall(c.level));
        contact(netOf(c.level), "Ball");
        ASSERT_EQ(level->levelState(), 1);
        ASSERT_NO_FATAL_FAILURE(ballOver(c.node));
        EXPECT_EQ(lineCount(c.line), 1);
        runFor(1.6f);
        ASSERT_TRUE(level->completePanel().isOpen());
        EXPECT_EQ(starsShown(), c.costsStar ? 2 : 3);
    }
}

TEST_F(LevelsThirtySevenOnRulesTest, AfterTheGoalNoBoxOrFanTakesATap)
{
    for (const FamilyCase& c : kFamily) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        contact(c.net, "Ball");
        const std::size_t played = audio->effects().size();
        tapOn(sprite(c.box));
        if (c.fan) tapOn(sprite(c.fan));
        EXPECT_EQ(logs.count("Touch"), 0);
        EXPECT_EQ(level->board().flag("fan_On"), 0);
        EXPECT_EQ(audio->effects().size(), played) << "no sound";
        runFor(0.2f);
        EXPECT_NE(node(c.box), nullptr);
    }
}

struct GoalCase {
    int level;
    eng::Vec2 doneAt;
    const char* label;
};

TEST_F(LevelsThirtySevenOnRulesTest, EachGoalAndPanelIsLaidAsItsLevelSays)
{
    const GoalCase cases[] = {
        {37, {365.0f, 200.0f}, "3 7"}, {39, {121.0f, 223.0f}, "3 9"}, {38, {402.0f, 507.0f}, "3 8"},
        {40, {80.0f, 300.0f}, "4 0"},  {41, {98.0f, 221.0f}, "4 1"},
    };
    for (const GoalCase& c : cases) {
        SCOPED_TRACE(c.level);
        const int starts = soundCount("whistle.mp3");
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        EXPECT_EQ(soundCount("whistle.mp3"), starts + 1) << "the start sound";
        EXPECT_EQ(lineCount("SetAllVariable"), 1);
        EXPECT_TRUE(eng::Director::instance().getScheduler()->isUpdateScheduled(level)) << "the fall test";
        contact(netOf(c.level), "Ball");
        EXPECT_EQ(lineCount("You Win..."), 1);
        const auto goal = effects(LevelLayout::kLowEffectZ);
        ASSERT_EQ(goal.size(), 1u);
        EXPECT_EQ(goal[0]->getPosition(), scaled(c.doneAt));
        EXPECT_FALSE(eng::Director::instance().getScheduler()->isUpdateScheduled(level))
            << "the goal stops the fall test";
        runFor(1.45f);
        EXPECT_FALSE(level->completePanel().isOpen());
        runFor(0.1f);
        const CompletePanel& panel = level->completePanel();
        ASSERT_TRUE(panel.isOpen());
        ASSERT_NE(panel.label(), nullptr);
        EXPECT_EQ(panel.label()->getString(), c.label);
        EXPECT_NE(panel.dimSprite(), nullptr);
        EXPECT_NE(panel.celebrationEffects()[0], nullptr);
        EXPECT_FALSE(level->hud().pauseMenu()->isEnabled());
        EXPECT_FALSE(level->hud().retryMenu()->isEnabled());
    }
}

struct BombCase {
    const char* what;
    std::vector<const char*> taps; // bombs, in this order
    // The x velocity each tap gives, in Box2D units times the pushed body's mass; 0: no push.
    struct Push {
        const char* node;
        float impulseX;
    };
    std::vector<Push> pushes; // one per tap
};

TEST_F(LevelsThirtySevenOnRulesTest,
       LevelThirtyNinesFirstBombShovesTheSecondWhileItIsThereAndTheSecondKicksTheBall)
{
    const BombCase cases[] = {
        {"Bomb first", {"Bomb", "Bomb1"}, {{"Bomb1", 3.0f}, {"Ball", -3.0f}}},
        {"Bomb1 first", {"Bomb1", "Bomb"}, {{"Ball", -3.0f}, {nullptr, 0.0f}}},
    };
    for (const BombCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(start(39));
        for (std::size_t i = 0; i < c.taps.size(); ++i) {
            LHSprite* bomb = sprite(c.taps[i]);
            ASSERT_NE(bomb, nullptr) << c.taps[i];
            const BombCase::Push& push = c.pushes[i];
            b2Body* pushed = push.node ? sprite(push.node)->getBox2dBody() : nullptr;
            const float before = pushed ? pushed->GetLinearVelocity().x : 0.0f;
            const eng::Vec2 at = bomb->getPosition();
            const int blasts = soundCount("blast.mp3");
            const std::size_t shown = effects(LevelLayout::kLowEffectZ).size();
            tapOn(bomb);
            EXPECT_EQ(soundCount("blast.mp3"), blasts + 1);
            const auto blastEffects = effects(LevelLayout::kLowEffectZ);
            ASSERT_EQ(blastEffects.size(), shown + 1);
            EXPECT_EQ(blastEffects.back()->getPosition(), at);
            EXPECT_EQ(node(c.taps[i]), nullptr) << "the bomb leaves";
            EXPECT_EQ(level->board().flag(std::string(c.taps[i]) == "Bomb" ? "bomb_Used" : "bomb1_Used"), 2);
            if (pushed) {
                EXPECT_NEAR(pushed->GetLinearVelocity().x - before, push.impulseX / pushed->GetMass(), 1e-4);
            }
            tick(30); // the shoved bomb rolls on: it is tapped where it lies then
        }
    }
}

struct FanCase {
    int level;
    const char* touch;
    const char* image;
    eng::Vec2 push;      // Box2D units
    bool secondOnPushes; // on, off, on: the second switch-on pushes too
    bool tapSound;       // "button_tap.mp3" at every tap on the fan
};

TEST_F(LevelsThirtySevenOnRulesTest, EachFanTurnsItsBlowingOnAndOffAndPushesAsItsLevelSays)
{
    const FanCase cases[] = {
        {38, "Fen_Frent", "Fen_img_1", {5.0f, 7.0f}, true, false},
        {40, "Fen_Back1", "Fen_img_2", {-3.0f, 0.0f}, false, false},
        {41, "Fen_Frent1", "Fen_img_2", {-3.0f, 0.0f}, false, true},
    };
    for (const FanCase& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        LHSprite* touch = sprite(c.touch);
        auto* image = dynamic_cast<LHNodeAnimationProtocol*>(node(c.image));
        ASSERT_NE(touch, nullptr);
        ASSERT_NE(image, nullptr);
        LHAnimation* blowing = image->getAnimationWithName("Anim_Fen");
        ASSERT_NE(blowing, nullptr);
        b2Body* ball = level->ball()->getBox2dBody();
        const int taps = soundCount("button_tap.mp3");
        const int stops = audio->effectStops();
        audio->playEffect("blast.mp3");

        const std::vector<bool> pushes = {true, false, c.secondOnPushes};
        for (std::size_t i = 0; i < pushes.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "tap " << i + 1);
            const b2Vec2 before = ball->GetLinearVelocity();
            tapOn(touch);
            const b2Vec2 change = ball->GetLinearVelocity() - before;
            const bool on = i != 1;
            EXPECT_EQ(level->board().flag("fan_On"), on ? 1 : 0);
            EXPECT_EQ(image->getActiveAnimation(), on ? blowing : nullptr);
            const float mass = ball->GetMass();
            EXPECT_NEAR(change.x, pushes[i] ? c.push.x / mass : 0.0f, 1e-4);
            EXPECT_NEAR(change.y, pushes[i] ? c.push.y / mass : 0.0f, 1e-4);
            tick(10);
        }
        EXPECT_EQ(soundCount("button_tap.mp3"), taps + (c.tapSound ? 3 : 0));
        EXPECT_EQ(soundCount("fan_new.mp3"), 0) << "no fan sound";
        EXPECT_EQ(audio->effectStops(), stops) << "switching off leaves the playing sounds alone";
    }
}

struct OrderCase {
    int level;
    bool fanBeforeBoxes;
};

TEST_F(LevelsThirtySevenOnRulesTest, EachFanIsTestedBeforeOrAfterTheBoxesAsItsLevelSays)
{
    const OrderCase cases[] = {{38, false}, {40, true}, {41, false}};
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        const auto& mechanics = level->mechanics();
        std::ptrdiff_t fan = -1, boxes = -1;
        for (std::size_t i = 0; i < mechanics.size(); ++i) {
            const LevelMechanic* m = mechanics[i].get();
            if (dynamic_cast<const Fan*>(m)) fan = static_cast<std::ptrdiff_t>(i);
            if (dynamic_cast<const BoxTap*>(m)) boxes = static_cast<std::ptrdiff_t>(i);
        }
        ASSERT_GE(fan, 0);
        ASSERT_GE(boxes, 0);
        EXPECT_EQ(fan < boxes, c.fanBeforeBoxes);
    }
}

TEST_F(LevelsThirtySevenOnRulesTest, OnlyLevelThirtyNineLogsTheEndedTouchWhereTheEngineGaveIt)
{
    for (const FamilyCase& c : kFamily) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(startSmall(c.level));
        level->getGameWorldNode()->setPosition({100.0f, 50.0f});
        tapAt({300.0f, 95.0f});
        EXPECT_EQ(lineCount(c.level == 39 ? "Toched Ended...:Point(POSX*300,POSY* 95)"
                                          : "Toched Ended...:Point(POSX*200,POSY* 45)"),
                  1);
    }
}

TEST_F(LevelsThirtySevenOnRulesTest, TheFallSwitchesTheHudOffAtOnceAndTheFailedPanelFollows)
{
    for (const FamilyCase& c : kFamily) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(startSmall(c.level));
        pin(level->ball(), {level->ball()->getPositionX(), 50.0f});
        tick();
        EXPECT_EQ(lineCount("Game Over...."), 1);
        EXPECT_FALSE(level->hud().pauseMenu()->isEnabled());
        EXPECT_FALSE(level->hud().retryMenu()->isEnabled());
        runFor(0.9f);
        EXPECT_EQ(level->hud().failedPanel(), nullptr);
        runFor(0.15f);
        ASSERT_NE(level->hud().failedPanel(), nullptr);
        EXPECT_NE(level->hud().dimSprite(), nullptr);
        EXPECT_TRUE(eng::Director::instance().isPaused());
        eng::Director::instance().resume();
    }
}

TEST_F(LevelsThirtySevenOnRulesTest, ABoxTappedUnderThePausePanelIsTakenAndWaitsForTheDirector)
{
    for (const FamilyCase& c : kFamily) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(startSmall(c.level));
        tapOn(level->hud().pauseItem());
        ASSERT_TRUE(eng::Director::instance().isPaused());
        ASSERT_NE(level->hud().pausePanel(), nullptr);
        const int taps = soundCount("button_tap.mp3");
        tapOn(sprite(c.box));
        EXPECT_EQ(lineCount("Box[1] Touch"), 1);
        EXPECT_EQ(soundCount("button_tap.mp3"), taps + 1);
        runFor(0.5f);
        EXPECT_EQ(lineCount("Move_node"), 0);
        EXPECT_NE(node(c.box), nullptr);
        eng::Director::instance().resume();
    }
}

struct NextCase {
    const char* what;
    int frontier;       // DEFAULT_LEVEL and CURRENT_LEVEL before the win
    int played;         // Loadlevel
    bool dueUnderPanel; // the globals are set to the level played while the panel shows
    int afterNext;      // DEFAULT_LEVEL, stored and in memory
    int mapShows;       // CURRENT_LEVEL once the map is built
};

TEST_F(LevelsThirtySevenOnRulesTest, TheNextButtonAppliesTheProgressRuleAgainAndSoChangesNothingMore)
{
    for (const FamilyCase& f : kFamily) {
        const int n = f.level;
        const NextCase cases[] = {
            {"the frontier won", n, n, false, n + 1, n + 1},
            {"replayed below the frontier", n + 3, n, false, n + 3, n + 3},
            {"the rule come due under the open panel", n + 3, n, true, n + 1, n + 1},
            {"the last level won as the frontier", 45, 45, false, 46, 45},
        };
        for (const NextCase& c : cases) {
            SCOPED_TRACE(testing::Message() << n << ": " << c.what);
            ASSERT_NO_FATAL_FAILURE(startSmall(n));
            ASSERT_NO_FATAL_FAILURE(progressUpTo(c.frontier));
            Loadlevel = c.played;
            ASSERT_NO_FATAL_FAILURE(win(f.net));
            const int afterWin = c.frontier == c.played ? c.frontier + 1 : c.frontier;
            EXPECT_EQ(DEFAULT_LEVEL, afterWin);
            EXPECT_EQ(CURRENT_LEVEL, afterWin);
            if (c.dueUnderPanel) DEFAULT_LEVEL = CURRENT_LEVEL = c.played;
            logs.clear();
            tapOn(level->completePanel().button(CompletePanel::Button::Next));
            const std::string value = std::to_string(c.afterNext);
            EXPECT_TRUE(loggedInOrder({"DEFAULT_LEVEL===" + value, "CURRENT_LEVEL===" + value}));
            EXPECT_EQ(lineCount("DEFAULT_LEVEL===" + value), 1);
            EXPECT_EQ(storedInt(kKeyDefaultLevel), c.afterNext);
            EXPECT_EQ(storedInt(kKeyCurrentLevel), c.afterNext);
            EXPECT_NE(dynamic_cast<MapLayer*>(settledScene()), nullptr) << "next leads to the map";
            // The map has read the store back into the globals.
            EXPECT_EQ(DEFAULT_LEVEL, c.afterNext);
            EXPECT_EQ(CURRENT_LEVEL, c.mapShows);
            level = nullptr;
        }
    }
}

TEST_F(LevelsThirtySevenOnRulesTest, TheIceBlockGivesWayOnceTheBallMeetsItAndOpensTheLastBox)
{
    ASSERT_NO_FATAL_FAILURE(startSmall(37));
    LHSprite* ice = sprite("ice_block");
    LHSprite* lastBox = sprite("Box_2_2");
    ASSERT_NE(ice, nullptr);
    ASSERT_NE(lastBox, nullptr);
    const eng::Vec2 iceAt = ice->getPosition();

    tapOn(lastBox);
    EXPECT_EQ(lineCount("Box[6] Touch"), 0) << "closed before the ice gave way";
    contact(level->ball(), level->ball());
    EXPECT_EQ(ice->getPosition(), iceAt) << "the ball is away from the block";
    EXPECT_EQ(level->board().flag("ice_Hit"), 0);

    // Any delivered contact while the two overlap: no log, sound or effect of its own.
    pin(level->ball(), iceAt);
    const std::size_t lines = engineLines().size();
    const std::size_t played = audio->effects().size();
    contact(level->ball(), level->ball());
    EXPECT_EQ(level->board().flag("ice_Hit"), 1);
    EXPECT_EQ(ice->getPosition(), scaled({10000.0f, 10000.0f}));
    EXPECT_FALSE(ice->getBox2dBody()->IsEnabled()) << "a parked block collides with nothing";
    EXPECT_EQ(node("ice_block"), ice) << "parked, not removed";
    EXPECT_EQ(engineLines().size(), lines);
    EXPECT_EQ(audio->effects().size(), played);
    EXPECT_TRUE(effects(LevelLayout::kEffectZ).empty());
    runFor(1.0f);
    EXPECT_EQ(ice->getPosition(), scaled({10000.0f, 10000.0f})) << "it stays parked";

    tapOn(lastBox);
    EXPECT_EQ(lineCount("Box[6] Touch"), 1);
}

TEST_F(LevelsThirtySevenOnRulesTest, ARetryBuildsTheIceLevelAfreshWithTheBlockInPlaceAndTheBoxClosed)
{
    ASSERT_NO_FATAL_FAILURE(start(37));
    const eng::Vec2 iceAt = sprite("ice_block")->getPosition();
    ASSERT_NO_FATAL_FAILURE(ballOver("ice_block"));
    ASSERT_EQ(level->board().flag("ice_Hit"), 1);
    tapOn(level->hud().retryItem());
    level = dynamic_cast<LevelScene*>(settledScene());
    ASSERT_NE(level, nullptr);
    tick();
    logs.clear();
    EXPECT_EQ(sprite("ice_block")->getPosition(), iceAt);
    EXPECT_EQ(level->board().flag("ice_Hit"), 0);
    tapOn(sprite("Box_2_2"));
    EXPECT_EQ(lineCount("Box[6] Touch"), 0);
}

} // namespace
