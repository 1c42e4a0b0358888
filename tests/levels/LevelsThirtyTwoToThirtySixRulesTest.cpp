/*
 * Checks what has to happen in levels 32 to 35 before a bomb or fan answers a tap, and what it
 * then clears or pushes. The tests tap too early first and expect silence, then meet the
 * condition, by a contact while two nodes overlap or by another blast, and tap again. Progress is
 * read from the board's flags, the sound counts and the nodes left in the scene. The steps within
 * a test build on each other, so their order matters.
 */
#include "engine/scene/ParticleSystem.h"
#include "runtime/animation/LHAnimation.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelRulesFixture.h"

#include <box2d/box2d.h>
#include <string>
#include <vector>

namespace {

// What levels 32 to 36 have of their own, each on its demo scene; the rules they share with
// other levels are checked in LevelRulesTest.cpp.
class LevelsThirtyTwoToThirtySixRulesTest : public LevelRulesFixture {
protected:
    // The ball at rest where nothing touches it and gravity does not act: only pushes move it.
    void holdInTheAir()
    {
        // Gravity stays off for the rest of the test. With it on, the ball could fall against the
        // scenery during a step and change the x velocity that the tests read.
        b2Body* ball = level->ball()->getBox2dBody();
        ball->SetGravityScale(0.0f);
        level->ball()->setPosition(scaled({400.0f, 300.0f}));
        ball->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        ball->SetAngularVelocity(0.0f);
    }
};

TEST_F(LevelsThirtyTwoToThirtySixRulesTest, LevelThirtyTwoKeepsItsHiddenBoxOutOfSightInTheScene)
{
    ASSERT_NO_FATAL_FAILURE(start(32));
    LHSprite* hidden = sprite("Box_2_13");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());
    runFor(2.0f);
    // The same pointer is expected, so the box has been neither removed nor built again in the
    // meantime.
    ASSERT_EQ(sprite("Box_2_13"), hidden);
    EXPECT_FALSE(hidden->isVisible());
    ASSERT_NE(hidden->getBox2dBody(), nullptr);
    EXPECT_TRUE(hidden->getBox2dBody()->IsEnabled());
}

TEST_F(LevelsThirtyTwoToThirtySixRulesTest, LevelThirtyThreesBombIsArmedSilentlyOnceItMeetsTheCrate)
{
    ASSERT_NO_FATAL_FAILURE(start(33));
    LHSprite* bomb = sprite("Bomb");
    LHSprite* crate = sprite("Box_2_6");
    ASSERT_NE(bomb, nullptr);
    ASSERT_NE(crate, nullptr);
    // If the two overlapped from the start, any contact could arm the bomb and the early tap below
    // would prove nothing.
    ASSERT_FALSE(bomb->getBoundingBox().intersectsRect(crate->getBoundingBox()));
    tapOn(bomb);
    EXPECT_EQ(soundCount("blast.mp3"), 0) << "not armed yet";
    EXPECT_NE(node("Bomb"), nullptr);

    // Any delivered contact arms it once the two boxes meet, with no line, sound or effect.
    pin(crate, bomb->getPosition() + eng::Vec2(0.0f, 40.0f));
    logs.clear();
    // The contact names neither bomb nor crate: arming goes by the overlap of their boxes.
    contact(level->ball(), level->ball());
    EXPECT_EQ(level->board().flag("bomb_Armed"), 1);
    EXPECT_TRUE(engineLines().empty());
    EXPECT_TRUE(effects(kLowEffectZ).empty());

    // Read after arming and just before the tap, so that the comparison covers the blast alone.
    const float ballBefore = level->ball()->getBox2dBody()->GetLinearVelocity().x;
    tapOn(bomb);
    EXPECT_EQ(soundCount("blast.mp3"), 1);
    EXPECT_EQ(node("Bomb"), nullptr);
    EXPECT_EQ(node("Box_2_6"), nullptr);
    EXPECT_FLOAT_EQ(level->ball()->getBox2dBody()->GetLinearVelocity().x, ballBefore) << "it pushes nothing";
}

