/*
 * Checks what a level does when a physics contact is delivered: whistles are picked up, goal nets
 * win, and level 1's marker wins. Contacts are delivered by node name, and the ball is pinned
 * wherever a test needs it, so the outcome does not depend on the simulation bringing bodies
 * together. The log, the effects at a given depth and the level's state show the result. Contacts
 * are often repeated to prove that a pickup or win happens only once.
 */
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/mechanics/MarkerGoal.h"
#include "levels/mechanics/WhistlePickup.h"
#include "levels/scenes/Level_3_Class.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelFixture.h"
#include "tests/levels/MechanicScene.h"

#include <box2d/box2d.h>

namespace {

class ContactTest : public LevelFixture {
protected:
    void startAndSettle(int number)
    {
        ASSERT_NE(startOnMechanicScene(number), nullptr);
        tick();
    }
};

TEST_F(ContactTest, AWhistleIsTakenOnlyWhenAContactIsDeliveredWhileTheBallOverlapsIt)
{
    ASSERT_NO_FATAL_FAILURE(startAndSettle(3));
    LHSprite* whistle = sprite("whistle");
    ASSERT_NE(whistle, nullptr);
    const eng::Vec2 at = whistle->getPosition();
    logs.clear();
    // Two boxes touch, not the ball: any contact starts the overlap check, and it finds nothing
    // while the ball is elsewhere.
    contact("Box_1_3", "Box_1_4");
    EXPECT_EQ(lineCount("Whistle..."), 0) << "the ball is elsewhere";
    pin(level->ball(), at);
    EXPECT_NE(node("whistle"), nullptr) << "overlapping alone takes nothing";
    contact("Box_1_3", "Box_1_4");
    EXPECT_EQ(lineCount("Whistle..."), 1);
    EXPECT_EQ(node("whistle"), nullptr);
    const auto shown = effects(kEffectZ);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getPosition(), at);
    EXPECT_EQ(level->starPenalty(), 0) << "level 3's whistle costs no star";
    // The ball still stands where the whistle was, but the count stays at 1 because the whistle
    // has been taken.
    contact("Box_1_3", "Box_1_4");
    EXPECT_EQ(lineCount("Whistle..."), 1);
    EXPECT_EQ(soundCount("button_tap.mp3") + soundCount("Button.mp3"), 0) << "a pickup plays nothing";
}

TEST_F(ContactTest, AParkingWhistleStaysInTheSceneOffScreen)
{
    LevelDescription parking = Level_3_Class::description();
    std::get<WhistlePickupSpec>(parking.mechanics[1]).park = true;
    ASSERT_NE(startTestLevel(onMechanicScene(parking, data)), nullptr);
    tick();
    LHSprite* whistle = sprite("whistle");
    pin(level->ball(), whistle->getPosition());
    contact("Box_1_3", "Box_1_4");
    EXPECT_EQ(lineCount("Whistle..."), 1);
    // Comparing pointers shows that the same node was kept, not removed and made again.
    ASSERT_EQ(node("whistle"), whistle);
    EXPECT_EQ(whistle->getPosition(), scaled(kParkAt));
    contact("Box_1_3", "Box_1_4");
    EXPECT_EQ(lineCount("Whistle..."), 1);
}

