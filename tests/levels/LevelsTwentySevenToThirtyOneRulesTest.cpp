#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/base/LevelLayout.h"
#include "levels/mechanics/TeleportRing.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelFixture.h"

#include <box2d/box2d.h>
#include <string>
#include <vector>

namespace {

// Each of levels 27 to 31 on its demo scene: the nodes it looks up, its texts, effects, gates,
// pushes, timings and the shared rules those levels keep.
class LevelsTwentySevenToThirtyOneRulesTest : public LevelFixture {
protected:
    void start(int number)
    {
        logs.clear();
        ASSERT_NE(startLevel(number), nullptr);
        tick();
    }
    template <class M> std::vector<const M*> mechanicsOf() const
    {
        std::vector<const M*> found;
        for (const auto& m : level->mechanics()) {
            if (auto* one = dynamic_cast<const M*>(m.get())) found.push_back(one);
        }
        return found;
    }
    // Sets off a bomb that a box of the level waits for.
    void tapBombFirst(const char* bomb)
    {
        if (bomb) tapOn(sprite(bomb));
        logs.clear();
    }
};

struct BoxCase {
    int level;
    const char* node;
    const char* line;
    const char* bombFirst; // the bomb its taps wait for, if any
};

TEST_F(LevelsTwentySevenToThirtyOneRulesTest, EachBoxLogsPlaysShowsAndLeavesWithTheNextMoveNode)
{
    const BoxCase cases[] = {
        {28, "Box_1_2", "Box[1] Touch", nullptr}, {28, "Box_1_3", "Box[2] Touch", nullptr},
        {28, "Box_1_4", "Box[3] Touch", nullptr}, {28, "Box_3_3", "Box[4] Touch", nullptr},
        {28, "Box_3_2", "Box[5] Touch", nullptr}, {28, "Box_3_4", "Box[6] Touch", nullptr},
        {28, "Box_2_2", "Box[7] Touch", nullptr}, {30, "Box_1_3", "Box[1] Touch", "Bomb"},
        {30, "Box_1_4", "Box[2] Touch", "Bomb"},  {30, "Box_2_2", "Box[3] Touch", "Bomb"},
        {31, "Box_2_2", "Box[1] Touch", nullptr}, {31, "Box_2_1", "Box[2] Touch", nullptr},
        {31, "Box_3_3", "Box[3] Touch", nullptr}, {31, "Box_3_2", "Box[4] Touch", nullptr},
        {31, "Box_3_4", "Box[5] Touch", nullptr},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.node);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        ASSERT_NO_FATAL_FAILURE(tapBombFirst(c.bombFirst));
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
        runFor(0.1f - 2 * kFrame);
        EXPECT_NE(node(c.node), nullptr);
        runFor(4 * kFrame);
        EXPECT_EQ(lineCount("Move_node"), 1);
        EXPECT_EQ(node(c.node), nullptr);
    }
}

TEST_F(LevelsTwentySevenToThirtyOneRulesTest, LevelThirtysBoxesAnswerOnlyOnceItsBombHasGoneOff)
{
    ASSERT_NO_FATAL_FAILURE(start(30));
    for (const char* box : {"Box_1_3", "Box_1_4", "Box_2_2"}) {
        tapOn(sprite(box));
        EXPECT_EQ(logs.count("Touch"), 0) << box;
    }
    EXPECT_EQ(soundCount("button_tap.mp3"), 0);
    EXPECT_TRUE(effects(LevelLayout::kEffectZ).empty());
    runFor(0.2f);
    EXPECT_EQ(lineCount("Move_node"), 0);
    tapOn(sprite("Bomb"));
    tapOn(sprite("Box_1_4"));
    EXPECT_EQ(lineCount("Box[2] Touch"), 1);
}

struct WhistleCase {
    int level;
    const char* node;
    const char* line;
    bool costsStar;
};

