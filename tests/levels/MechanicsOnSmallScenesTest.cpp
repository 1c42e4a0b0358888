/*
 * Starts levels made of a few pieces and one to three mechanics, drives them with taps, contacts
 * and stepped time, and checks the outcome through board flags, log lines, sound counts, effects
 * and bodies. Tests with a case table start a fresh level for each case. Log lines and sounds can
 * add up over several starts, so such a loop clears the log before it counts lines and compares
 * sounds with a count taken earlier in the same case. Sprites belong to the running level: look
 * them up after each start, and read positions before the tap that may remove the node.
 */
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/base/LevelLayout.h"
#include "levels/mechanics/HiddenMarker.h"
#include "levels/mechanics/TeleportRing.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/SmallSceneFixture.h"

#include <box2d/box2d.h>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Body = SmallPiece::Body;

// Each mechanic alone on a small scene without gravity, through a level of the test's own.
class MechanicsOnSmallScenesTest : public SmallSceneFixture {
protected:
    // Only for sprites that have a body, since the body pointer is used without a check.
    static b2Vec2 velocityOf(LHSprite* sprite) { return sprite->getBox2dBody()->GetLinearVelocity(); }
    // Finds a mechanic by its dynamic type and returns the first match in the level's list, or
    // null when there is none. The level keeps ownership, so the pointer must not be used past the
    // next start.
    template <class M> const M* mechanic() const
    {
        for (const auto& m : level->mechanics()) {
            if (auto* found = dynamic_cast<const M*>(m.get())) return found;
        }
        return nullptr;
    }

    // Stands well away from the ball's place at (384, 512), so tests that need the two apart can
    // use it as it is.
    const SmallPiece bombPiece{"Bomb", {600, 800}, {56, 56}, Body::Static};
};

struct PushCase {
    const char* what;
    PushSpec::Kind kind;
    const char* target;
    eng::Vec2 vector;
};

// An impulse changes the velocity at once by vector / mass, while a force shows only after a step.
// Without gravity the push is the only thing that moves the target, so the velocity can be
// compared directly with that quotient.
TEST_F(MechanicsOnSmallScenesTest, TheBombPushesByForceForOneStepOrByImpulseAtOnce)
{
    // Both kinds are tried on the ball and on a plain dynamic crate, so a push is shown to follow
    // its target's name and not to be tied to the ball.
    const PushCase cases[] = {
        {"force on the ball", PushSpec::Kind::Force, "Ball", {350.0f, 0.0f}},
        {"impulse on the ball", PushSpec::Kind::Impulse, "Ball", {-5.0f, 20.0f}},
        {"force on a crate", PushSpec::Kind::Force, "Crate", {0.0f, 550.0f}},
        {"impulse on a crate", PushSpec::Kind::Impulse, "Crate", {3.0f, 0.0f}},
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(startWith({ballPiece, bombPiece, {"Crate", {200, 300}, {64, 64}, Body::Dynamic}},
                            {BombSpec{.node = "Bomb",
                                      .usedFlag = "bomb_Used",
                                      .pushes = {{c.target, c.vector, c.kind}}}}),
                  nullptr);
        LHSprite* target = sprite(c.target);
        ASSERT_NE(target, nullptr);
        const int blasts0 = soundCount("blast.mp3");
        const float mass = target->getBox2dBody()->GetMass();
        // Read before the tap, because the bomb node is gone afterwards, while the effect and the
        // second tap still need its place.
        const eng::Vec2 bombAt = sprite("Bomb")->getPosition();
        tapOn(sprite("Bomb"));
        EXPECT_EQ(level->board().flag("bomb_Used"), 1);
        EXPECT_EQ(soundCount("blast.mp3"), blasts0 + 1);
        EXPECT_EQ(node("Bomb"), nullptr) << "the bomb leaves";
        const auto blasts = effects(kLowEffectZ);
        ASSERT_EQ(blasts.size(), 1u);
        EXPECT_EQ(blasts[0]->getPosition(), bombAt);
        // The impulse is checked before any tick. For {-5, 20} the expected velocity is -5 / mass
        // across and 20 / mass up.
        if (c.kind == PushSpec::Kind::Impulse) {
            EXPECT_NEAR(velocityOf(target).x, c.vector.x / mass, 1e-3);
            EXPECT_NEAR(velocityOf(target).y, c.vector.y / mass, 1e-3);
        } else {
            EXPECT_FLOAT_EQ(velocityOf(target).x, 0.0f) << "a force waits for the step";
            tick();
            // Box2D clears forces after each step: the push lasts one sub-step of 1/120 s.
            EXPECT_NEAR(velocityOf(target).x, c.vector.x / mass / 120.0f, 1e-3);
            EXPECT_NEAR(velocityOf(target).y, c.vector.y / mass / 120.0f, 1e-3);
        }
        // A second tap on its place does nothing.
        tapAt(bombAt);
        EXPECT_EQ(soundCount("blast.mp3"), blasts0 + 1);
    }
}