TEST_F(ContactTest, TheGoalNetWinsOnceForItsPartner)
{
    struct Case {
        int level;
        const char* a;
        const char* b;
        bool wins;
        eng::Vec2 effectAt;
        bool effectScaled;
    };
    // Level 3's net wins only with the ball, in either order of the pair. Level 2's net wins with
    // any partner listed here, boxes included, and its effect takes the level's scale while level
    // 3's stays at 1.
    const Case cases[] = {
        {3, "Net_2_2", "Ball", true, {480.0f, 280.0f}, false},
        {3, "Ball", "Net_2_2", true, {480.0f, 280.0f}, false},
        {3, "Net_2_2", "Box_1_3", false, {}, false},
        {3, "Ball", "Box_1_3", false, {}, false},
        {2, "Ball", "Net_1_2", true, {100.0f, 460.0f}, true},
        {2, "Net_1_2", "Box_1_3", true, {100.0f, 460.0f}, true},
        {2, "Box_2_1", "Net_1_2", true, {100.0f, 460.0f}, true},
        {2, "Ball", "Box_1_3", false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.a << " / " << c.b);
        ASSERT_NO_FATAL_FAILURE(startAndSettle(c.level));
        logs.clear();
        // A misspelt or missing node would make the losing cases pass for the wrong reason, so
        // both names are checked first.
        ASSERT_NE(node(c.a), nullptr);
        ASSERT_NE(node(c.b), nullptr);
        contact(c.a, c.b);
        // The second delivery must add neither a win line nor another effect.
        contact(c.a, c.b);
        EXPECT_EQ(lineCount("You Win..."), c.wins ? 1 : 0);
        EXPECT_EQ(level->levelState(), c.wins ? 1 : 0);
        const auto goal = effects(kLowEffectZ);
        ASSERT_EQ(goal.size(), c.wins ? 1u : 0u);
        if (c.wins) {
            EXPECT_EQ(goal[0]->getPosition(), scaled(c.effectAt));
            EXPECT_FLOAT_EQ(goal[0]->getScaleX(), c.effectScaled ? level->scaleX() : 1.0f);
            EXPECT_FLOAT_EQ(goal[0]->getScaleY(), c.effectScaled ? level->scaleY() : 1.0f);
        }
        // The panel is still closed 1.4 s after the win and open at 1.6 s; in the losing cases it
        // stays closed at both.
        runFor(1.4f);
        EXPECT_FALSE(level->completePanel().isOpen());
        runFor(0.2f);
        EXPECT_EQ(level->completePanel().isOpen(), c.wins);
    }
}

TEST_F(ContactTest, LevelOneWinsByAnyContactWhileTheBallCoversTheMarker)
{
    ASSERT_NO_FATAL_FAILURE(startAndSettle(1));
    // The goal is expected to be the last mechanic of the level; a different type there gives null
    // and stops the test.
    const auto* goal = dynamic_cast<const MarkerGoal*>(level->mechanics().back().get());
    ASSERT_NE(goal, nullptr);
    eng::Sprite* marker = goal->marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getParent(), level);
    EXPECT_EQ(marker->getLocalZOrder(), -10);
    EXPECT_EQ(marker->getPosition(), scaled({600.0f, 345.0f}));
    logs.clear();
    contact("Ball", "Box_1_3");
    EXPECT_EQ(lineCount("You Win..."), 0) << "the ball is away from the marker";
    // The marker lives in the scene's space, the ball in the game world's.
    pin(level->ball(),
        level->ball()->getParent()->convertToNodeSpace(level->convertToWorldSpace(marker->getPosition())));
    // Free to move, without gravity, so that the win's push alone shows.
    b2Body* ball = level->ball()->getBox2dBody();
    ball->SetType(b2_dynamicBody);
    ball->SetGravityScale(0.0f);
    // A box paired with itself is enough, since the marker rule asks where the ball is and not who
    // touched.
    contact("Box_1_3", "Box_1_3");
    contact("Box_1_3", "Box_1_3");
    EXPECT_EQ(lineCount("You Win..."), 1);
    // A force of (50, 0) for one step, once.
    tick();
    const b2Vec2 pushed = ball->GetLinearVelocity();
    EXPECT_GT(pushed.x, 0.0f);
    EXPECT_NEAR(pushed.y, 0.0f, 1e-4);
    tick();
    // With no gravity, a second equal push would roughly double the speed, far outside the 5%
    // allowed here.
    EXPECT_NEAR(ball->GetLinearVelocity().x, pushed.x, 0.05f * pushed.x) << "the force is not applied again";
    const auto shown = effects(kLowEffectZ);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getPosition(), scaled({550.0f, 350.0f}));
    runFor(1.6f);
    EXPECT_TRUE(level->completePanel().isOpen());
}

} // namespace
