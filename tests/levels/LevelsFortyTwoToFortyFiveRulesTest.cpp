#include "engine/scene/ParticleSystem.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelRulesFixture.h"

#include <box2d/box2d.h>

namespace {

// What levels 42 to 45 have of their own, each on its demo scene; the rules they share with
// other levels are checked in LevelRulesTest.cpp.
class LevelsFortyTwoToFortyFiveRulesTest : public LevelRulesFixture {};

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

TEST_F(LevelsFortyTwoToFortyFiveRulesTest, LevelFortyFoursWhistlesAnswerNothing)
{
    ASSERT_NO_FATAL_FAILURE(start(44));
    // Nothing picks up the whistles of its scene: they stay, and the stars stay three.
    for (const char* name : {"whistle", "whistle1"}) {
        SCOPED_TRACE(name);
        pin(level->ball(), sprite(name)->getPosition());
        contact(level->ball(), level->ball());
        EXPECT_NE(node(name), nullptr);
    }
    EXPECT_TRUE(effects(kEffectZ).empty());
    contact("Ball", "Net_2_2");
    runFor(1.6f);
    ASSERT_TRUE(level->completePanel().isOpen());
    EXPECT_EQ(starsShown(), 3);
}

} // namespace