// The same scene is played in both orders, because box and bomb each have to cope with the other
// having acted first. The box's gate wants bomb_Used to be 0, so its taps count only until the
// blast.
TEST_F(MechanicsOnSmallScenesTest, TheBlastClearsOnlyWhatIsStillThereAndGatesTheBoxBehindIt)
{
    const std::vector<SmallPiece> pieces = {
        ballPiece, bombPiece, {"Box_A", {200, 200}, {64, 64}}, {"Box_B", {300, 200}, {64, 64}}};
    // Box_A is both tappable and on the bomb's clear list, which makes the two mechanics compete
    // for it. Box_B is only on the clear list and shows that the blast goes on past a box that has
    // already left.
    const std::vector<MechanicSpec> mechanics = {
        BoxTapSpec{.boxes = {{"Box_A", "squre.plist"}},
                   .leave = BoxLeave::AtOnce,
                   .numberedLog = false,
                   .taps = TapWhen::AnyState,
                   .gate = FlagGate{"bomb_Used", 0}},
        BombSpec{.node = "Bomb", .usedFlag = "bomb_Used", .clears = {"Box_A", "Box_B"}},
    };

    // The box first: the blast does not touch the box a second time.
    ASSERT_NE(startWith(pieces, mechanics), nullptr);
    // With BoxLeave::AtOnce the node is gone as soon as the tap returns, so no time has to pass
    // before the checks. With numberedLog off the line reads "Box Touch" without a number.
    tapOn(sprite("Box_A"));
    EXPECT_EQ(lineCount("Box Touch"), 1);
    EXPECT_EQ(node("Box_A"), nullptr);
    EXPECT_TRUE(level->board().hasLeft("Box_A"));
    tapOn(sprite("Bomb"));
    tick();
    EXPECT_EQ(node("Box_B"), nullptr);
    EXPECT_EQ(node("Bomb"), nullptr);

    // The bomb first: the box is gone with the blast and its place no longer answers.
    logs.clear();
    ASSERT_NE(startWith(pieces, mechanics), nullptr);
    // Kept because the blast removes the box, and the later tap has to land where it stood.
    const eng::Vec2 boxAt = centreOf(sprite("Box_A"));
    tapOn(sprite("Bomb"));
    EXPECT_EQ(node("Box_A"), nullptr);
    EXPECT_TRUE(level->board().hasLeft("Box_A"));
    tapAt(boxAt);
    tick();
    EXPECT_EQ(lineCount("Box Touch"), 0);
}

// Bomb1 wants bomb_Used to be 1, which the first bomb's blast sets. The early tap is not
// remembered either: Bomb1 goes off only when tapped again after the first blast.
TEST_F(MechanicsOnSmallScenesTest, AGatedBombWaitsForTheFlagItIsChainedTo)
{
    ASSERT_NE(
        startWith({ballPiece, bombPiece, {"Bomb1", {200, 800}, {56, 56}}},
                  {BombSpec{.node = "Bomb", .usedFlag = "bomb_Used"},
                   BombSpec{.node = "Bomb1", .usedFlag = "bomb1_Used", .gate = FlagGate{"bomb_Used", 1}}}),
        nullptr);
    tapOn(sprite("Bomb1"));
    EXPECT_EQ(soundCount("blast.mp3"), 0) << "a tap before the first bomb does nothing at all";
    EXPECT_NE(node("Bomb1"), nullptr);
    tapOn(sprite("Bomb"));
    tapOn(sprite("Bomb1"));
    // Two blasts in all, one from each bomb, so the tap made too early has added none.
    EXPECT_EQ(soundCount("blast.mp3"), 2);
    EXPECT_EQ(level->board().flag("bomb1_Used"), 1);
    EXPECT_EQ(node("Bomb1"), nullptr);
}

// The first two flags say which gate is opened before the tap, and blasts says whether the bomb
// should then go off.
struct TwoGateCase {
    const char* what;
    bool chained, armed;
    bool blasts;
};

// All four combinations of the two gates are tried, so a bomb that took either flag alone as
// enough would fail in the second or third case.
TEST_F(MechanicsOnSmallScenesTest, ABombGatedTwiceWaitsForBothFlags)
{
    const TwoGateCase cases[] = {
        {"neither", false, false, false},
        {"only its first bomb gone off", true, false, false},
        {"only armed", false, true, false},
        {"both", true, true, true},
    };
    for (const TwoGateCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(startWith({ballPiece, bombPiece},
                            {BombSpec{.node = "Bomb",
                                      .usedFlag = "bomb_Used",
                                      .gate = {FlagGate{"bomb1_Used", 1}, FlagGate{"bomb_Armed", 1}}}}),
                  nullptr);
        // The flags are written straight to the board, so no second bomb is needed in the scene to
        // open the gates.
        if (c.chained) level->board().setFlag("bomb1_Used", 1);
        if (c.armed) level->board().setFlag("bomb_Armed", 1);
        const int blasts = soundCount("blast.mp3");
        tapOn(sprite("Bomb"));
        EXPECT_EQ(soundCount("blast.mp3"), blasts + (c.blasts ? 1 : 0));
        // Compares two truth values: the node must be gone exactly when a blast is expected, so a
        // bomb that stays silent must also stay in place.
        EXPECT_EQ(node("Bomb") == nullptr, c.blasts);
        EXPECT_EQ(level->board().flag("bomb_Used"), c.blasts ? 1 : 0);
    }
}

// The two unusable pushes come before the good one on the ball, so stopping at the first bad entry
// would leave the ball at rest and fail the test. The clear list names a node that does not exist
// as well.
TEST_F(MechanicsOnSmallScenesTest, APushWithoutABodyOrNodeIsSkippedWithOneLineAtCreation)
{
    ASSERT_NE(startWith({ballPiece, bombPiece, {"Plain", {200, 300}, {48, 48}, Body::None}},
                        {BombSpec{.node = "Bomb",
                                  .usedFlag = "bomb_Used",
                                  .pushes = {{"Plain", {0.0f, 100.0f}, PushSpec::Kind::Impulse},
                                             {"Missing", {0.0f, 100.0f}, PushSpec::Kind::Force},
                                             {"Ball", {10.0f, 0.0f}, PushSpec::Kind::Impulse}},
                                  .clears = {"Gone_Box"}}}),
              nullptr);
    // Counted before the tap, which shows that the names are looked up when the level is created.
    // The same counts after the blast show that it adds no further lines.
    EXPECT_EQ(logs.count("node Plain has no body"), 1);
    EXPECT_EQ(logs.count("no node named Missing"), 1);
    EXPECT_EQ(logs.count("no node named Gone_Box"), 1);
    tapOn(sprite("Bomb"));
    tick();
    EXPECT_EQ(soundCount("blast.mp3"), 1);
    EXPECT_GT(velocityOf(level->ball()).x, 0.0f) << "the other pushes still act";
    EXPECT_EQ(logs.count("node Plain has no body"), 1);
    EXPECT_EQ(logs.count("no node named Missing"), 1);
}

