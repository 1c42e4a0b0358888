#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/base/LevelLayout.h"
#include "levels/mechanics/HiddenMarker.h"
#include "levels/mechanics/TeleportRing.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelFixture.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cstddef>
#include <string>
#include <vector>

namespace {

// Each of levels 16 to 21 on its demo scene: the nodes it looks up, its texts, sounds, effects,
// z-orders, delays and the fades of its buttons.
class LevelsSixteenToTwentyOneRulesTest : public LevelFixture {
protected:
    template <class M> std::vector<const M*> mechanicsOf() const
    {
        std::vector<const M*> found;
        for (const auto& m : level->mechanics()) {
            if (auto* one = dynamic_cast<const M*>(m.get())) found.push_back(one);
        }
        return found;
    }
    void start(int number)
    {
        logs.clear();
        ASSERT_NE(startLevel(number), nullptr);
        tick();
    }
    // The sounds played since `from` sounds had been played.
    std::vector<std::string> soundsSince(std::size_t from) const
    {
        const std::vector<std::string> all = sounds();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
    }
};

struct BoxCase {
    int level;
    const char* node;
    const char* line;
};

TEST_F(LevelsSixteenToTwentyOneRulesTest, EachTappedBoxLogsPlaysShowsAndIsRemovedByMoveNode)
{
    const BoxCase cases[] = {
        {16, "Box_1_3", "Box[1] Touch"}, {16, "Box_1_4", "Box[2] Touch"}, {16, "Box_1_5", "Box[3] Touch"},
        {16, "Box_1_6", "Box[4] Touch"}, {16, "Box_2_2", "Box[5] Touch"}, {18, "Box_4", "Box[1] Touch"},
        {18, "Box_3_1", "Box[2] Touch"}, {18, "Box_3_2", "Box[3] Touch"}, {18, "Box_2_2", "Box[4] Touch"},
        {19, "Box_2_2", "Box[1] Touch"}, {20, "Box_2_9", "Box[1] Touch"}, {20, "Box_2_2", "Box[2] Touch"},
        {20, "Box_1_6", "Box[3] Touch"}, {20, "Box_1_7", "Box[4] Touch"}, {20, "Box_1_3", "Box[5] Touch"},
        {20, "Box_1_5", "Box[6] Touch"}, {21, "Box_1_3", "Box[1] Touch"}, {21, "Box_1_4", "Box[2] Touch"},
        {21, "Box_2_2", "Box[3] Touch"}, {21, "Box_3_2", "Box[4] Touch"}, {21, "Box_3_4", "Box[5] Touch"},
        {21, "Box_3_3", "Box[6] Touch"},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.node);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        LHSprite* box = sprite(c.node);
        ASSERT_NE(box, nullptr);
        const eng::Vec2 at = box->getPosition();
        const int taps = soundCount("button_tap.mp3");
        tapOn(box);
        tapOn(box);
        EXPECT_EQ(lineCount(c.line), 1);
        EXPECT_EQ(soundCount("button_tap.mp3"), taps + 1);
        const auto shown = effects(LevelLayout::kEffectZ);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getPosition(), at);
        runFor(0.1f - 2 * kFrame);
        EXPECT_NE(node(c.node), nullptr) << "its body stands for a tenth of a second";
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

TEST_F(LevelsSixteenToTwentyOneRulesTest, EachWhistleLogsAndCostsAStarOrNotAsItsLevelSays)
{
    const WhistleCase cases[] = {
        {16, "whistle2", "Whistle...", true},   {16, "whistle3", "Whistle1...", false},
        {17, "whistle1", "Whistle...", true},   {17, "whistle2", "Whistle1...", false},
        {17, "whistle3", "Whistle1...", false}, {19, "whistle1", "Whistle...", true},
        {19, "whistle2", "Whistle1...", false}, {21, "whistle2", "Whistle...", true},
        {21, "whistle3", "Whistle1...", false},
    };
    for (const WhistleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.node);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        LHSprite* whistle = sprite(c.node);
        ASSERT_NE(whistle, nullptr);
        const std::size_t played = sounds().size();
        pin(level->ball(), whistle->getPosition());
        contact(level->ball(), level->ball());
        EXPECT_EQ(lineCount(c.line), 1);
        EXPECT_EQ(level->starPenalty(), c.costsStar ? 1 : 0);
        EXPECT_EQ(effects(LevelLayout::kEffectZ).size(), 1u);
        EXPECT_EQ(sounds().size(), played) << "no sound";
        EXPECT_EQ(node(c.node), nullptr);
    }
}