TEST_F(LevelsTwentySevenToThirtyOneRulesTest, EachWhistleLogsAndCostsAStarOrNotAsItsLevelSays)
{
    const WhistleCase cases[] = {
        {27, "whistle3", "Whistle...", true},   {27, "whistle4", "Whistle1...", false},
        {29, "whistle2", "Whistle...", true},   {29, "whistle3", "Whistle1...", false},
        {29, "whistle4", "Whistle2...", false}, {28, "whistle2", "Whistle...", true},
        {28, "whistle3", "Whistle1...", false}, {30, "whistle2", "Whistle...", true},
        {30, "whistle3", "Whistle1...", false}, {31, "whistle2", "Whistle...", true},
        {31, "whistle3", "Whistle1...", false}, {31, "whistle4", "Whistle1...", false},
    };
    for (const WhistleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.node);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        LHSprite* whistle = sprite(c.node);
        ASSERT_NE(whistle, nullptr);
        const eng::Vec2 at = whistle->getPosition();
        pin(level->ball(), at);
        contact(level->ball(), level->ball());
        contact(level->ball(), level->ball());
        EXPECT_EQ(lineCount(c.line), 1);
        EXPECT_EQ(soundCount("button_tap.mp3"), 0) << "a pickup is silent";
        EXPECT_EQ(level->starPenalty(), c.costsStar ? 1 : 0);
        const auto shown = effects(LevelLayout::kEffectZ);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getPosition(), at);
        EXPECT_EQ(node(c.node), nullptr);
    }
}

struct LateWhistleCase {
    int level;
    const char* whistle;
    const char* net;
    bool costsStar;
};

TEST_F(LevelsTwentySevenToThirtyOneRulesTest, AWhistleTakenBetweenGoalAndPanelStillCountsForTheStars)
{
    const LateWhistleCase cases[] = {
        {27, "whistle3", "Net_1_3", true},  {27, "whistle4", "Net_1_3", false},
        {28, "whistle2", "Net_1_2", true},  {29, "whistle2", "Net_1_3", true},
        {30, "whistle2", "Net_2_2", true},  {31, "whistle2", "Net_2_2", true},
        {31, "whistle4", "Net_2_2", false},
    };
    for (const LateWhistleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.whistle);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        contact(c.net, "Ball");
        ASSERT_EQ(level->levelState(), 1);
        pin(level->ball(), sprite(c.whistle)->getPosition());
        contact(level->ball(), level->ball());
        runFor(1.6f);
        ASSERT_TRUE(level->completePanel().isOpen());
        int stars = 0;
        for (eng::Sprite* star : level->completePanel().stars())
            stars += star ? 1 : 0;
        EXPECT_EQ(stars, c.costsStar ? 2 : 3);
    }
}

struct BombCase {
    int level;
    const char* bomb;
    const char* bombFirst; // the bomb it is chained to, if any
    std::vector<const char*> clears;
    b2Vec2 impulse; // on the ball; zero: no push
};

TEST_F(LevelsTwentySevenToThirtyOneRulesTest, EachBombKicksTheBallAndClearsAsItsLevelSays)
{
    const BombCase cases[] = {
        {28, "Bomb", nullptr, {}, {-5.0f, 0.0f}},
        {29, "Bomb", nullptr, {}, {-3.0f, 0.0f}},
        {30, "Bomb", nullptr, {"Box_2_11", "Box_2_10", "Box_2_12"}, {0.0f, 0.0f}},
        {31, "Bomb", nullptr, {}, {-7.0f, 8.0f}},
        {31, "Bomb2", "Bomb", {}, {5.0f, 0.0f}},
    };
    for (const BombCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.bomb);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        LHSprite* bomb = sprite(c.bomb);
        ASSERT_NE(bomb, nullptr);
        if (c.bombFirst) {
            // Chained: nothing before the first bomb has gone off.
            const int before = soundCount("blast.mp3");
            tapOn(bomb);
            EXPECT_EQ(soundCount("blast.mp3"), before);
            EXPECT_NE(node(c.bomb), nullptr);
            tapOn(sprite(c.bombFirst));
            ASSERT_EQ(soundCount("blast.mp3"), before + 1);
        }
        const int blasts = soundCount("blast.mp3");
        const std::size_t shownBefore = effects(LevelLayout::kLowEffectZ).size();
        b2Body* ball = level->ball()->getBox2dBody();
        const b2Vec2 before = ball->GetLinearVelocity();
        const eng::Vec2 at = bomb->getPosition();
        tapOn(bomb);
        EXPECT_EQ(soundCount("blast.mp3"), blasts + 1);
        const auto shown = effects(LevelLayout::kLowEffectZ);
        ASSERT_EQ(shown.size(), shownBefore + 1);
        EXPECT_EQ(shown.back()->getPosition(), at);
        EXPECT_EQ(node(c.bomb), nullptr);
        for (const char* name : c.clears)
            EXPECT_EQ(node(name), nullptr) << name;
        const b2Vec2 change = ball->GetLinearVelocity() - before;
        EXPECT_NEAR(change.x, c.impulse.x / ball->GetMass(), 1e-3);
        EXPECT_NEAR(change.y, c.impulse.y / ball->GetMass(), 1e-3);
        // Once only: a second tap where it stood plays nothing.
        tapAt(at);
        EXPECT_EQ(soundCount("blast.mp3"), blasts + 1);
    }
}