TEST_F(LevelsThirtyTwoToThirtySixRulesTest, LevelThirtyFoursSecondBombWaitsForTheFirstAndTheParkedBox)
{
    ASSERT_NO_FATAL_FAILURE(start(34));
    LHSprite* box = sprite("Box_2_6");
    ASSERT_NE(box, nullptr);
    // Before either: nothing.
    tapOn(sprite("Bomb"));
    EXPECT_EQ(soundCount("blast.mp3"), 0);

    // The first bomb kicks the ball up and left and clears its two nodes.
    const b2Vec2 before = level->ball()->getBox2dBody()->GetLinearVelocity();
    tapOn(sprite("Bomb1"));
    EXPECT_EQ(soundCount("blast.mp3"), 1);
    // Only the direction of the kick is checked, not its size.
    const b2Vec2 kick = level->ball()->getBox2dBody()->GetLinearVelocity() - before;
    EXPECT_LT(kick.x, 0.0f);
    EXPECT_GT(kick.y, 0.0f);
    EXPECT_EQ(node("Box_4"), nullptr);
    EXPECT_EQ(node("mountain_3"), nullptr);
    EXPECT_EQ(node("Bomb1"), nullptr);
    // The first blast alone is not enough: the second bomb also needs the ball to have met
    // Box_2_6.
    tapOn(sprite("Bomb"));
    EXPECT_EQ(soundCount("blast.mp3"), 1) << "the ball has not met the box yet";

    // The ball meets the box: parked out of sight with its body off, silently, once.
    pin(level->ball(), box->getPosition());
    // Cleared so that the empty log below speaks for this contact only.
    logs.clear();
    contact(level->ball(), level->ball());
    EXPECT_EQ(level->board().flag("bomb_Armed"), 1);
    EXPECT_TRUE(engineLines().empty());
    EXPECT_EQ(box->getPosition(), scaled(kParkAt));
    // A disabled body takes no part in collisions. The node itself stays in the scene until the
    // second bomb removes it.
    EXPECT_FALSE(box->getBox2dBody()->IsEnabled());
    // The ball is still pinned where the box stood, and a repeated contact must leave the parked
    // box alone.
    contact(level->ball(), level->ball());
    EXPECT_EQ(box->getPosition(), scaled(kParkAt));

    tapOn(sprite("Bomb"));
    EXPECT_EQ(soundCount("blast.mp3"), 2);
    for (const char* name : {"Bomb", "Box_2_6", "Box_2_2", "Box_1_3"})
        EXPECT_EQ(node(name), nullptr) << name;
}

TEST_F(LevelsThirtyTwoToThirtySixRulesTest, LevelThirtyFivesFanWaitsForTheBombAndPushesAtEverySwitchOn)
{
    ASSERT_NO_FATAL_FAILURE(start(35));
    b2Body* ball = level->ball()->getBox2dBody();
    LHSprite* fan = sprite("Fen_Frent");
    ASSERT_NE(fan, nullptr);
    holdInTheAir();
    // Pushes are impulses, so each expected velocity change is the impulse divided by this mass.
    const float mass = ball->GetMass();

    tapOn(fan);
    EXPECT_EQ(soundCount("fan_new.mp3"), 0) << "the bomb has not gone off";
    EXPECT_EQ(level->board().flag("fan_On"), 0);

    tapOn(sprite("Bomb"));
    EXPECT_NEAR(ball->GetLinearVelocity().x, -2.0f / mass, 1e-4);
    const float afterBomb = ball->GetLinearVelocity().x;
    for (int switchOn = 1; switchOn <= 2; ++switchOn) {
        SCOPED_TRACE(switchOn);
        tapOn(fan);
        EXPECT_EQ(level->board().flag("fan_On"), 1);
        EXPECT_NE(sprite("Fen_img_1")->getActiveAnimation(), nullptr);
        EXPECT_EQ(soundCount("fan_new.mp3"), switchOn);
        // In units of 1 / mass, the bomb leaves x at -2, the first switch-on brings it to 0 and
        // the second to 2.
        EXPECT_NEAR(ball->GetLinearVelocity().x, afterBomb + switchOn * 2.0f / mass, 1e-4);
        tapOn(fan);
        EXPECT_EQ(level->board().flag("fan_On"), 0);
        EXPECT_NEAR(ball->GetLinearVelocity().x, afterBomb + switchOn * 2.0f / mass, 1e-4)
            << "switching off pushes nothing";
    }
}

TEST_F(LevelsThirtyTwoToThirtySixRulesTest, LevelThirtyFivesBombAndFanAnswerOneTapOnBoth)
{
    ASSERT_NO_FATAL_FAILURE(start(35));
    b2Body* ball = level->ball()->getBox2dBody();
    holdInTheAir();
    const float before = ball->GetLinearVelocity().x;
    // With the fan on top of the bomb, one tap hits both. The fan ignores taps until the bomb has
    // gone off, so the bomb has to be handled first within the touch.
    sprite("Fen_Frent")->setPosition(sprite("Bomb")->getPosition());
    tapOn(sprite("Bomb"));
    EXPECT_EQ(soundCount("blast.mp3"), 1);
    EXPECT_EQ(soundCount("fan_new.mp3"), 1);
    EXPECT_EQ(level->board().flag("fan_On"), 1);
    // The two pushes cancel, so an unchanged velocity would also fit no push at all; the sounds
    // and the flag above show that both answered.
    EXPECT_NEAR(ball->GetLinearVelocity().x, before, 1e-4) << "(-2, 0) and (2, 0) in the same touch";
}

} // namespace
