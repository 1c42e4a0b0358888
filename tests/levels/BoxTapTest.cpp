/*
 * Checks what a tapped box does: its log line, sound and effect, and when and how it then leaves
 * the scene. Each test builds a level description on a small mechanic scene, starts it, taps at a
 * box and advances time in ticks or seconds. Results are read from the recorded log and sounds and
 * from whether the named node still exists. Some tests edit the description before the start to
 * reach options the stock levels do not use.
 */
#include "levels/mechanics/BoxTap.h"

#include "engine/scene/ParticleSystem.h"
#include "levels/scenes/Level_1_Class.h"
#include "levels/scenes/Level_2_Class.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelFixture.h"
#include "tests/levels/MechanicScene.h"

namespace {

// Level 2's boxes (and level 1's one), each on a small scene of the test's own.
class BoxTapTest : public LevelFixture {
protected:
    // ASSERT macros return only from the function they stand in, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop when the start fails.
    void startLevelTwo()
    {
        ASSERT_NE(startTestLevel(levelTwo()), nullptr);
        tick();
    }
    LevelDescription levelTwo() const { return onMechanicScene(Level_2_Class::description(), data); }
    bool present(const char* name) const { return node(name) != nullptr; }
    // Matches the indexed form "Box[n] Touch" whatever the index; level 1's plain "Box Touch" has
    // no bracket and is not counted.
    int boxLines() const { return logs.count("] Touch"); }
};

TEST_F(BoxTapTest, ATappedBoxShowsItsEffectAndLeavesATenthOfASecondLater)
{
    ASSERT_NO_FATAL_FAILURE(startLevelTwo());
    LHSprite* box = sprite("Box_1_3");
    ASSERT_NE(box, nullptr);
    const eng::Vec2 at = box->getPosition();
    logs.clear();
    tapOn(box);
    EXPECT_EQ(lineCount("Box[1] Touch"), 1);
    EXPECT_EQ(soundCount("button_tap.mp3"), 1);
    const auto shown = effects(kEffectZ);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getPosition(), at);
    // The two waits stand on either side of the tenth of a second: the box is still there at 0.05
    // s and gone at 0.15 s.
    runFor(0.05f);
    EXPECT_TRUE(present("Box_1_3"));
    EXPECT_EQ(lineCount("Move_node"), 0);
    runFor(0.1f);
    EXPECT_FALSE(present("Box_1_3"));
    EXPECT_EQ(lineCount("Move_node"), 1);
}

TEST_F(BoxTapTest, OneTouchTapsEveryUntappedBoxUnderItInOrder)
{
    ASSERT_NO_FATAL_FAILURE(startLevelTwo());
    LHSprite* first = sprite("Box_1_3");
    LHSprite* second = sprite("Box_1_4");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both boxes are held at the same point, so a single touch lies inside both.
    pin(first, first->getPosition());
    pin(second, first->getPosition());
    logs.clear();
    tapOn(first);
    EXPECT_TRUE(loggedInOrder({"Box[1] Touch", "Box[2] Touch"}));
    EXPECT_EQ(boxLines(), 2);
    EXPECT_EQ(soundCount("button_tap.mp3"), 2);
    EXPECT_EQ(effects(kEffectZ).size(), 2u);
    runFor(0.15f);
    EXPECT_FALSE(present("Box_1_3"));
    EXPECT_FALSE(present("Box_1_4"));
    EXPECT_EQ(lineCount("Move_node"), 1);
}

TEST_F(BoxTapTest, ABoxTappedWithinATenthOfTheFirstLeavesWithIt)
{
    ASSERT_NO_FATAL_FAILURE(startLevelTwo());
    logs.clear();
    tapOn(sprite("Box_1_3"));
    // The first box is still present 5 ticks after its tap and gone after 7. The second is tapped
    // at tick 3, so it leaves after at most 4 ticks of its own, and the single Move_node line
    // shows that one removal took both.
    tick(3);
    tapOn(sprite("Box_2_2"));
    EXPECT_EQ(lineCount("Box[3] Touch"), 1);
    tick(2);
    EXPECT_TRUE(present("Box_1_3"));
    EXPECT_TRUE(present("Box_2_2"));
    tick(2);
    EXPECT_FALSE(present("Box_1_3"));
    EXPECT_FALSE(present("Box_2_2"));
    EXPECT_EQ(lineCount("Move_node"), 1);
}