TEST_F(LevelsTwentySevenToThirtyOneRulesTest, OneTapInsideBothOfLevelThirtyOnesBombsSetsOffBoth)
{
    ASSERT_NO_FATAL_FAILURE(start(31));
    LHSprite* second = sprite("Bomb2");
    pin(second, sprite("Bomb")->getPosition());
    b2Body* ball = level->ball()->getBox2dBody();
    const b2Vec2 before = ball->GetLinearVelocity();
    tapOn(sprite("Bomb"));
    EXPECT_EQ(soundCount("blast.mp3"), 2);
    EXPECT_EQ(node("Bomb2"), nullptr);
    const b2Vec2 change = ball->GetLinearVelocity() - before;
    EXPECT_NEAR(change.x, (-7.0f + 5.0f) / ball->GetMass(), 1e-3);
    EXPECT_NEAR(change.y, 8.0f / ball->GetMass(), 1e-3);
}

struct GoalCase {
    int level;
    const char* net;
    eng::Vec2 doneAt;
    const char* label;
    bool logsCounters;
};

TEST_F(LevelsTwentySevenToThirtyOneRulesTest, EachGoalAndPanelIsLaidAsItsLevelSays)
{
    const GoalCase cases[] = {
        {27, "Net_1_3", {105.0f, 241.0f}, "2 7", false}, {28, "Net_1_2", {141.0f, 205.0f}, "2 8", false},
        {29, "Net_1_3", {116.0f, 205.0f}, "2 9", true},  {30, "Net_2_2", {560.0f, 211.0f}, "3 0", true},
        {31, "Net_2_2", {554.0f, 191.0f}, "3 1", false},
    };
    for (const GoalCase& c : cases) {
        SCOPED_TRACE(c.level);
        const int starts = soundCount("whistle.mp3");
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        EXPECT_EQ(soundCount("whistle.mp3"), starts + 1) << "the start sound";
        EXPECT_EQ(lineCount("SetAllVariable"), 1);
        contact(c.net, "Ball");
        contact("Ball", c.net);
        EXPECT_EQ(lineCount("You Win..."), 1);
        const auto goal = effects(LevelLayout::kLowEffectZ);
        ASSERT_EQ(goal.size(), 1u);
        EXPECT_EQ(goal[0]->getPosition(), scaled(c.doneAt));
        EXPECT_FLOAT_EQ(goal[0]->getScaleX(), 1.0f) << "the goal effect keeps its own scale";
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
        EXPECT_EQ(logs.count("DEFAULT_LEVEL==="), c.logsCounters ? 1 : 0);
        EXPECT_EQ(logs.count("CURRENT_LEVEL==="), c.logsCounters ? 1 : 0);
        EXPECT_FALSE(eng::Director::instance().isPaused()) << "the complete panel leaves play running";
    }
}

struct TouchEndedCase {
    int level;
    bool rawLocation;
};

TEST_F(LevelsTwentySevenToThirtyOneRulesTest, LevelTwentyEightLogsTheTouchWhereTheEngineGaveIt)
{
    const TouchEndedCase cases[] = {{27, false}, {28, true}, {29, false}, {30, false}, {31, false}};
    for (const TouchEndedCase& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        level->getGameWorldNode()->setPosition({100.0f, 50.0f});
        tapAt({300.0f, 95.0f});
        EXPECT_EQ(lineCount(c.rawLocation ? "Toched Ended...:Point(POSX*300,POSY* 95)"
                                          : "Toched Ended...:Point(POSX*200,POSY* 45)"),
                  1);
    }
}