struct GoalCase {
    int level;
    const char* net;
    eng::Vec2 doneAt;
    const char* label;
};

TEST_F(LevelsSixteenToTwentyOneRulesTest, EachGoalAndPanelIsLaidAsItsLevelSays)
{
    const GoalCase cases[] = {
        {16, "Net_2_2", {475.0f, 175.0f}, "16"}, {17, "Net_1_2", {90.0f, 290.0f}, "17"},
        {18, "Net_2_2", {365.0f, 200.0f}, "18"}, {19, "Net_2_3", {501.0f, 249.0f}, "19"},
        {20, "Net_1_2", {277.0f, 550.0f}, "20"}, {21, "Net_1_2", {410.0f, 200.0f}, "2 1"},
    };
    for (const GoalCase& c : cases) {
        SCOPED_TRACE(c.level);
        const int starts = soundCount("whistle.mp3");
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        EXPECT_EQ(soundCount("whistle.mp3"), starts + 1) << "the start sound";
        EXPECT_EQ(lineCount("SetAllVariable"), 1);
        EXPECT_TRUE(eng::Director::instance().getScheduler()->isUpdateScheduled(level)) << "the fall test";
        contact(c.net, "Ball");
        contact("Ball", c.net);
        EXPECT_EQ(lineCount("You Win..."), 1);
        const auto goal = effects(LevelLayout::kLowEffectZ);
        ASSERT_EQ(goal.size(), 1u);
        EXPECT_EQ(goal[0]->getPosition(), scaled(c.doneAt));
        EXPECT_FALSE(eng::Director::instance().getScheduler()->isUpdateScheduled(level));
        runFor(1.45f);
        EXPECT_FALSE(level->completePanel().isOpen());
        runFor(0.1f);
        const CompletePanel& panel = level->completePanel();
        ASSERT_TRUE(panel.isOpen());
        ASSERT_NE(panel.label(), nullptr);
        EXPECT_EQ(panel.label()->getString(), c.label);
        EXPECT_NE(panel.dimSprite(), nullptr);
        EXPECT_NE(panel.celebrationEffects()[0], nullptr);
    }
}

struct ReplayCase {
    int level;
    float panelReplayFade;
    bool soundFirst; // "Button.mp3" before the fresh level's start sound
};

TEST_F(LevelsSixteenToTwentyOneRulesTest,
       EachPanelReplayFadesAndSoundsAsItsLevelSaysAndTheRetryAlwaysTakesHalfASecond)
{
    const ReplayCase cases[] = {
        {16, 0.5f, false}, {17, 0.5f, false}, {18, 0.5f, false},
        {19, 1.0f, true},  {20, 0.5f, true},  {21, 0.5f, false},
    };
    for (const ReplayCase& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        tapOn(level->hud().pauseItem());
        ASSERT_NE(level->hud().dimSprite(), nullptr);
        const std::size_t played = sounds().size();
        tapOn(level->hud().replayItem());
        const std::vector<std::string> expected = c.soundFirst
                                                      ? std::vector<std::string>{"Button.mp3", "whistle.mp3"}
                                                      : std::vector<std::string>{"whistle.mp3", "Button.mp3"};
        EXPECT_EQ(soundsSince(played), expected);
        eng::TransitionScene* replay = nextTransition();
        ASSERT_NE(replay, nullptr);
        EXPECT_FLOAT_EQ(replay->getDuration(), c.panelReplayFade);
        settledScene();

        ASSERT_NO_FATAL_FAILURE(start(c.level));
        tapOn(level->hud().retryItem());
        eng::TransitionScene* retry = nextTransition();
        ASSERT_NE(retry, nullptr);
        EXPECT_FLOAT_EQ(retry->getDuration(), 0.5f);
        settledScene();
    }
}

struct UnderPanelCase {
    int level;
    const char* box;
    const char* line;
};

TEST_F(LevelsSixteenToTwentyOneRulesTest, ATapUnderThePausePanelStillTakesABoxWhoseExitWaitsForTheDirector)
{
    const UnderPanelCase cases[] = {{16, "Box_1_3", "Box[1] Touch"},
                                    {18, "Box_4", "Box[1] Touch"},
                                    {19, "Box_2_2", "Box[1] Touch"},
                                    {20, "Box_2_9", "Box[1] Touch"},
                                    {21, "Box_1_3", "Box[1] Touch"}};
    for (const UnderPanelCase& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        tapOn(level->hud().pauseItem());
        ASSERT_TRUE(eng::Director::instance().isPaused());
        tapOn(sprite(c.box));
        EXPECT_EQ(lineCount(c.line), 1);
        runFor(0.5f);
        EXPECT_NE(node(c.box), nullptr) << "Move_node waits";
        eng::Director::instance().resume();
        runFor(0.15f);
        EXPECT_EQ(node(c.box), nullptr);
    }
}