// The second box is tapped while the first still fades, so that one Move_node has to deal with two
// boxes at different points of their fade.
TEST_F(MechanicsOnSmallScenesTest, FadedBoxesAreParkedTogetherWithTheirBodiesOff)
{
    ASSERT_NE(startWith({ballPiece, {"Box_1", {200, 200}, {64, 64}}, {"Box_2", {300, 200}, {64, 64}}},
                        {BoxTapSpec{.boxes = {{"Box_1", "Tryangle.plist"}, {"Box_2", "Tryangle.plist"}},
                                    .leave = BoxLeave::FadeAndPark,
                                    .moveNodeDelay = LevelLayout::kBoxFade}}),
              nullptr);
    LHSprite* first = sprite("Box_1");
    LHSprite* second = sprite("Box_2");
    const eng::Vec2 firstAt = first->getPosition();
    tapOn(first);
    // Part of the way through the fade: the box is already less opaque, but it has not moved yet.
    runFor(0.2f);
    EXPECT_LT(first->getOpacity(), 255);
    EXPECT_EQ(first->getPosition(), firstAt) << "its body stands in the way until parked";
    tapOn(second);
    // Now 0.32 s after the first tap but only 0.12 s after the second. The single Move_node has
    // parked both boxes, so the second did not wait for a full delay of its own.
    runFor(0.12f);
    EXPECT_EQ(lineCount("Move_node"), 1);
    for (LHSprite* box : {first, second}) {
        EXPECT_EQ(box->getPosition(), scaled(kParkAt));
        EXPECT_FALSE(box->getBox2dBody()->IsEnabled()) << "parked bodies neither block nor pile up";
    }
    EXPECT_NE(node("Box_2"), nullptr) << "parked, not removed";
    // Runs on past the time the second box's fade would need, to show that nothing left running
    // moves a parked box again.
    runFor(0.5f);
    EXPECT_EQ(first->getPosition(), scaled(kParkAt));
    EXPECT_EQ(second->getPosition(), scaled(kParkAt));
}

// Numbers follow the order of the list and not the node names. With firstNumber 2 the entries are
// 2 for Box_A, 3 for Box_B and 4 for Box_A again, so one tap on Box_A logs 2 and 4 but not 3.
TEST_F(MechanicsOnSmallScenesTest, BoxEntriesCountFromTheirFirstNumberAndTwoEntriesOfOneNodeBothFire)
{
    ASSERT_NE(startWith({ballPiece, {"Box_A", {200, 200}, {64, 64}}, {"Box_B", {400, 200}, {64, 64}}},
                        {BoxTapSpec{.boxes = {{"Box_A", "Tryangle.plist"},
                                              {"Box_B", "Tryangle.plist"},
                                              {"Box_A", "squre.plist"}},
                                    .firstNumber = 2}}),
              nullptr);
    LHSprite* twice = sprite("Box_A");
    const eng::Vec2 at = twice->getPosition();
    const int taps = soundCount("button_tap.mp3");
    tapOn(twice);
    EXPECT_TRUE(loggedInOrder({"Box[2] Touch", "Box[4] Touch"}));
    EXPECT_EQ(lineCount("Box[3] Touch"), 0);
    // Each entry plays its own sound and shows its own effect, even though both belong to the same
    // node and stand at the same point.
    EXPECT_EQ(soundCount("button_tap.mp3"), taps + 2);
    const auto shown = effects(kEffectZ);
    ASSERT_EQ(shown.size(), 2u);
    for (const eng::ParticleSystem* effect : shown)
        EXPECT_EQ(effect->getPosition(), at);
    // A second tap while both entries wait does nothing.
    tapAt(at);
    EXPECT_EQ(soundCount("button_tap.mp3"), taps + 2);
    runFor(0.12f);
    // Both entries share one Move_node, which has to cope with removing the same node for two
    // entries.
    EXPECT_EQ(lineCount("Move_node"), 1);
    EXPECT_EQ(node("Box_A"), nullptr);
    // Box_B was neither tapped nor removed with the other box, so it still answers under its own
    // number.
    tapOn(sprite("Box_B"));
    EXPECT_EQ(lineCount("Box[3] Touch"), 1);
}

struct WhistleCase {
    const char* what;
    bool costsStar;
    bool park;
};

// Crosses the star cost with the way of leaving, to show that they do not depend on each other.
// The whistle stands at the ball's own place, so they overlap from the start.
TEST_F(MechanicsOnSmallScenesTest, TheStarWhistleCostsAStarAndParkedWhistlesSwitchTheirBodyOff)
{
    const WhistleCase cases[] = {
        {"star whistle, removed", true, false},
        {"free whistle, removed", false, false},
        {"star whistle, parked", true, true},
        {"free whistle, parked", false, true},
    };
    for (const WhistleCase& c : cases) {
        SCOPED_TRACE(c.what);
        logs.clear();
        ASSERT_NE(startWith({ballPiece, {"whistle", {384, 512}, {48, 48}}},
                            {WhistlePickupSpec{.whistles = {{"whistle", "Whistle...", c.costsStar}},
                                               .park = c.park}}),
                  nullptr);
        LHSprite* whistle = sprite("whistle");
        // Counts every sound effect played so far and not one by name, so any sound at all from
        // the pickup would show.
        const std::size_t played = audio->effects().size();
        anyContact();
        EXPECT_EQ(lineCount("Whistle..."), 1);
        EXPECT_EQ(level->starPenalty(), c.costsStar ? 1 : 0);
        EXPECT_EQ(effects(kEffectZ).size(), 1u);
        EXPECT_EQ(audio->effects().size(), played) << "the pickup plays no sound";
        if (c.park) {
            EXPECT_EQ(whistle->getPosition(), scaled(kParkAt));
            EXPECT_FALSE(whistle->getBox2dBody()->IsEnabled());
        } else {
            EXPECT_EQ(node("whistle"), nullptr);
        }
        // A parked whistle still exists as a node, so this second contact checks that a pickup
        // counts once in both ways of leaving.
        anyContact();
        EXPECT_EQ(lineCount("Whistle..."), 1);
    }
}

