#include "app/Globals.h"
#include "app/MapLayer.h"
#include "app/StoredKeys.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/base/LevelLayout.h"
#include "levels/mechanics/HiddenMarker.h"
#include "runtime/animation/LHAnimation.h"
#include "runtime/animation/LHNodeAnimationProtocol.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelFixture.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <string>
#include <vector>

namespace {

// Each of levels 42 to 45 on its demo scene: the nodes it looks up, its texts, sounds, effects,
// z-orders, pushes and delays.
class LevelsFortyTwoToFortyFiveRulesTest : public LevelFixture {
protected:
    void start(int number)
    {
        logs.clear();
        ASSERT_NE(startLevel(number), nullptr);
        tick();
    }
    int starsShown() const
    {
        int stars = 0;
        for (eng::Sprite* star : level->completePanel().stars())
            stars += star ? 1 : 0;
        return stars;
    }
};

struct BoxCase {
    int level;
    const char* node;
    const char* line;
};

TEST_F(LevelsFortyTwoToFortyFiveRulesTest, EachBoxLogsPlaysShowsItsEffectAndLeavesAfterATenth)
{
    const BoxCase cases[] = {
        {42, "Box_1_3", "Box[1] Touch"},  {42, "Box_1_2", "Box[2] Touch"}, {42, "Box_3_1", "Box[3] Touch"},
        {42, "Box_2_2", "Box[4] Touch"},  {43, "Box_2_2", "Box[1] Touch"}, {43, "Box_2_21", "Box[2] Touch"},
        {43, "Box_3_1", "Box[3] Touch"},  {43, "Box_2_1", "Box[4] Touch"}, {43, "Box_3_2", "Box[5] Touch"},
        {43, "Box_2_22", "Box[6] Touch"}, {45, "Box_1_1", "Box[1] Touch"}, {45, "Box_1_2", "Box[2] Touch"},
        {45, "Box_1_3", "Box[3] Touch"},  {45, "Box_1_4", "Box[4] Touch"},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.node);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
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
        // A second tap while it waits does nothing.
        tapOn(box);
        EXPECT_EQ(lineCount(c.line), 1);
        runFor(0.1f - 2 * kFrame);
        EXPECT_NE(node(c.node), nullptr);
        runFor(4 * kFrame);
        EXPECT_EQ(lineCount("Move_node"), 1);
        EXPECT_EQ(node(c.node), nullptr);
    }
}

struct BombCase {
    int level;
    std::vector<const char*> taps; // bombs, tapped in this order within one frame
    eng::Vec2 impulse;             // what the ball takes in sum, Box2D units
};

TEST_F(LevelsFortyTwoToFortyFiveRulesTest, EachBombGoesOffOnceAndKicksTheBallAsItsChainAllows)
{
    const BombCase cases[] = {
        {42, {"Bomb"}, {-5.0f, 30.0f}},         {43, {"Bomb1"}, {5.0f, 12.0f}},
        {43, {"Bomb1", "Bomb"}, {0.0f, 12.0f}}, {43, {"Bomb"}, {0.0f, 0.0f}},
        {43, {"Bomb", "Bomb1"}, {5.0f, 12.0f}},
    };
    for (const BombCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.level << ", " << c.taps.size() << " taps from " << c.taps.front());
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        b2Body* ball = level->ball()->getBox2dBody();
        const b2Vec2 before = ball->GetLinearVelocity();
        const int blasts = soundCount("blast.mp3");
        std::vector<eng::Vec2> places;
        for (const char* name : c.taps) {
            LHSprite* bomb = sprite(name);
            ASSERT_NE(bomb, nullptr) << name;
            places.push_back(bomb->getPosition());
            tapOn(bomb);
            EXPECT_EQ(node(name), nullptr) << name << " goes off and leaves";
        }
        const b2Vec2 change = ball->GetLinearVelocity() - before;
        EXPECT_NEAR(change.x, c.impulse.x / ball->GetMass(), 1e-3);
        EXPECT_NEAR(change.y, c.impulse.y / ball->GetMass(), 1e-3);
        EXPECT_EQ(soundCount("blast.mp3"), blasts + static_cast<int>(c.taps.size()));
        const auto shown = effects(LevelLayout::kLowEffectZ);
        ASSERT_EQ(shown.size(), c.taps.size());
        for (std::size_t i = 0; i < places.size(); ++i)
            EXPECT_EQ(shown[i]->getPosition(), places[i]);
        // A second tap on their places does nothing.
        for (const eng::Vec2& at : places)
            tapAt(at);
        EXPECT_EQ(soundCount("blast.mp3"), blasts + static_cast<int>(c.taps.size()));
    }
}

