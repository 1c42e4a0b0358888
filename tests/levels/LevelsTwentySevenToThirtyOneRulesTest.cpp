/*
 * Checks when the boxes and bombs of levels 27, 29 and 30 answer a tap and what becomes of them
 * afterwards. In level 27 a tapped box logs, sounds and shows an effect at once, and about 0.1 s
 * later a move logged as "Move_node" leaves it parked far away with its body off. In level 29 the
 * box is removed within the tap itself, and in level 30 boxes stay silent until the bomb has gone
 * off. Many checks therefore depend on how much time has run since the tap.
 */
#include "engine/scene/ParticleSystem.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelRulesFixture.h"

#include <box2d/box2d.h>
#include <string>
#include <vector>

namespace {

// What levels 27 to 31 have of their own, each on its demo scene; the rules they share with
// other levels are checked in LevelRulesTest.cpp.
class LevelsTwentySevenToThirtyOneRulesTest : public LevelRulesFixture {};

TEST_F(LevelsTwentySevenToThirtyOneRulesTest, LevelThirtysBoxesAnswerOnlyOnceItsBombHasGoneOff)
{
    ASSERT_NO_FATAL_FAILURE(start(30));
    for (const char* box : {"Box_1_3", "Box_1_4", "Box_2_2"}) {
        tapOn(sprite(box));
        EXPECT_EQ(logs.count("Touch"), 0) << box;
    }
    EXPECT_EQ(soundCount("button_tap.mp3"), 0);
    EXPECT_TRUE(effects(kEffectZ).empty());
    // Gives a delayed move time to show itself, in case a refused tap had still scheduled one.
    runFor(0.2f);
    EXPECT_EQ(lineCount("Move_node"), 0);
    tapOn(sprite("Bomb"));
    tapOn(sprite("Box_1_4"));
    // The number in the log is not taken from the node's name: Box_1_4 logs as Box[2].
    EXPECT_EQ(lineCount("Box[2] Touch"), 1);
}

// One box of level 27: the lines its tap logs, one per entry, and whether it stands at the parking
// point right after the tap or only once the delayed move has run.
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
        // Kept from before the tap, since some boxes leave within it while their effects must
        // still appear here.
        const eng::Vec2 at = box->getPosition();
        const int taps = soundCount("button_tap.mp3");
        tapOn(box);
        std::vector<std::string> lines(c.lines.begin(), c.lines.end());
        EXPECT_TRUE(loggedInOrder(lines));
        EXPECT_EQ(logs.count("Touch"), static_cast<int>(c.lines.size())) << "no other entry fires";
        // Each entry plays its own sound, so Box_1_3 with two entries adds 2.
        EXPECT_EQ(soundCount("button_tap.mp3"), taps + static_cast<int>(c.lines.size()));
        const auto shown = effects(kEffectZ);
        ASSERT_EQ(shown.size(), c.lines.size());
        for (const eng::ParticleSystem* effect : shown)
            EXPECT_EQ(effect->getPosition(), at) << "each effect at the box where it stood";
        const eng::Vec2 parked = scaled(kParkAt);
        EXPECT_EQ(box->getPosition(), c.parkedAtOnce ? parked : at);
        // A second tap where it stood, while its entries wait, does nothing.
        tapAt(at);
        EXPECT_EQ(soundCount("button_tap.mp3"), taps + static_cast<int>(c.lines.size()));
        // Brackets the delay: no move two frames before 0.1 s, and one by two frames after it.
        runFor(0.1f - 2 * kFrame);
        EXPECT_EQ(lineCount("Move_node"), 0);
        runFor(4 * kFrame);
        // One line even for a box with two entries.
        EXPECT_EQ(lineCount("Move_node"), 1);
        EXPECT_EQ(box->getPosition(), parked);
        EXPECT_NE(node(c.node), nullptr) << "parked, not removed";
        EXPECT_FALSE(box->getBox2dBody()->IsEnabled()) << "a parked body neither blocks nor piles up";
        // The box still exists at the parking point, but a tap there must not fire its entries
        // again.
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
    // Ten boxes give twelve lines, because Box_1_3 and Box_1_4 have two entries each.
    EXPECT_EQ(logs.count("Touch"), 12);
    runFor(0.5f);
    // The taps share a single move, which parks all ten boxes together.
    EXPECT_EQ(lineCount("Move_node"), 1);
    for (const char* name : boxes) {
        LHSprite* box = sprite(name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->getPosition(), scaled(kParkAt)) << name;
        EXPECT_FALSE(box->getBox2dBody()->IsEnabled()) << name;
    }
}

TEST_F(LevelsTwentySevenToThirtyOneRulesTest, LevelTwentySevensBombAnswersAtEveryStateButOnce)
{
    for (int state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        ASSERT_NO_FATAL_FAILURE(start(27));
        // The net contact takes the level from state 0 to 1, and 1.6 s more takes it to 2.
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
        // The impulse is (-1, 1), so a body of mass 0.5 would change velocity by (-2, 2).
        EXPECT_NEAR(change.x, -1.0f / pushed->GetMass(), 1e-3);
        EXPECT_NEAR(change.y, 1.0f / pushed->GetMass(), 1e-3);
        EXPECT_NE(node("Box_2_4"), nullptr) << "the bomb removes nothing else";
    }
}

TEST_F(LevelsTwentySevenToThirtyOneRulesTest, LevelTwentyNinesBoxLeavesInItsTapAndAnyNodeOnTheNetWins)
{
    ASSERT_NO_FATAL_FAILURE(start(29));
    tapOn(sprite("Box_2_2"));
    EXPECT_EQ(lineCount("Box[1] Touch"), 1);
    EXPECT_EQ(node("Box_2_2"), nullptr) << "gone in the tap";
    runFor(0.5f);
    // Unlike in level 27, no delayed move follows, as the box is already gone.
    EXPECT_EQ(lineCount("Move_node"), 0);
    // The net is touched by the bomb, not the ball, and the level still leaves state 0.
    contact("Net_1_3", "Bomb");
    EXPECT_EQ(level->levelState(), 1) << "the ball need not take part";
}

} // namespace