// The marker lies at the ball's starting point, so the ball is over the ring from the first
// contact, and the exit is well away from it. Tests change single fields of the returned spec,
// such as the exit delay or the spin, and keep the rest.
TeleportRingSpec ringSpec(bool onceFlag)
{
    return TeleportRingSpec{.markerImage = "Pause_btn.png",
                            .markerAt = {384.0f, 512.0f},
                            .markerScale = 0.5f,
                            .exitAt = {600.0f, 300.0f},
                            .shrink = {RingScale::Kind::Plain, 0.3f},
                            .grow = {RingScale::Kind::DesignAxes, 0.8f},
                            .onceFlag = onceFlag ? "ring_Used" : ""};
}

// Follows one passage through its stages: contact, shrink, jump to the exit, a short wait, grow.
// Then the ball is put back over the marker, where only a ring without its flag may take it again.
TEST_F(MechanicsOnSmallScenesTest, TheRingSwallowsTheBallOncePerPassageAndPutsItOutAtTheExit)
{
    for (bool onceFlag : {true, false}) {
        SCOPED_TRACE(onceFlag ? "with its once-flag" : "without a flag");
        logs.clear();
        ASSERT_NE(startWith({ballPiece}, {ringSpec(onceFlag)}), nullptr);
        LHSprite* ball = level->ball();
        const auto* ring = mechanic<TeleportRing>();
        ASSERT_NE(ring, nullptr);
        ASSERT_NE(ring->marker(), nullptr);
        EXPECT_EQ(ring->marker()->getLocalZOrder(), -10);
        anyContact();
        EXPECT_TRUE(ring->inPassage());
        // Contacts while the ball stays over the marker start no second shrink.
        for (int i = 0; i < 5; ++i) {
            tick();
            anyContact();
        }
        // A second shrink started by the repeated contacts would show here as a second running
        // action.
        EXPECT_EQ(ball->getNumberOfRunningActions(), 1u);
        runFor(0.3f);
        EXPECT_LT(ball->getScaleX(), 1.0f) << "shrinking";
        // With the five ticks and the 0.3 s before, this goes just past the jump at half a second
        // but stops short of the 0.1 s wait before the grow.
        runFor(0.15f);
        EXPECT_EQ(lineCount("is_Ball_move"), 1);
        EXPECT_EQ(ball->getPosition(), scaled({600.0f, 300.0f}));
        EXPECT_EQ(ball->getNumberOfRunningActions(), 2u) << "the shrink finishes beside the waiting grow";
        // The grow ends 0.6 s after the jump, 0.1 s of waiting and 0.5 s of growing, so 0.7 s
        // covers it with room to spare.
        runFor(0.7f);
        EXPECT_FLOAT_EQ(ball->getScaleX(), 0.8f);
        EXPECT_FLOAT_EQ(ball->getScaleY(), 0.8f);
        // The body hands back the angle it turned to: -350 degrees is 10.
        EXPECT_NEAR(std::remainder(ball->getRotation() + 350.0f, 360.0f), 0.0f, 1e-3);
        EXPECT_FALSE(ring->inPassage());
        EXPECT_EQ(lineCount("is_Ball_move"), 1) << "one jump per entry";

        // Back over the marker: only a ring without its flag takes the ball again.
        pin(ball, scaled({384.0f, 512.0f}));
        anyContact();
        // Longer than the half second to the jump, so a ring that took the ball again would have
        // logged its second line by now.
        runFor(0.6f);
        EXPECT_EQ(lineCount("is_Ball_move"), onceFlag ? 1 : 2);
        EXPECT_EQ(level->board().flag("ring_Used"), onceFlag ? 1 : 0);
    }
}

// The last three fields are the expected results: how long the grow takes and the scale it ends on
// for each axis.
struct GrowCase {
    const char* what;
    RingScale grow;
    bool secondsTakeScaleX;
    float seconds; // on a screen twice as wide as the design space
    float scaleX, scaleY;
};