struct FanCase {
    int level;
    const char* touch;
    const char* image;
    eng::Vec2 push; // at every switch-on, Box2D units; zero: none
};

TEST_F(LevelsFortyTwoToFortyFiveRulesTest, EachFanBlowsWhileOnAndPushesAtEverySwitchOnByItsLevel)
{
    const FanCase cases[] = {
        {43, "Fen_Frent", "Fen_img_1", {0.0f, 0.0f}},  {45, "Fen_Back2", "Fen_img_3", {3.0f, 0.0f}},
        {45, "Fen_Back", "Fen_img_1", {-3.0f, 0.0f}},  {45, "Fen_Back3", "Fen_img_4", {3.0f, 0.0f}},
        {45, "Fen_Back1", "Fen_img_2", {-3.0f, 0.0f}},
    };
    for (const FanCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.touch);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        auto* image = dynamic_cast<LHNodeAnimationProtocol*>(node(c.image));
        ASSERT_NE(image, nullptr);
        b2Body* ball = level->ball()->getBox2dBody();
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(testing::Message() << "switch-on " << round);
            const b2Vec2 before = ball->GetLinearVelocity();
            const int fanSounds = soundCount("fan_new.mp3");
            tapOn(node(c.touch));
            ASSERT_NE(image->getActiveAnimation(), nullptr);
            EXPECT_EQ(image->getActiveAnimation()->name(), "Anim_Fen");
            const b2Vec2 change = ball->GetLinearVelocity() - before;
            EXPECT_NEAR(change.x, c.push.x / ball->GetMass(), 1e-3);
            EXPECT_NEAR(change.y, c.push.y / ball->GetMass(), 1e-3);
            EXPECT_EQ(soundCount("fan_new.mp3"), fanSounds + 1);
            EXPECT_EQ(audio->calls().back(), "playEffect fan_new.mp3");

            const int stops = audio->effectStops();
            tapOn(node(c.touch));
            EXPECT_EQ(image->getActiveAnimation(), nullptr) << "off";
            EXPECT_EQ(audio->effectStops(), stops + 1) << "the switch-off silences every effect";
        }
    }
}

TEST_F(LevelsFortyTwoToFortyFiveRulesTest, TheStreamOfLevelFortyThreeBlowsTheBallLeftOnEachContactOverTheFan)
{
    ASSERT_NO_FATAL_FAILURE(start(43));
    LHSprite* ball = level->ball();
    b2Body* body = ball->getBox2dBody();
    LHSprite* fan = sprite("Fen_Frent");
    ASSERT_NE(fan, nullptr);
    pin(ball, fan->getPosition());

    contact(ball, ball);
    EXPECT_EQ(lineCount("Fen..."), 0) << "off: no stream";
    tapOn(fan);
    body->SetType(b2_dynamicBody);
    body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    body->SetGravityScale(0.0f);
    const float pushX = -level->scaleX() / body->GetMass();
    for (int i = 1; i <= 3; ++i) {
        contact(ball, ball);
        EXPECT_EQ(lineCount("Fen..."), i);
        EXPECT_NEAR(body->GetLinearVelocity().x, i * pushX, 1e-3);
        EXPECT_NEAR(body->GetLinearVelocity().y, 0.0f, 1e-3);
    }
    // The goal's own contact blows too, and so does every one after it.
    contact("Ball", "Net_1_2");
    ASSERT_EQ(level->levelState(), 1);
    EXPECT_EQ(lineCount("Fen..."), 4);
    contact(ball, ball);
    EXPECT_EQ(lineCount("Fen..."), 5);

    // Away from the fan, nothing.
    pin(ball, scaled({100.0f, 900.0f}));
    contact(ball, ball);
    EXPECT_EQ(lineCount("Fen..."), 5);
}

struct ClearingCase {
    const char* bomb;
    const char* usedFlag;
    int usedValue;
    std::vector<const char*> clears;
};

TEST_F(LevelsFortyTwoToFortyFiveRulesTest, LevelFortyFoursBombsClearTheirBoxesAtOnceAndPushNothing)
{
    const ClearingCase cases[] = {
        {"Bomb", "bomb_Used", 1, {"Box_2_10"}},
        {"Bomb1", "bomb1_Used", 2, {"Box_2_11", "Box_2_13"}},
    };
    for (const ClearingCase& c : cases) {
        SCOPED_TRACE(c.bomb);
        ASSERT_NO_FATAL_FAILURE(start(44));
        b2Body* ball = level->ball()->getBox2dBody();
        const b2Vec2 before = ball->GetLinearVelocity();
        const int blasts = soundCount("blast.mp3");
        tapOn(sprite(c.bomb));
        EXPECT_EQ(soundCount("blast.mp3"), blasts + 1);
        EXPECT_EQ(level->board().flag(c.usedFlag), c.usedValue);
        for (const char* name : c.clears)
            EXPECT_EQ(node(name), nullptr) << name;
        EXPECT_EQ(node(c.bomb), nullptr);
        EXPECT_EQ(effects(LevelLayout::kLowEffectZ).size(), 1u);
        const b2Vec2 change = ball->GetLinearVelocity() - before;
        EXPECT_FLOAT_EQ(change.x, 0.0f);
        EXPECT_FLOAT_EQ(change.y, 0.0f);
    }
}