TEST_F(LevelsTwentySevenToThirtyOneRulesTest, LevelTwentyEightsRingTakesTheBallOnceAndPutsItOutLate)
{
    ASSERT_NO_FATAL_FAILURE(start(28));
    const auto rings = mechanicsOf<TeleportRing>();
    ASSERT_EQ(rings.size(), 1u);
    const eng::Sprite* marker = rings[0]->marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getPosition(), scaled({700.0f, 610.0f}));
    EXPECT_FLOAT_EQ(marker->getScaleX(), 0.4f * level->scaleX());
    EXPECT_FLOAT_EQ(marker->getScaleY(), 0.5f * level->scaleY());
    EXPECT_EQ(marker->getLocalZOrder(), LevelLayout::kMarkerZ);
    LHSprite* ball = level->ball();
    pin(ball, scaled({700.0f, 610.0f}));
    contact(ball, ball);
    runFor(0.65f);
    EXPECT_EQ(lineCount("is_Ball_move"), 0);
    EXPECT_NEAR(ball->getScaleX(), 0.3f, 1e-4) << "shrunk by then";
    runFor(0.1f);
    EXPECT_EQ(lineCount("is_Ball_move"), 1);
    EXPECT_NEAR(ball->getPositionX(), scaled({500.0f, 280.0f}).x, 1e-3);
    // The grow waits a tenth, then lasts 0.8 x scale_X seconds, up to 0.8 x scale_Y.
    runFor(0.1f + 0.8f * level->scaleX() - 0.1f);
    EXPECT_LT(ball->getScaleY(), 0.8f * level->scaleY());
    runFor(0.15f);
    EXPECT_FLOAT_EQ(ball->getScaleY(), 0.8f * level->scaleY());
    // Taken once: over the marker again, the ball stays.
    pin(ball, scaled({700.0f, 610.0f}));
    contact(ball, ball);
    runFor(1.0f);
    EXPECT_EQ(lineCount("is_Ball_move"), 1);
}

struct EntryCase {
    const char* node;
    std::vector<const char*> lines; // in order
    bool parkedAtOnce;
};

TEST_F(LevelsTwentySevenToThirtyOneRulesTest, LevelTwentySevensEntriesFireTogetherOnOneNodeAndParkTheirBox)
{
    const EntryCase cases[] = {
        {"Box_1_3", {"Box[2] Touch", "Box[11] Touch"}, true},
        {"Box_1_4", {"Box[3] Touch", "Box[10] Touch"}, true},
        {"Box_3_2", {"Box[4] Touch"}, false},
        {"Box_3_3", {"Box[5] Touch"}, false},
        {"Box_3_4", {"Box[6] Touch"}, false},
        {"Box_3_6", {"Box[7] Touch"}, false},
        {"Box_3_5", {"Box[8] Touch"}, false},
        {"Box_3_7", {"Box[9] Touch"}, false},
        {"Box_1_6", {"Box[12] Touch"}, true},
        {"Box_1_5", {"Box[13] Touch"}, true},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.node);
        ASSERT_NO_FATAL_FAILURE(start(27));
        LHSprite* box = sprite(c.node);
        ASSERT_NE(box, nullptr);
        const eng::Vec2 at = box->getPosition();
        const int taps = soundCount("button_tap.mp3");
        tapOn(box);
        std::vector<std::string> lines(c.lines.begin(), c.lines.end());
        EXPECT_TRUE(loggedInOrder(lines));
        EXPECT_EQ(logs.count("Touch"), static_cast<int>(c.lines.size())) << "no other entry fires";
        EXPECT_EQ(soundCount("button_tap.mp3"), taps + static_cast<int>(c.lines.size()));
        const auto shown = effects(LevelLayout::kEffectZ);
        ASSERT_EQ(shown.size(), c.lines.size());
        for (const eng::ParticleSystem* effect : shown)
            EXPECT_EQ(effect->getPosition(), at) << "each effect at the box where it stood";
        const eng::Vec2 parked = scaled(LevelLayout::kParkAt);
        EXPECT_EQ(box->getPosition(), c.parkedAtOnce ? parked : at);
        // A second tap where it stood, while its entries wait, does nothing.
        tapAt(at);
        EXPECT_EQ(soundCount("button_tap.mp3"), taps + static_cast<int>(c.lines.size()));
        runFor(0.1f - 2 * kFrame);
        EXPECT_EQ(lineCount("Move_node"), 0);
        runFor(4 * kFrame);
        EXPECT_EQ(lineCount("Move_node"), 1);
        EXPECT_EQ(box->getPosition(), parked);
        EXPECT_NE(node(c.node), nullptr) << "parked, not removed";
        EXPECT_FALSE(box->getBox2dBody()->IsEnabled()) << "a parked body neither blocks nor piles up";
        tapAt(parked);
        EXPECT_EQ(soundCount("button_tap.mp3"), taps + static_cast<int>(c.lines.size()));
    }
}

