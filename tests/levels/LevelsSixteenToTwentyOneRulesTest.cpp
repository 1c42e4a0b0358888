#include "engine/scene/ParticleSystem.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelRulesFixture.h"

namespace {

// What levels 16 to 21 have of their own, each on its demo scene; the rules they share with
// other levels are checked in LevelRulesTest.cpp.
class LevelsSixteenToTwentyOneRulesTest : public LevelRulesFixture {};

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
    for (const eng::ParticleSystem* effect : effects(kEffectZ))
        atTheBox += effect->getPosition() == at ? 1 : 0;
    EXPECT_EQ(atTheBox, 1);
    EXPECT_NE(node("Box_2_6"), nullptr);
    runFor(0.15f);
    EXPECT_EQ(lineCount("Move_node"), 1);
    EXPECT_EQ(node("Box_2_6"), nullptr);
}

} // namespace