TEST_F(LevelsFortyTwoToFortyFiveRulesTest, LevelFortyFoursBombGoesDeadOnItsBoxUnlessTheOtherBombClearedIt)
{
    for (bool clearedFirst : {false, true}) {
        SCOPED_TRACE(clearedFirst ? "Bomb1 first" : "left alone");
        ASSERT_NO_FATAL_FAILURE(start(44));
        if (clearedFirst) tapOn(sprite("Bomb1"));
        runFor(5.0f); // the bomb rolls down onto where the box stands
        EXPECT_EQ(lineCount("Bomb..."), clearedFirst ? 0 : 1);
        EXPECT_EQ(level->board().flag("bomb_Used"), clearedFirst ? 0 : 1);
        const int blasts = soundCount("blast.mp3");
        LHSprite* bomb = sprite("Bomb");
        ASSERT_NE(bomb, nullptr);
        tapOn(bomb);
        EXPECT_EQ(soundCount("blast.mp3"), blasts + (clearedFirst ? 1 : 0));
        EXPECT_EQ(node("Bomb") != nullptr, !clearedFirst) << "a dead bomb stays";
        EXPECT_EQ(node("Box_2_10") != nullptr, !clearedFirst) << "and clears nothing";
        runFor(0.5f);
        EXPECT_LE(lineCount("Bomb..."), 1) << "once";
    }
}

TEST_F(LevelsFortyTwoToFortyFiveRulesTest, LevelFortyFoursRingTakesTheBallOncePerPassageAndAgainAfterIt)
{
    ASSERT_NO_FATAL_FAILURE(start(44));
    LHSprite* ball = level->ball();
    LHSprite* ring = sprite("Crical_Img1");
    ASSERT_NE(ring, nullptr);
    for (int passage = 1; passage <= 2; ++passage) {
        SCOPED_TRACE(testing::Message() << "passage " << passage);
        pin(ball, ring->getPosition());
        // Contacts all through the passage start no second shrink and no second exit.
        for (int i = 0; i < 20; ++i) {
            contact(ball, ball);
            EXPECT_LE(ball->getNumberOfRunningActions(), 1u);
            tick();
        }
        runFor(0.2f);
        EXPECT_EQ(lineCount("is_Ball_move"), passage) << "one exit, half a second after the entry";
        EXPECT_NEAR(ball->getPositionX(), scaled({85.0f, 555.0f}).x, 1e-3);
        EXPECT_NEAR(ball->getPositionY(), scaled({85.0f, 555.0f}).y, 1e-3);
        runFor(0.7f);
        EXPECT_FLOAT_EQ(ball->getScaleX(), 0.8f * level->scaleX());
        EXPECT_FLOAT_EQ(ball->getScaleY(), 0.8f * level->scaleY());
        if (passage == 1) contact("Ball", "Net_2_2"); // the ring goes on after the goal
    }
}

TEST_F(LevelsFortyTwoToFortyFiveRulesTest, LevelFortyFoursMarkerAndWhistlesAnswerNothing)
{
    ASSERT_NO_FATAL_FAILURE(start(44));
    const eng::Sprite* marker = nullptr;
    for (const auto& m : level->mechanics()) {
        if (auto* hidden = dynamic_cast<const HiddenMarker*>(m.get())) marker = hidden->marker();
    }
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getPosition(), scaled({630.0f, 280.0f}));
    EXPECT_FLOAT_EQ(marker->getScaleX(), 0.5f * level->scaleX());
    EXPECT_FLOAT_EQ(marker->getScaleY(), 0.5f * level->scaleY());
    EXPECT_EQ(marker->getLocalZOrder(), LevelLayout::kMarkerZ);

    // Nothing picks up the whistles of its scene: they stay, and the stars stay three.
    for (const char* name : {"whistle", "whistle1"}) {
        SCOPED_TRACE(name);
        pin(level->ball(), sprite(name)->getPosition());
        contact(level->ball(), level->ball());
        EXPECT_NE(node(name), nullptr);
    }
    EXPECT_TRUE(effects(LevelLayout::kEffectZ).empty());
    contact("Ball", "Net_2_2");
    runFor(1.6f);
    ASSERT_TRUE(level->completePanel().isOpen());
    EXPECT_EQ(starsShown(), 3);
}