TEST_F(LevelsSixteenToTwentyOneRulesTest,
       LevelEighteensRingIsItsSceneNodeAndTakesTheBallToItsExitAgainAndAgain)
{
    ASSERT_NO_FATAL_FAILURE(start(18));
    const auto rings = mechanicsOf<TeleportRing>();
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings[0]->marker(), nullptr);
    LHSprite* ball = level->ball();
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        pin(ball, sprite("Crical_Img1")->getPosition());
        contact(ball, ball);
        runFor(0.45f);
        EXPECT_LT(ball->getScaleX(), 1.0f);
        runFor(0.1f);
        EXPECT_EQ(lineCount("is_Ball_move"), pass);
        EXPECT_NEAR(ball->getPositionX(), scaled({85.0f, 555.0f}).x, 1e-3);
        EXPECT_NEAR(ball->getPositionY(), scaled({85.0f, 555.0f}).y, 1e-3);
        runFor(0.7f);
        EXPECT_FLOAT_EQ(ball->getScaleX(), 0.8f * level->scaleY());
    }
}

TEST_F(LevelsSixteenToTwentyOneRulesTest, LevelEighteensMarkerStandsBehindTheSceneAndAnswersNothing)
{
    ASSERT_NO_FATAL_FAILURE(start(18));
    const auto markers = mechanicsOf<HiddenMarker>();
    ASSERT_EQ(markers.size(), 1u);
    const eng::Sprite* marker = markers[0]->marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getPosition(), scaled({630.0f, 280.0f}));
    EXPECT_FLOAT_EQ(marker->getScaleX(), 0.5f * level->scaleX());
    EXPECT_EQ(marker->getLocalZOrder(), LevelLayout::kMarkerZ);
    tapAt(marker->getPosition());
    EXPECT_TRUE(effects(LevelLayout::kEffectZ).empty());
}

TEST_F(LevelsSixteenToTwentyOneRulesTest, LevelNineteensBallPopsBoxTwoOnceAndMoveNodeRemovesIt)
{
    ASSERT_NO_FATAL_FAILURE(start(19));
    LHSprite* box = sprite("Box_2_6");
    ASSERT_NE(box, nullptr);
    const eng::Vec2 at = box->getPosition();
    tapOn(box);
    EXPECT_EQ(lineCount("Box[2] Touch"), 0) << "it takes no tap";
    const int taps = soundCount("button_tap.mp3");
    // Resting on it, as the ball lands in the demo's shaft (where it also takes "whistle2").
    pin(level->ball(), {at.x, at.y + 40.0f});
    contact(level->ball(), level->ball());
    contact(level->ball(), level->ball());
    EXPECT_EQ(lineCount("Box[2] Touch"), 1);
    EXPECT_EQ(soundCount("button_tap.mp3"), taps + 1);
    int atTheBox = 0;
    for (const eng::ParticleSystem* effect : effects(LevelLayout::kEffectZ))
        atTheBox += effect->getPosition() == at ? 1 : 0;
    EXPECT_EQ(atTheBox, 1);
    EXPECT_NE(node("Box_2_6"), nullptr);
    runFor(0.15f);
    EXPECT_EQ(lineCount("Move_node"), 1);
    EXPECT_EQ(node("Box_2_6"), nullptr);
}

TEST_F(LevelsSixteenToTwentyOneRulesTest, LevelNineteensBombThrowsTheBallDownToTheLeftOnce)
{
    ASSERT_NO_FATAL_FAILURE(start(19));
    LHSprite* bomb = sprite("Bomb");
    ASSERT_NE(bomb, nullptr);
    const eng::Vec2 at = bomb->getPosition();
    const b2Vec2 before = level->ball()->getBox2dBody()->GetLinearVelocity();
    const float mass = level->ball()->getBox2dBody()->GetMass();
    const int blasts = soundCount("blast.mp3");
    tapOn(bomb);
    const b2Vec2 change = level->ball()->getBox2dBody()->GetLinearVelocity() - before;
    EXPECT_NEAR(change.x, -70.0f / mass, 1e-3);
    EXPECT_NEAR(change.y, -50.0f / mass, 1e-3);
    EXPECT_EQ(soundCount("blast.mp3"), blasts + 1);
    const auto shown = effects(LevelLayout::kLowEffectZ);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getPosition(), at);
    EXPECT_EQ(node("Bomb"), nullptr);
    tapAt(at);
    EXPECT_EQ(soundCount("blast.mp3"), blasts + 1);
}

