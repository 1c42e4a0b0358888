/*
 * Plays levels 12 to 15 with taps and hand-delivered contacts, and checks what the ball, bombs,
 * bump and fan do in answer. Each test starts its level, finds nodes by name, acts, and compares
 * sounds, log lines and nodes with what was there before. Pushes on the ball are measured as
 * velocity change times mass, so the expected numbers are impulses and do not depend on how heavy
 * the ball is.
 */
#include "runtime/animation/LHAnimation.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelRulesFixture.h"

#include <box2d/box2d.h>
#include <string>
#include <vector>

namespace {

// What levels 10 to 15 have of their own, each on its demo scene; the rules they share with
// other levels are checked in LevelRulesTest.cpp.
class LevelsTenToFifteenRulesTest : public LevelRulesFixture {
protected:
    // Puts the ball at `position`, at rest and free to be pushed.
    void place(eng::Vec2 position)
    {
        level->ball()->setPosition(position);
        // Box2D keeps a body's velocity when the body is moved, so it is cleared here. Spin is
        // left as it was.
        level->ball()->getBox2dBody()->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    }
    b2Vec2 ballVelocity() const { return level->ball()->getBox2dBody()->GetLinearVelocity(); }
    float ballMass() const { return level->ball()->getBox2dBody()->GetMass(); }
    // The change of the ball's velocity that `act` gives it, times its mass: the impulse.
    template <class Act> b2Vec2 impulseOf(Act act)
    {
        const b2Vec2 before = ballVelocity();
        act();
        // An impulse changes velocity by impulse / mass, so multiplying by the mass gives it back:
        // at mass 2, going from 1 to 4.5 reads as 7.
        return ballMass() * (ballVelocity() - before);
    }
    // The ball stands on both sides of the contact, so no net, bump or fan is named and a rule can
    // answer only by where things lie.
    void anyContact() { contact(level->ball(), level->ball()); }
};

TEST_F(LevelsTenToFifteenRulesTest, LevelTwelvesBallIsDrawnInFrontOfItsSiblings)
{
    ASSERT_NO_FATAL_FAILURE(start(12));
    EXPECT_EQ(level->ball()->getLocalZOrder(), 2);
    // A z-order ranks only children of one parent, so the 2 above says nothing about the boxes
    // unless the ball shares theirs.
    EXPECT_EQ(level->ball()->getParent(), sprite("Box_2_2")->getParent());
}

TEST_F(LevelsTenToFifteenRulesTest, LevelThirteensBombsAreChainedAndClearTheUnseenBoxes)
{
    ASSERT_NO_FATAL_FAILURE(start(13));
    for (const char* hidden : {"Box_2_11", "Box_2_12", "Box_2_13"}) {
        ASSERT_NE(sprite(hidden), nullptr) << hidden;
        EXPECT_FALSE(sprite(hidden)->isVisible()) << hidden;
        EXPECT_TRUE(sprite(hidden)->getBox2dBody()->IsEnabled()) << hidden << " keeps its body";
    }
    const int blasts0 = soundCount("blast.mp3");
    tapOn(sprite("Bomb1"));
    EXPECT_EQ(soundCount("blast.mp3"), blasts0) << "Bomb1 waits for Bomb";
    LHSprite* second = sprite("Bomb1");
    const float secondMass = second->getBox2dBody()->GetMass();
    const b2Vec2 before = second->getBox2dBody()->GetLinearVelocity();
    tapOn(sprite("Bomb"));
    EXPECT_NEAR(secondMass * (second->getBox2dBody()->GetLinearVelocity().x - before.x), 5.0f, 1e-3);
    const b2Vec2 push = impulseOf([&] { tapOn(sprite("Bomb1")); });
    EXPECT_NEAR(push.x, 7.0f, 1e-3);
    // Two blasts for three taps: the early one on Bomb1 counted for nothing.
    EXPECT_EQ(soundCount("blast.mp3"), blasts0 + 2);
    for (const char* gone : {"Bomb", "Bomb1", "Box_2_11", "Box_2_12", "Box_2_13"})
        EXPECT_EQ(node(gone), nullptr) << gone;
}

TEST_F(LevelsTenToFifteenRulesTest, LevelFourteensBumpPushesOnceEvenAfterTheGoal)
{
    ASSERT_NO_FATAL_FAILURE(start(14));
    contact("Net_2_2", "Ball");
    LHSprite* bump = sprite("mountain_4");
    ASSERT_NE(bump, nullptr);
    place(bump->getPosition());
    // Both contacts fall inside one measurement, so a bump that pushed twice would read 6 instead
    // of 3.
    const b2Vec2 push = impulseOf([&] {
        anyContact();
        anyContact();
    });
    EXPECT_NEAR(push.x, 3.0f, 1e-3);
    EXPECT_NEAR(push.y, 0.0f, 1e-3);
    EXPECT_EQ(lineCount("mountin..."), 1);
}

TEST_F(LevelsTenToFifteenRulesTest, LevelFifteensStreamPushesPerContactWhileTheFanIsOnAlsoAfterTheGoal)
{
    ASSERT_NO_FATAL_FAILURE(start(15));
    LHSprite* fan = sprite("Fen_Frent");
    place(fan->getPosition());
    EXPECT_NEAR(impulseOf([&] { anyContact(); }).x, 0.0f, 1e-3) << "no stream while the fan is off";
    tapOn(fan);
    contact("Net_1_2", "Ball");
    ASSERT_EQ(level->levelState(), 1);
    // Placed anew, so that the contacts find the ball on the fan and at rest whatever the tap and
    // the goal did.
    place(fan->getPosition());
    const int streamed = lineCount("Fen...");
    const b2Vec2 push = impulseOf([&] {
        for (int i = 0; i < 3; ++i)
            anyContact();
    });
    // Each contact adds -1, so three give -3.
    EXPECT_NEAR(push.x, -3.0f, 1e-3);
    EXPECT_EQ(lineCount("Fen...") - streamed, 3);
}

// One order of tapping level 15's two bombs, with the x impulse the ball has taken after both.
struct ChainCase {
    const char* what;
    std::vector<const char*> order;
    float ballX;
};

TEST_F(LevelsTenToFifteenRulesTest, LevelFifteensBombPushesOnlyAfterBombOne)
{
    const ChainCase cases[] = {
        {"Bomb1 first", {"Bomb1", "Bomb"}, 0.0f},
        {"Bomb first", {"Bomb", "Bomb1"}, 5.0f},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(start(15));
        const b2Vec2 push = impulseOf([&] {
            for (const char* bomb : c.order)
                tapOn(sprite(bomb));
        });
        // The order decides x, 5 only when Bomb goes before Bomb1, while y totals 12 either way.
        EXPECT_NEAR(push.x, c.ballX, 1e-3);
        EXPECT_NEAR(push.y, 12.0f, 1e-3);
        EXPECT_EQ(node("Bomb"), nullptr);
        EXPECT_EQ(node("Bomb1"), nullptr);
    }
}

} // namespace