TEST_F(LevelsTwentySevenToThirtyOneRulesTest, LevelTwentySevensTenBoxesWaitAtOneFarPointWithTheirBodiesOff)
{
    ASSERT_NO_FATAL_FAILURE(start(27));
    const char* boxes[] = {"Box_1_3", "Box_1_4", "Box_3_2", "Box_3_3", "Box_3_4",
                           "Box_3_6", "Box_3_5", "Box_3_7", "Box_1_6", "Box_1_5"};
    for (const char* name : boxes)
        tapOn(sprite(name));
    EXPECT_EQ(logs.count("Touch"), 12);
    runFor(0.5f);
    EXPECT_EQ(lineCount("Move_node"), 1);
    for (const char* name : boxes) {
        LHSprite* box = sprite(name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->getPosition(), scaled(LevelLayout::kParkAt)) << name;
        EXPECT_FALSE(box->getBox2dBody()->IsEnabled()) << name;
    }
}

TEST_F(LevelsTwentySevenToThirtyOneRulesTest, LevelTwentySevensBombAnswersAtEveryStateButOnce)
{
    for (int state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        ASSERT_NO_FATAL_FAILURE(start(27));
        if (state > 0) contact("Net_1_3", "Ball");
        if (state > 1) runFor(1.6f);
        ASSERT_EQ(level->levelState(), state);
        // The boxes answer only while playing.
        tapOn(sprite("Box_3_2"));
        EXPECT_EQ(lineCount("Box[4] Touch"), state == 0 ? 1 : 0);
        b2Body* pushed = sprite("Box_2_4")->getBox2dBody();
        const b2Vec2 before = pushed->GetLinearVelocity();
        const int blasts = soundCount("blast.mp3");
        tapOn(sprite("Bomb1"));
        EXPECT_EQ(soundCount("blast.mp3"), blasts + 1);
        EXPECT_EQ(node("Bomb1"), nullptr);
        const b2Vec2 change = pushed->GetLinearVelocity() - before;
        EXPECT_NEAR(change.x, -1.0f / pushed->GetMass(), 1e-3);
        EXPECT_NEAR(change.y, 1.0f / pushed->GetMass(), 1e-3);
        EXPECT_NE(node("Box_2_4"), nullptr) << "the bomb removes nothing else";
    }
}

TEST_F(LevelsTwentySevenToThirtyOneRulesTest, LevelTwentyNinesFansPushOnlyAtTheirFirstSwitchOn)
{
    struct FanCase {
        const char* touch;
        const char* image;
        float push; // x impulse on the ball
    };
    for (const FanCase& c :
         {FanCase{"Fen_Frent", "Fen_img_1", -3.0f}, FanCase{"Fen_Frent1", "Fen_img_2", 3.0f}}) {
        SCOPED_TRACE(c.touch);
        ASSERT_NO_FATAL_FAILURE(start(29));
        b2Body* ball = level->ball()->getBox2dBody();
        LHSprite* image = sprite(c.image);
        ASSERT_NE(image, nullptr);
        b2Vec2 before = ball->GetLinearVelocity();
        const int blows = soundCount("fan_new.mp3");
        tapOn(sprite(c.touch));
        EXPECT_NEAR(ball->GetLinearVelocity().x - before.x, c.push / ball->GetMass(), 1e-3);
        EXPECT_EQ(soundCount("fan_new.mp3"), blows + 1);
        EXPECT_NE(image->getActiveAnimation(), nullptr) << "blowing";
        // Off: every effect stops; on again: it blows on, silently and without a push.
        const int stops = audio->effectStops();
        tapOn(sprite(c.touch));
        EXPECT_EQ(audio->effectStops(), stops + 1);
        EXPECT_EQ(image->getActiveAnimation(), nullptr);
        before = ball->GetLinearVelocity();
        tapOn(sprite(c.touch));
        EXPECT_NEAR(ball->GetLinearVelocity().x, before.x, 1e-4);
        EXPECT_EQ(soundCount("fan_new.mp3"), blows + 1);
        EXPECT_NE(image->getActiveAnimation(), nullptr);
    }
}

TEST_F(LevelsTwentySevenToThirtyOneRulesTest, LevelTwentyNinesBoxLeavesInItsTapAndAnyNodeOnTheNetWins)
{
    ASSERT_NO_FATAL_FAILURE(start(29));
    tapOn(sprite("Box_2_2"));
    EXPECT_EQ(lineCount("Box[1] Touch"), 1);
    EXPECT_EQ(node("Box_2_2"), nullptr) << "gone in the tap";
    runFor(0.5f);
    EXPECT_EQ(lineCount("Move_node"), 0);
    contact("Net_1_3", "Bomb");
    EXPECT_EQ(level->levelState(), 1) << "the ball need not take part";
}