// In the first case 0.8 becomes 0.8 * 2 = 1.6 across and 0.8 * 1 = 0.8 up, in a fixed 0.5 s. In
// the second both axes take 0.8 * 1 = 0.8, while the time is stretched by scale_X to 0.5 * 2 = 1
// s.
TEST_F(MechanicsOnSmallScenesTest, TheGrowTakesTheDesignFactorsAsEachRingAsks)
{
    // scale_X 2, scale_Y 1.
    const GrowCase cases[] = {
        {"both axes, fixed time", {RingScale::Kind::DesignAxes, 0.8f}, false, 0.5f, 1.6f, 0.8f},
        {"uniform by scale_Y, time by scale_X",
         {RingScale::Kind::UniformTimesScaleY, 0.8f},
         true,
         1.0f,
         0.8f,
         0.8f},
    };
    for (const GrowCase& c : cases) {
        SCOPED_TRACE(c.what);
        TeleportRingSpec spec = ringSpec(true);
        spec.grow = c.grow;
        spec.growSecondsTakeScaleX = c.secondsTakeScaleX;
        // The scene is 1536 wide, twice the design width, so the marker at design x 384 lands at
        // 768. The ball has to start there to be over it.
        ASSERT_NE(startWith({{"Ball", {768, 512}, {48, 48}, Body::Ball}}, {spec}, 1536.0), nullptr);
        ASSERT_FLOAT_EQ(level->scaleX(), 2.0f);
        anyContact();
        runFor(0.5f + 0.1f); // the jump, then the grow's own delay
        // Checks 0.05 s before the expected end and again 0.05 s after it. For the one-second grow
        // these moments are 1.55 s and 1.65 s after the contact.
        runFor(c.seconds - 0.05f);
        EXPECT_NE(level->ball()->getScaleY(), c.scaleY) << "still growing";
        runFor(0.1f);
        EXPECT_FLOAT_EQ(level->ball()->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(level->ball()->getScaleY(), c.scaleY);
    }
}

struct ExitDelayCase {
    const char* what;
    float exitDelay;
};

// Looks two frames before the delay ends and one frame after it. That window is narrow enough to
// tell 0.5 s from 0.7 s, so a ring that ignored its own delay would fail the second case.
TEST_F(MechanicsOnSmallScenesTest, TheBallJumpsToTheExitAfterItsRingsDelay)
{
    const ExitDelayCase cases[] = {{"the common half second", 0.5f}, {"seven tenths", 0.7f}};
    for (const ExitDelayCase& c : cases) {
        SCOPED_TRACE(c.what);
        logs.clear();
        TeleportRingSpec spec = ringSpec(true);
        spec.exitDelay = c.exitDelay;
        ASSERT_NE(startWith({ballPiece}, {spec}), nullptr);
        anyContact();
        runFor(c.exitDelay - 2 * kFrame);
        EXPECT_EQ(lineCount("is_Ball_move"), 0);
        EXPECT_NE(level->ball()->getPosition(), scaled({600.0f, 300.0f}));
        runFor(3 * kFrame);
        EXPECT_EQ(lineCount("is_Ball_move"), 1);
        EXPECT_EQ(level->ball()->getPosition(), scaled({600.0f, 300.0f}));
    }
}

// The targets are the scales each axis would reach at the end of the shrink. They are never
// reached in the test and serve only to measure progress.
struct ShrinkCase {
    const char* what;
    RingScale shrink;
    float targetX, targetY; // on a screen twice as wide as the design space
};

// Here scale_X is 2, so a target of 0.3 becomes 0.6 on an axis that takes scale_X and stays 0.3 on
// one that takes scale_Y or is plain.
TEST_F(MechanicsOnSmallScenesTest, TheShrinkTakesTheDesignFactorsAsEachRingAsks)
{
    // scale_X 2, scale_Y 1. Part-way through the shrink, the test compares how far each axis has
    // gone towards its target.
    const ShrinkCase cases[] = {
        {"plain", {RingScale::Kind::Plain, 0.3f}, 0.3f, 0.3f},
        {"each axis by its factor", {RingScale::Kind::DesignAxes, 0.3f}, 0.6f, 0.3f},
        {"both axes by scale_X", {RingScale::Kind::UniformTimesScaleX, 0.3f}, 0.6f, 0.6f},
        {"both axes by scale_Y", {RingScale::Kind::UniformTimesScaleY, 0.3f}, 0.3f, 0.3f},
    };
    for (const ShrinkCase& c : cases) {
        SCOPED_TRACE(c.what);
        TeleportRingSpec spec = ringSpec(true);
        spec.shrink = c.shrink;
        ASSERT_NE(startWith({{"Ball", {768, 512}, {48, 48}, Body::Ball}}, {spec}, 1536.0), nullptr);
        ASSERT_FLOAT_EQ(level->scaleX(), 2.0f);
        const float startX = level->ball()->getScaleX();
        const float startY = level->ball()->getScaleY();
        anyContact();
        runFor(0.4f);
        // The share of the way from the starting scale to the target. If an axis starts at 1 with
        // target 0.6, a scale of 0.8 gives 0.2 / 0.4 = 0.5; with target 0.3, a scale of 0.65 gives
        // 0.35 / 0.7 = 0.5 too. Both axes must agree, so a wrong factor on one of them shows up as
        // a difference.
        const float doneX = (startX - level->ball()->getScaleX()) / (startX - c.targetX);
        const float doneY = (startY - level->ball()->getScaleY()) / (startY - c.targetY);
        // The limits make sure that the shrink is well under way but not finished, since the
        // comparison of the axes would say little at either end.
        EXPECT_GT(doneY, 0.3f);
        EXPECT_LT(doneY, 1.0f);
        EXPECT_NEAR(doneX, doneY, 1e-4);
    }
}

// Only the spin's time differs between the two runs. At the moment of the check a spin of 0.3 s
// has ended and one of 0.5 s has not.
TEST_F(MechanicsOnSmallScenesTest, TheExitSpinLastsItsOwnTime)
{
    for (float seconds : {0.3f, 0.5f}) {
        SCOPED_TRACE(seconds);
        logs.clear();
        TeleportRingSpec spec = ringSpec(true);
        spec.exitSpin = -150.0f;
        spec.exitSpinSeconds = seconds;
        ASSERT_NE(startWith({ballPiece}, {spec}), nullptr);
        anyContact();
        // The jump at 0.5 s, then the grow from 0.1 s after it for 0.3 s.
        runFor(0.5f + 0.1f + 0.3f + 2 * kFrame);
        ASSERT_EQ(lineCount("is_Ball_move"), 1);
        // Whole turns are taken out before comparing, because the body may hand back an equal
        // angle: 210 degrees counts as -150, since 210 + 150 = 360 leaves 0.
        const float off = std::remainder(level->ball()->getRotation() + 150.0f, 360.0f);
        // The exact comparison works because seconds comes from the same float literal in the
        // loop's list.
        if (seconds == 0.3f) {
            EXPECT_NEAR(off, 0.0f, 1e-3) << "turned all the way";
        } else {
            EXPECT_GT(std::abs(off), 1.0f) << "still turning";
        }
    }
}

// The counterpart to the ring: a marker image at the same point, under the same contact, must
// neither move the ball nor change the level's state nor log anything.
TEST_F(MechanicsOnSmallScenesTest, AHiddenMarkerStandsBehindTheSceneAndAnswersNothing)
{
    ASSERT_NE(startWith({ballPiece},
                        {HiddenMarkerSpec{.image = "LC_Star.png", .at = {384.0f, 512.0f}, .scale = 0.5f}}),
              nullptr);
    const auto* marker = mechanic<HiddenMarker>();
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->marker(), nullptr);
    EXPECT_EQ(marker->marker()->getLocalZOrder(), -10);
    EXPECT_EQ(marker->marker()->getPosition(), scaled({384.0f, 512.0f}));
    EXPECT_FLOAT_EQ(marker->marker()->getScaleX(), 0.5f);
    // Without this overlap the quiet result below would prove nothing, as the ball would simply
    // not be touching the marker.
    ASSERT_TRUE(level->ball()->getBoundingBox().intersectsRect(marker->marker()->getBoundingBox()));
    // Drops the lines logged while the level started, so that the final check sees only what the
    // contact and the wait produce.
    logs.clear();
    anyContact();
    // Much longer than a ring's whole passage, so a delayed reaction would show as well.
    runFor(2.0f);
    EXPECT_EQ(level->levelState(), 0);
    EXPECT_EQ(level->ball()->getPosition(), scaled({384.0f, 512.0f}));
    EXPECT_TRUE(engineLines().empty());
}