struct FanCase {
    int level;
    const char* touch;
    const char* image;
    eng::Vec2 push; // on the first switch-on
};

TEST_F(LevelsSixteenToTwentyOneRulesTest, EachFanTurnsItsImageAndPushesTheBallOnlyAtItsFirstSwitchOn)
{
    const FanCase cases[] = {
        {17, "Fen_Back2", "Fen_img_3", {3.0f, 0.0f}},  {17, "Fen_Back", "Fen_img_1", {-3.0f, 0.0f}},
        {17, "Fen_Back3", "Fen_img_4", {3.0f, 0.0f}},  {17, "Fen_Back1", "Fen_img_2", {-3.0f, 0.0f}},
        {19, "Fen_Back", "Fen_img_1", {7.0f, 0.0f}},   {20, "Fen_img_4", "Fen_img_4", {-3.0f, 15.0f}},
        {20, "Fen_img_5", "Fen_img_5", {3.0f, 10.0f}},
    };
    for (const FanCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.touch);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        LHSprite* image = sprite(c.image);
        ASSERT_NE(image, nullptr);
        b2Body* ball = level->ball()->getBox2dBody();
        const float mass = ball->GetMass();
        EXPECT_EQ(image->getActiveAnimation(), nullptr);
        const int blows = soundCount("fan_new.mp3");
        b2Vec2 before = ball->GetLinearVelocity();
        tapOn(sprite(c.touch));
        EXPECT_NE(image->getActiveAnimation(), nullptr);
        EXPECT_EQ(soundCount("fan_new.mp3"), blows + 1);
        EXPECT_NEAR(ball->GetLinearVelocity().x - before.x, c.push.x / mass, 1e-3);
        EXPECT_NEAR(ball->GetLinearVelocity().y - before.y, c.push.y / mass, 1e-3);
        tapOn(sprite(c.touch));
        EXPECT_EQ(image->getActiveAnimation(), nullptr);
        before = ball->GetLinearVelocity();
        tapOn(sprite(c.touch));
        EXPECT_NE(image->getActiveAnimation(), nullptr);
        EXPECT_EQ(soundCount("fan_new.mp3"), blows + 1) << "no sound again";
        EXPECT_NEAR(ball->GetLinearVelocity().x, before.x, 1e-4) << "no push again";
    }
}

struct ArmedBombCase {
    int level;
    const char* trigger;
    const char* cleared;
    float pushX; // the impulse on the ball; 0: none
};

TEST_F(LevelsSixteenToTwentyOneRulesTest, EachArmedBombWaitsForItsTriggerThenGoesOffOnce)
{
    const ArmedBombCase cases[] = {{16, "Box_1_7", "Box_1_7", -5.0f}, {18, "Box_2_9", "Box_2_10", 0.0f}};
    for (const ArmedBombCase& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        LHSprite* bomb = sprite("Bomb");
        ASSERT_NE(bomb, nullptr);
        const eng::Vec2 at = bomb->getPosition();
        const int blasts = soundCount("blast.mp3");
        tapOn(bomb);
        EXPECT_EQ(soundCount("blast.mp3"), blasts) << "not armed yet";
        EXPECT_NE(node("Bomb"), nullptr);
        pin(sprite(c.trigger), at);
        contact(level->ball(), level->ball());
        contact(level->ball(), level->ball());
        EXPECT_EQ(lineCount("Bomb..."), 1);
        b2Body* ball = level->ball()->getBox2dBody();
        const float before = ball->GetLinearVelocity().x;
        tapOn(bomb);
        EXPECT_EQ(soundCount("blast.mp3"), blasts + 1);
        EXPECT_NEAR(ball->GetLinearVelocity().x - before, c.pushX / ball->GetMass(), 1e-3);
        const auto shown = effects(LevelLayout::kLowEffectZ);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getPosition(), at);
        EXPECT_EQ(node("Bomb"), nullptr);
        EXPECT_EQ(node(c.cleared), nullptr);
        EXPECT_EQ(node(c.trigger) != nullptr, std::string(c.trigger) != c.cleared) << "the trigger stays";
        tapAt(at);
        contact(level->ball(), level->ball());
        EXPECT_EQ(soundCount("blast.mp3"), blasts + 1);
        EXPECT_EQ(lineCount("Bomb..."), 1);
    }
}

} // namespace