TEST_F(BoxTapTest, ABoxTappedLaterLeavesATenthAfterItsOwnTap)
{
    ASSERT_NO_FATAL_FAILURE(startLevelTwo());
    logs.clear();
    tapOn(sprite("Box_1_3"));
    // After 9 ticks the first removal is over, so the second tap starts a wait of its own: present
    // after 4 more ticks, gone after 7, with a second Move_node line.
    tick(9);
    EXPECT_FALSE(present("Box_1_3"));
    tapOn(sprite("Box_2_2"));
    tick(4);
    EXPECT_TRUE(present("Box_2_2"));
    tick(3);
    EXPECT_FALSE(present("Box_2_2"));
    EXPECT_EQ(lineCount("Move_node"), 2);
}

TEST_F(BoxTapTest, ABoxWaitingToLeaveOrAlreadyGoneIsNotTappedAgain)
{
    ASSERT_NO_FATAL_FAILURE(startLevelTwo());
    LHSprite* box = sprite("Box_1_3");
    // The point is kept because the box is gone by the third tap and could no longer be asked for
    // its centre.
    const eng::Vec2 where = centreOf(box);
    logs.clear();
    tapAt(where);
    tapAt(where);
    EXPECT_EQ(lineCount("Box[1] Touch"), 1);
    runFor(0.2f);
    tapAt(where);
    EXPECT_EQ(lineCount("Box[1] Touch"), 1);
    EXPECT_EQ(soundCount("button_tap.mp3"), 1);
}

TEST_F(BoxTapTest, LevelOnesBoxLeavesAtOnceAndOnlyOnce)
{
    ASSERT_NE(startTestLevel(onMechanicScene(Level_1_Class::description(), data)), nullptr);
    LHSprite* box = sprite("Box_1_3");
    ASSERT_NE(box, nullptr);
    const eng::Vec2 where = centreOf(box);
    const eng::Vec2 at = box->getPosition();
    logs.clear();
    tapAt(where);
    EXPECT_EQ(lineCount("Box Touch"), 1);
    EXPECT_EQ(soundCount("button_tap.mp3"), 1);
    EXPECT_FALSE(present("Box_1_3"));
    const auto shown = effects(kLowEffectZ);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getPosition(), at);
    tapAt(where);
    runFor(0.2f);
    EXPECT_EQ(lineCount("Box Touch"), 1);
    // No Move_node line appears even after 0.2 s, as this box was removed within the tap itself
    // and no delayed step follows.
    EXPECT_EQ(lineCount("Move_node"), 0);
}

TEST_F(BoxTapTest, ASilentBoxIsTappedWithoutItsSound)
{
    LevelDescription silent = levelTwo();
    // levelTwo() returns a fresh description, so the edit stays in this test. std::get throws if
    // the first mechanic is not a BoxTapSpec.
    std::get<BoxTapSpec>(silent.mechanics[0]).boxes[0].playsSound = false;
    ASSERT_NE(startTestLevel(silent), nullptr);
    tick();
    tapOn(sprite("Box_1_3"));
    tapOn(sprite("Box_1_4"));
    EXPECT_EQ(lineCount("Box[1] Touch"), 1);
    EXPECT_EQ(soundCount("button_tap.mp3"), 1) << "only the second box sounds";
}

TEST_F(BoxTapTest, FadingBoxesAreParkedOffScreenByMoveNode)
{
    LevelDescription parking = levelTwo();
    auto& boxes = std::get<BoxTapSpec>(parking.mechanics[0]);
    boxes.leave = BoxLeave::FadeAndPark;
    boxes.moveNodeDelay = 0.3f;
    ASSERT_NE(startTestLevel(parking), nullptr);
    tick();
    LHSprite* box = sprite("Box_1_3");
    tapOn(box);
    // The 0.3 s delay ends between tick 12 and tick 20: at the first check the box is fading but
    // still in place, at the second it has been moved.
    tick(12);
    EXPECT_LT(box->getOpacity(), 255);
    EXPECT_EQ(box->getParent() != nullptr, true);
    EXPECT_NE(box->getPosition(), scaled(kParkAt));
    tick(8);
    EXPECT_EQ(lineCount("Move_node"), 1);
    ASSERT_NE(node("Box_1_3"), nullptr) << "parked, not removed";
    // Reading through the old pointer is valid here because the node was found in the scene just
    // above.
    EXPECT_EQ(box->getPosition(), scaled(kParkAt));
}

} // namespace