struct TapRuleCase {
    const char* what;
    TapWhen when;
    bool tappedAfterGoal;
};

// Box and bomb get the same rule in each case, and both are tapped after the goal. With
// TapWhen::Playing neither may answer any more; with TapWhen::AnyState both still do.
TEST_F(MechanicsOnSmallScenesTest, EachTapMechanicKeepsItsOwnRuleAfterTheGoal)
{
    const TapRuleCase cases[] = {
        {"only while playing", TapWhen::Playing, false},
        {"at any state", TapWhen::AnyState, true},
    };
    for (const TapRuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        logs.clear();
        const int blasts0 = soundCount("blast.mp3");
        ASSERT_NE(
            startWith(
                {ballPiece, bombPiece, {"Box_1", {200, 200}, {64, 64}}, {"Net_1_2", {384, 800}, {100, 40}}},
                {BoxTapSpec{.boxes = {{"Box_1", "squre.plist"}}, .taps = c.when},
                 BombSpec{.node = "Bomb", .usedFlag = "bomb_Used", .taps = c.when},
                 GoalNetSpec{.net = "Net_1_2", .effectAt = {384.0f, 800.0f}}}),
            nullptr);
        // The contact is given by node names, so the ball can score from its own place at (384,
        // 512) although the net stands at (384, 800).
        contact("Ball", "Net_1_2");
        ASSERT_EQ(level->levelState(), 1);
        tapOn(sprite("Box_1"));
        tapOn(sprite("Bomb"));
        EXPECT_EQ(lineCount("Box[1] Touch"), c.tappedAfterGoal ? 1 : 0);
        EXPECT_EQ(soundCount("blast.mp3"), blasts0 + (c.tappedAfterGoal ? 1 : 0));
    }
}

// The whistle pickup is listed before the goal net, so the goal has to judge a contact in which
// one of the two nodes has just been removed.
TEST_F(MechanicsOnSmallScenesTest, AContactWhoseWhistleIsTakenStillReachesTheGoalSafely)
{
    ASSERT_NE(startWith({ballPiece, {"whistle", {384, 512}, {48, 48}}, {"Net_1_2", {384, 800}, {100, 40}}},
                        {WhistlePickupSpec{.whistles = {{"whistle", "Whistle..."}}},
                         GoalNetSpec{.net = "Net_1_2", .effectAt = {384.0f, 800.0f}}}),
              nullptr);
    // The pickup frees the whistle in the middle of the contact that names it.
    contact("whistle", "Ball");
    EXPECT_EQ(lineCount("Whistle..."), 1);
    EXPECT_EQ(node("whistle"), nullptr);
    // The whistle's contact must not count as a goal. The next contact then shows that the net
    // still works after the pickup.
    EXPECT_EQ(level->levelState(), 0);
    contact("Ball", "Net_1_2");
    EXPECT_EQ(level->levelState(), 1);
}