TEST_F(LevelsTwentySevenToThirtyOneRulesTest, OnlyLevelTwentyNinesHomeAndMapButtonsWriteTheirLines)
{
    for (int number : {27, 28, 29, 30, 31}) {
        for (bool home : {true, false}) {
            SCOPED_TRACE(testing::Message() << "level " << number << (home ? " home" : " map"));
            ASSERT_NO_FATAL_FAILURE(start(number));
            tapOn(level->hud().pauseItem());
            tapOn(home ? level->hud().homeItem() : level->hud().mapItem());
            EXPECT_EQ(lineCount(home ? "call_Home_btn_Click()..." : "call_Level_btn_Click()..."),
                      number == 29 ? 1 : 0);
            EXPECT_FALSE(eng::Director::instance().isPaused()) << "the button leads out";
            EXPECT_NE(nextTransition(), nullptr);
            settledScene();
            level = nullptr;
        }
    }
}

// The rules these levels share, on each of them.
class SharedRulesFromLevelTwentySevenTest : public LevelsTwentySevenToThirtyOneRulesTest,
                                            public testing::WithParamInterface<int> {
protected:
    void fall()
    {
        pin(level->ball(), {level->ball()->getPositionX(), 30.0f});
        tick();
        ASSERT_TRUE(level->isLevelFailed());
    }
};

TEST_P(SharedRulesFromLevelTwentySevenTest, ARetryInTheSecondAfterAFallReplacesTheLevelOnceAndNeverPauses)
{
    ASSERT_NO_FATAL_FAILURE(start(GetParam()));
    ASSERT_NO_FATAL_FAILURE(fall());
    EXPECT_TRUE(level->hud().pauseMenu()->isEnabled()) << "the fall leaves the HUD live";
    EXPECT_TRUE(level->hud().retryMenu()->isEnabled());
    const int inits = lineCount("DID INIT OK");
    const int popups = soundCount("Popup.mp3");
    tapOn(level->hud().retryItem());
    tapOn(level->hud().retryItem());
    EXPECT_EQ(lineCount("DID INIT OK"), inits + 1);
    level = nullptr;
    auto* fresh = dynamic_cast<LevelScene*>(settledScene());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->number(), GetParam());
    runFor(1.5f);
    EXPECT_EQ(lineCount("DID INIT OK"), inits + 1);
    EXPECT_EQ(soundCount("Popup.mp3"), popups) << "the old level's failed panel never opened";
    EXPECT_FALSE(eng::Director::instance().isPaused());
    EXPECT_EQ(running(), fresh);
}

TEST_P(SharedRulesFromLevelTwentySevenTest, APauseInTheSecondAfterAFallThenReplayMovesOnlyThePausePanel)
{
    ASSERT_NO_FATAL_FAILURE(start(GetParam()));
    ASSERT_NO_FATAL_FAILURE(fall());
    tapOn(level->hud().pauseItem());
    ASSERT_TRUE(eng::Director::instance().isPaused());
    runFor(1.5f);
    EXPECT_EQ(level->hud().failedPanel(), nullptr) << "the failed panel waits while paused";
    const eng::Sprite* panel = level->hud().pausePanel();
    ASSERT_NE(panel, nullptr);
    tapOn(level->hud().replayItem());
    EXPECT_EQ(panel->getPosition(), scaled({1384.0f, 512.0f}));
    EXPECT_EQ(level->hud().failedPanel(), nullptr);
    EXPECT_FALSE(eng::Director::instance().isPaused());
    level = nullptr;
    auto* fresh = dynamic_cast<LevelScene*>(settledScene());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->number(), GetParam());
}

TEST_P(SharedRulesFromLevelTwentySevenTest, TapsUnderThePausePanelStillReachTheLevel)
{
    ASSERT_NO_FATAL_FAILURE(start(GetParam()));
    tapOn(level->hud().pauseItem());
    ASSERT_TRUE(eng::Director::instance().isPaused());
    logs.clear();
    // A point beside the panel's buttons: the level's own touch handling still logs it.
    tapAt(scaled({700.0f, 900.0f}));
    EXPECT_EQ(logs.count("Toched Ended"), 1);
}

INSTANTIATE_TEST_SUITE_P(EachLevel, SharedRulesFromLevelTwentySevenTest, testing::Values(27, 28, 29, 30, 31),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

} // namespace