struct WhistleCase {
    int level;
    const char* node;
    const char* line;
    bool costsStar;
};

TEST_F(LevelsFortyTwoToFortyFiveRulesTest, EachWhistleLogsLeavesAndCostsAStarOrNotAsItsLevelSays)
{
    const WhistleCase cases[] = {
        {43, "whistle2", "Whistle...", true},   {43, "whistle3", "Whistle1...", false},
        {45, "whistle1", "Whistle...", true},   {45, "whistle2", "Whistle1...", false},
        {45, "whistle3", "Whistle1...", false},
    };
    for (const WhistleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.node);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        LHSprite* whistle = sprite(c.node);
        ASSERT_NE(whistle, nullptr);
        const eng::Vec2 at = whistle->getPosition();
        pin(level->ball(), at);
        contact(level->ball(), level->ball());
        EXPECT_EQ(lineCount(c.line), 1);
        EXPECT_EQ(level->starPenalty(), c.costsStar ? 1 : 0);
        const auto shown = effects(LevelLayout::kEffectZ);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getPosition(), at);
        EXPECT_EQ(node(c.node), nullptr);
        contact("Net_1_2", "Ball");
        runFor(1.6f);
        ASSERT_TRUE(level->completePanel().isOpen());
        EXPECT_EQ(starsShown(), c.costsStar ? 2 : 3);
    }
}

struct FrontierCase {
    int level;
    int highest;     // the highest unlocked level when it is won
    int storedAfter; // after the panel and again after its next button
};

TEST_F(LevelsFortyTwoToFortyFiveRulesTest, TheNextButtonAppliesTheProgressRuleAgainAndUnlocksNothingMore)
{
    const FrontierCase cases[] = {
        {45, 45, 46}, {43, 43, 44}, {42, 42, 43}, {44, 44, 45}, {42, 45, 45},
    };
    for (const FrontierCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " won with " << c.highest << " open");
        ASSERT_NE(openMap(c.highest), nullptr);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        contact("Ball", c.level == 42 ? "Net_1_3" : c.level == 44 ? "Net_2_2" : "Net_1_2");
        runFor(1.6f);
        ASSERT_TRUE(level->completePanel().isOpen());
        EXPECT_EQ(DEFAULT_LEVEL, c.storedAfter);
        EXPECT_EQ(CURRENT_LEVEL, c.storedAfter);
        runFor(1.0f);
        tapOn(level->completePanel().button(CompletePanel::Button::Next));
        EXPECT_EQ(lineCount("DEFAULT_LEVEL===" + std::to_string(c.storedAfter)), 1);
        EXPECT_EQ(lineCount("CURRENT_LEVEL===" + std::to_string(c.storedAfter)), 1);
        auto* map = dynamic_cast<MapLayer*>(settledScene());
        level = nullptr;
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(storedInt(kKeyDefaultLevel), c.storedAfter);
        EXPECT_EQ(storedInt(kKeyCurrentLevel), c.storedAfter);
        const int shown = std::min(c.storedAfter, MapLayer::kLevelCount);
        EXPECT_EQ(CURRENT_LEVEL, shown) << "the map shows at most the last level";
        EXPECT_TRUE(map->completeNode(shown)->isVisible());
    }
}

struct GoalCase {
    int level;
    const char* net;
    eng::Vec2 doneAt;
    const char* label;
};

TEST_F(LevelsFortyTwoToFortyFiveRulesTest, EachGoalAndPanelIsLaidAsItsLevelSays)
{
    const GoalCase cases[] = {
        {42, "Net_1_3", {305.0f, 735.0f}, "4 2"},
        {43, "Net_1_2", {80.0f, 300.0f}, "4 3"},
        {44, "Net_2_2", {365.0f, 200.0f}, "4 4"},
        {45, "Net_1_2", {90.0f, 290.0f}, "4 5"},
    };
    for (const GoalCase& c : cases) {
        SCOPED_TRACE(c.level);
        const int starts = soundCount("whistle.mp3");
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        EXPECT_EQ(soundCount("whistle.mp3"), starts + 1) << "the start sound";
        EXPECT_EQ(lineCount("SetAllVariable"), 1);
        EXPECT_TRUE(eng::Director::instance().getScheduler()->isUpdateScheduled(level)) << "the fall test";
        contact("Ball", c.net);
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
        EXPECT_EQ(starsShown(), 3);
        EXPECT_FALSE(level->hud().pauseMenu()->isEnabled());
    }
}

} // namespace