// Two ways of hitting a box feed one removal: a tap on Box_1 and, 0.05 s later, the ball's contact
// with Box_2. Box_2 has no body, so it can overlap the ball without the physics pushing them
// apart.
TEST_F(MechanicsOnSmallScenesTest, TheBallPopsItsBoxOnceAndTheTappedBoxesLeaveWithItInOneMoveNode)
{
    ASSERT_NE(
        startWith({ballPiece, {"Box_1", {200, 200}, {64, 64}}, {"Box_2", {384, 540}, {64, 64}, Body::None}},
                  {BoxTapSpec{.boxes = {{"Box_1", "Tryangle.plist"}}},
                   BallHitBoxSpec{.box = {"Box_2", "squre.plist"}, .number = 2}}),
        nullptr);
    LHSprite* hit = sprite("Box_2");
    const eng::Vec2 hitAt = hit->getPosition();
    ASSERT_TRUE(level->ball()->getBoundingBox().intersectsRect(hit->getBoundingBox()));
    // A tap on it does nothing: the ball pops it.
    tapOn(hit);
    EXPECT_EQ(lineCount("Box[2] Touch"), 0);
    // Taken after the tap that did nothing, so the two sounds counted below are the tap on Box_1
    // and the pop of Box_2.
    const int taps = soundCount("button_tap.mp3");
    tapOn(sprite("Box_1"));
    runFor(0.05f);
    anyContact();
    // The box still stands until Move_node, so a repeated contact over it is possible and must not
    // pop it twice.
    anyContact();
    EXPECT_EQ(lineCount("Box[2] Touch"), 1);
    EXPECT_EQ(soundCount("button_tap.mp3"), taps + 2);
    const auto shown = effects(kEffectZ);
    ASSERT_EQ(shown.size(), 2u);
    // Effects are listed in the order they were shown, so the second one belongs to the popped
    // box.
    EXPECT_EQ(shown[1]->getPosition(), hitAt);
    EXPECT_NE(node("Box_2"), nullptr) << "its body stands until Move_node";
    // Now 0.15 s after the tap and 0.1 s after the pop, with both boxes gone in the same run.
    runFor(0.1f);
    EXPECT_EQ(lineCount("Move_node"), 1) << "one run for the tapped and the popped box";
    EXPECT_EQ(node("Box_1"), nullptr);
    EXPECT_EQ(node("Box_2"), nullptr);
    anyContact();
    runFor(0.2f);
    EXPECT_EQ(lineCount("Box[2] Touch"), 1);
    EXPECT_EQ(lineCount("Move_node"), 1);
}

// A contact alone is not enough: the box at (200, 200) lies clear of the ball at (384, 512), so
// its node must stay and log nothing.
TEST_F(MechanicsOnSmallScenesTest, TheBallPopsNoBoxItDoesNotOverlap)
{
    ASSERT_NE(startWith({ballPiece, {"Box_2", {200, 200}, {64, 64}}},
                        {BallHitBoxSpec{.box = {"Box_2", "squre.plist"}, .number = 2}}),
              nullptr);
    anyContact();
    runFor(0.2f);
    EXPECT_EQ(lineCount("Box[2] Touch"), 0);
    EXPECT_NE(node("Box_2"), nullptr);
}

struct LeaveCase {
    const char* what;
    BoxLeave leave;
    bool parkedInTap;  // already at the parking point right after the tap
    bool parkedAtMove; // at the parking point after Move_node (else removed)
};

// Box_1 names its own way out and Box_2 falls back on the list's BoxLeave::Park. Both go through
// the same tap handling and the same Move_node, so the entry's choice must not spill over to its
// neighbour.
TEST_F(MechanicsOnSmallScenesTest, EachBoxLeavesAsItsOwnEntrySaysAndParkedBodiesAreOff)
{
    const eng::Vec2 farAway{10000.0f, 10000.0f};
    const LeaveCase cases[] = {
        {"removed by Move_node", BoxLeave::AfterDelay, false, false},
        {"parked by Move_node", BoxLeave::Park, false, true},
        {"parked in the tap", BoxLeave::ParkInTap, true, true},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        logs.clear();
        // The other box keeps its list's way out: parked, so a removal shows as the entry's own.
        ASSERT_NE(startWith({ballPiece, {"Box_1", {200, 200}, {64, 64}}, {"Box_2", {300, 200}, {64, 64}}},
                            {BoxTapSpec{
                                .boxes = {{"Box_1", "squre.plist", true, c.leave}, {"Box_2", "squre.plist"}},
                                .leave = BoxLeave::Park,
                                .parkAt = farAway}}),
                  nullptr);
        LHSprite* box = sprite("Box_1");
        LHSprite* other = sprite("Box_2");
        const eng::Vec2 at = box->getPosition();
        tapOn(box);
        tapOn(other);
        const auto shown = effects(kEffectZ);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0]->getPosition(), at) << "the effect shows where the box stood";
        // Read right after the taps, before any time passes. Only ParkInTap has moved the box and
        // switched its body off by now, yet the effect has to show at the old place in every case.
        EXPECT_EQ(box->getPosition(), c.parkedInTap ? scaled(farAway) : at);
        EXPECT_EQ(box->getBox2dBody()->IsEnabled(), !c.parkedInTap);
        EXPECT_EQ(box->getOpacity(), 255) << "no fade";
        runFor(0.12f);
        EXPECT_EQ(lineCount("Move_node"), 1);
        // The sprite pointer may be used only in the parked branch. When Move_node removes the box
        // the sprite goes with it, so the other branch asks for the node by name.
        if (c.parkedAtMove) {
            ASSERT_NE(node("Box_1"), nullptr);
            EXPECT_EQ(box->getPosition(), scaled(farAway));
            EXPECT_FALSE(box->getBox2dBody()->IsEnabled());
        } else {
            EXPECT_EQ(node("Box_1"), nullptr);
        }
        EXPECT_EQ(other->getPosition(), scaled(farAway));
        EXPECT_FALSE(other->getBox2dBody()->IsEnabled());
        // Taps the place the box has left, whether it was parked or removed. The count staying at
        // 1 shows that the entry has been used up.
        tapAt(at);
        EXPECT_EQ(lineCount("Box[1] Touch"), 1);
    }
}

// The ring uses a node of the scene in place of a marker image and has no once-flag, so each new
// entry of the ball starts another passage.
TEST_F(MechanicsOnSmallScenesTest, ARingOnASceneNodeLaysNoMarkerAndTakesTheBallAgainAndAgain)
{
    ASSERT_NE(startWith({ballPiece, {"Crical_Img1", {384, 512}, {96, 96}, Body::None}},
                        {TeleportRingSpec{.ringNode = "Crical_Img1",
                                          .exitAt = {600.0f, 300.0f},
                                          .shrink = {RingScale::Kind::Plain, 0.3f},
                                          .grow = {RingScale::Kind::UniformTimesScaleY, 0.8f},
                                          .growSecondsTakeScaleX = true}}),
              nullptr);
    const auto* ring = mechanic<TeleportRing>();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->marker(), nullptr);
    for (eng::Node* child : level->getChildren())
        EXPECT_NE(child->getLocalZOrder(), -10) << "no marker laid";
    LHSprite* ball = level->ball();
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        // The ball ends a pass at the exit, so it has to be put back over the ring before the next
        // contact.
        pin(ball, scaled({384.0f, 512.0f}));
        anyContact();
        runFor(0.55f);
        // The log is not cleared between passes, so the count of jumps equals the number of the
        // pass.
        EXPECT_EQ(lineCount("is_Ball_move"), pass);
        EXPECT_EQ(ball->getPosition(), scaled({600.0f, 300.0f}));
        runFor(0.7f);
        EXPECT_FLOAT_EQ(ball->getScaleX(), 0.8f);
    }
    EXPECT_NE(node("Crical_Img1"), nullptr) << "the ring stays";
}

// What happens before the ball's contact: nothing, the other bomb clears the box, or the bomb
// itself goes off.
enum class BeforeContact { Nothing, BoxCleared, BombBlown };

struct DisarmCase {
    const char* what;
    eng::Vec2 bombAt; // design point; the box stands at (300, 300), 64 points wide
    BeforeContact before;
    bool disarmed;
};

// The contact disarms the bomb by setting the same flag a blast would set, but without blast,
// sound or clearing. It needs the bomb and the box both present and overlapping.
TEST_F(MechanicsOnSmallScenesTest, ABombLyingOnItsBoxGoesDeadUnlessEitherHasLeft)
{
    // At (330, 330) the 56-point bomb reaches from 302 to 358 and the 64-point box from 268 to
    // 332, so they overlap by 30 points on both axes. At (500, 300) the bomb begins at 472, far to
    // the right of the box.
    const DisarmCase cases[] = {
        {"lying on the box", {330.0f, 330.0f}, BeforeContact::Nothing, true},
        {"apart from the box", {500.0f, 300.0f}, BeforeContact::Nothing, false},
        {"the box cleared by the other bomb", {330.0f, 330.0f}, BeforeContact::BoxCleared, false},
        {"blown before it lies there", {330.0f, 330.0f}, BeforeContact::BombBlown, false},
    };
    for (const DisarmCase& c : cases) {
        SCOPED_TRACE(c.what);
        logs.clear();
        const int blasts0 = soundCount("blast.mp3");
        ASSERT_NE(
            startWith(
                {ballPiece,
                 bombPiece,
                 {"Bomb1", {200, 800}, {56, 56}},
                 {"Box_2_11", {300, 300}, {64, 64}},
                 {"Box_2_10", {600, 200}, {64, 64}}},
                {BombSpec{.node = "Bomb", .usedFlag = "bomb_Used", .clears = {"Box_2_10"}},
                 BombSpec{.node = "Bomb1", .usedFlag = "bomb1_Used", .clears = {"Box_2_11"}},
                 DisarmingContactSpec{
                     .bomb = "Bomb", .usedFlag = "bomb_Used", .box = "Box_2_11", .logText = "Bomb..."}}),
            nullptr);
        // In the last two cases one bomb has already gone off before the contact, and its sound
        // has to be in the expected count.
        const int blasts = c.before == BeforeContact::Nothing ? 0 : 1;
        if (c.before == BeforeContact::BoxCleared) tapOn(sprite("Bomb1"));
        if (c.before == BeforeContact::BombBlown) tapOn(sprite("Bomb"));
        // A bomb that has blown has left the scene, so there is no sprite to move in that case.
        if (c.before != BeforeContact::BombBlown) pin(sprite("Bomb"), scaled(c.bombAt));
        anyContact();
        // The second contact finds the same overlap again and must not log the line a second time.
        anyContact();
        EXPECT_EQ(lineCount("Bomb..."), c.disarmed ? 1 : 0);
        EXPECT_EQ(soundCount("blast.mp3"), blasts0 + blasts);
        // The checks below tap the bomb and expect its flag to show whether it was disarmed. After
        // a blast the bomb is gone and the flag is already 1, so neither would hold.
        if (c.before == BeforeContact::BombBlown) continue;
        EXPECT_EQ(level->board().flag("bomb_Used"), c.disarmed ? 1 : 0);
        tapOn(sprite("Bomb"));
        EXPECT_EQ(soundCount("blast.mp3"), blasts0 + blasts + (c.disarmed ? 0 : 1));
        EXPECT_EQ(node("Bomb") != nullptr, c.disarmed) << "a dead bomb stays where it lies";
        EXPECT_EQ(node("Box_2_10") != nullptr, c.disarmed) << "and clears nothing";
    }
}

// The ball lies over the ring's place from the start, so only the missing node can keep the
// passage from starting.
TEST_F(MechanicsOnSmallScenesTest, ARingWhoseSceneNodeABlastClearedTakesTheBallNoMore)
{
    ASSERT_NE(startWith({ballPiece, bombPiece, {"Crical_Img1", {384, 512}, {96, 96}, Body::None}},
                        {BombSpec{.node = "Bomb", .usedFlag = "bomb_Used", .clears = {"Crical_Img1"}},
                         TeleportRingSpec{.ringNode = "Crical_Img1",
                                          .exitAt = {600.0f, 300.0f},
                                          .shrink = {RingScale::Kind::Plain, 0.3f},
                                          .grow = {RingScale::Kind::UniformTimesScaleY, 0.8f}}}),
              nullptr);
    tapOn(sprite("Bomb"));
    ASSERT_EQ(node("Crical_Img1"), nullptr);
    anyContact();
    // Long enough for the jump at half a second, had the contact started a passage.
    runFor(0.6f);
    EXPECT_EQ(lineCount("is_Ball_move"), 0);
    EXPECT_EQ(level->ball()->getPosition(), scaled({384.0f, 512.0f}));
}

} // namespace
