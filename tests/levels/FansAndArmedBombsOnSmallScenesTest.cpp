/*
 * Checks fans, fan streams, bumps and bombs by building a small level from a few pieces and specs,
 * then tapping sprites and delivering contacts by hand. The results are read back from the flag
 * board, the log lines, the recorded audio calls and the ball's velocity. As there is no gravity,
 * that velocity is the sum of the impulses divided by the ball's mass, which lets a test count
 * pushes. Where one test starts several levels, sounds are compared with a count taken after the
 * start, while log lines are compared with plain totals.
 */
#include "app/Globals.h"
#include "levels/base/LevelTexts.h"
#include "levels/mechanics/Fan.h"
#include "runtime/animation/LHAnimation.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelPlayFixture.h"
#include "tests/levels/SmallSceneFixture.h"

#include <box2d/box2d.h>
#include <string>
#include <variant>
#include <vector>

namespace {

using Body = SmallPiece::Body;

// Fans, the fan stream, the bump and the armed bomb alone on small scenes without gravity,
// through a level of the test's own.
class FansAndArmedBombsTest : public SmallSceneFixture {
protected:
    LevelScene* startWithFan(const FanSpec& fan, double width = 768.0)
    {
        return startWith({ballPiece, touchPiece, imagePiece}, {fan}, width);
    }
    b2Vec2 ballVelocity() const { return level->ball()->getBox2dBody()->GetLinearVelocity(); }
    float ballMass() const { return level->ball()->getBox2dBody()->GetMass(); }
    void tapFan() { tapOn(sprite("Fen_Frent")); }
    int fanOn() const { return level->board().flag("fan_On"); }
    // Looks the animation up by name, so it can be read while the fan is off and the sprite has no
    // active animation.
    LHAnimation* blowing() const
    {
        return sprite("Fen_img_1")->getAnimationWithName(LevelTexts::kFanAnimation);
    }
    // The frame the fan image shows after each of `ticks` frames.
    std::vector<std::string> framesShown(int ticks)
    {
        std::vector<std::string> shown;
        for (int i = 0; i < ticks; ++i) {
            tick();
            shown.push_back(sprite("Fen_img_1")->getSpriteFrameName());
        }
        return shown;
    }
    // Counts the places where neighbouring entries differ, so A A B B A gives 2. The index starts
    // at 1, so an empty or one-entry list gives 0.
    static int changes(const std::vector<std::string>& frames)
    {
        int n = 0;
        for (std::size_t i = 1; i < frames.size(); ++i)
            n += frames[i] != frames[i - 1] ? 1 : 0;
        return n;
    }

    // The touch piece takes the taps and has no body, so the ball can lie over it without being
    // pushed away.
    const SmallPiece touchPiece{"Fen_Frent", {600, 800}, {96, 96}, Body::None};
    // The last field gives the image its Anim_Fen animation; a piece without it is reported and
    // its taps are skipped.
    const SmallPiece imagePiece{"Fen_img_1", {600, 650}, {64, 64}, Body::None, true};
    // The tests copy this spec and change one or two fields, so whatever is unset here keeps the
    // default of FanSpec.
    const FanSpec plainFan{.touchNode = "Fen_Frent", .imageNode = "Fen_img_1", .push = {{1.0f, 0.0f}}};
};

TEST_F(FansAndArmedBombsTest, ATapSwitchesTheFansAnimationOnAndOffByNameAndItHoldsItsPose)
{
    ASSERT_NE(startWithFan(plainFan), nullptr);
    EXPECT_EQ(sprite("Fen_img_1")->getActiveAnimation(), nullptr);
    EXPECT_EQ(changes(framesShown(30)), 0) << "off at load";

    tapFan();
    EXPECT_EQ(fanOn(), 1);
    EXPECT_EQ(sprite("Fen_img_1")->getActiveAnimation(), blowing());
    EXPECT_GE(changes(framesShown(30)), 2) << "the blades turn";

    tapFan();
    EXPECT_EQ(fanOn(), 0);
    EXPECT_EQ(sprite("Fen_img_1")->getActiveAnimation(), nullptr);
    // Read after the switch-off, so it is the time at which the animation stopped; the 30 frames
    // that follow must not move it.
    const float heldAt = blowing()->currentTime();
    const std::vector<std::string> held = framesShown(30);
    EXPECT_EQ(changes(held), 0) << "the image holds its pose";
    EXPECT_FLOAT_EQ(blowing()->currentTime(), heldAt);

    tapFan();
    // One frame is enough to pass the held time only if the animation carries on from there; a
    // restart from zero would have just one frame behind it.
    tick();
    EXPECT_GT(blowing()->currentTime(), heldAt) << "it runs on from where it stood, not from the start";
    EXPECT_GE(changes(framesShown(30)), 2);
}

struct PushRuleCase {
    const char* what;
    FanPush pushes;
    FanSound sound;
    int pushesAfterOnOffOn;
    int fanSounds;
};

// Three taps switch the fan on, off and on again, which separates the rules: a push at every
// switch-on gives 2 pushes, while one used up by the first switch-on or cleared at the switch-off
// gives 1.
TEST_F(FansAndArmedBombsTest, EachPushRuleDecidesWhichSwitchOnsPushAndSound)
{
    const PushRuleCase cases[] = {
        {"first switch-on only, sound with the push", FanPush::FirstSwitchOn, FanSound::WithPush, 1, 1},
        {"every switch-on, sound with the push", FanPush::EverySwitchOn, FanSound::WithPush, 2, 2},
        {"pending until the first switch-off", FanPush::ClearedAtSwitchOff, FanSound::None, 1, 0},
        {"never, sound at every switch-on", FanPush::Never, FanSound::EverySwitchOn, 0, 2},
    };
    for (const PushRuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        FanSpec fan = plainFan;
        // Unequal x and y parts make a swapped or dropped axis visible in the velocity.
        fan.push = {{2.0f, 1.0f}};
        fan.pushes = c.pushes;
        fan.sound = c.sound;
        ASSERT_NE(startWithFan(fan), nullptr);
        // Taken after the start and before the taps, so sounds left from earlier cases do not
        // count.
        const int sounds0 = soundCount("fan_new.mp3");
        tapFan();
        tapFan();
        tapFan();
        // For the rule that pushes at every switch-on, this expects 2 * 2.0 / mass in x and,
        // below, 2 * 1.0 / mass in y.
        EXPECT_NEAR(ballVelocity().x, c.pushesAfterOnOffOn * 2.0f / ballMass(), 1e-4);
        EXPECT_NEAR(ballVelocity().y, c.pushesAfterOnOffOn * 1.0f / ballMass(), 1e-4);
        EXPECT_EQ(soundCount("fan_new.mp3"), sounds0 + c.fanSounds);
        EXPECT_EQ(fanOn(), 1);
    }
}

TEST_F(FansAndArmedBombsTest, TheFirstSwitchOnPushesSilentlyWithSoundOff)
{
    MUSIC = 0;
    ASSERT_NE(startWithFan(plainFan), nullptr);
    tapFan();
    EXPECT_NEAR(ballVelocity().x, 1.0f / ballMass(), 1e-4);
    EXPECT_EQ(soundCount("fan_new.mp3"), 0);
    // The stop is counted from here, so that only the switch-off's own call can raise it by one.
    const int stops = audio->effectStops();
    tapFan();
    EXPECT_EQ(audio->effectStops(), stops + 1) << "switching off stops all effects whatever MUSIC says";
}

TEST_F(FansAndArmedBombsTest, ThePushIsPendingFromConstructionBeforeAnyReset)
{
    // The last argument keeps the start from running the first tick, so the fan can be looked at
    // before the flag reset.
    ASSERT_NE(startWith({ballPiece, touchPiece, imagePiece}, {plainFan}, 768.0, false), nullptr);
    EXPECT_EQ(lineCount("SetAllVariable"), 0) << "the reset waits for the next tick";
    const Fan* fan = nullptr;
    // Keeps the first mechanic that is a Fan; the cast gives null for other kinds, and the search
    // goes on.
    for (const auto& m : level->mechanics())
        fan = fan ? fan : dynamic_cast<const Fan*>(m.get());
    ASSERT_NE(fan, nullptr);
    EXPECT_TRUE(fan->pushPending());
    // This tick runs the reset, which must leave the push pending; only the switch-on below uses
    // it up.
    tick();
    EXPECT_TRUE(fan->pushPending());
    tapFan();
    EXPECT_FALSE(fan->pushPending());
}

struct TapSoundCase {
    const char* what;
    FanTapSound tapSound;
    // Audio calls of a switch-on and then a switch-off.
    std::vector<std::string> calls;
};

// The order of the calls matters because a switch-off stops all effects: a tap sound played before
// the toggle is cut at once, and one played after it survives. The whole sequence is therefore
// compared, not just the number of sounds.
TEST_F(FansAndArmedBombsTest, TheTapSoundComesBeforeOrAfterTheToggleAndTheSwitchOffStopsAll)
{
    const TapSoundCase cases[] = {
        {"none", FanTapSound::None, {"playEffect fan_new.mp3", "stopAllEffects"}},
        {"before the toggle: switching off silences it",
         FanTapSound::BeforeToggle,
         {"playEffect button_tap.mp3", "playEffect fan_new.mp3", "playEffect button_tap.mp3",
          "stopAllEffects"}},
        {"after the toggle: heard either way",
         FanTapSound::AfterToggle,
         {"playEffect fan_new.mp3", "playEffect button_tap.mp3", "stopAllEffects",
          "playEffect button_tap.mp3"}},
    };
    for (const TapSoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        FanSpec fan = plainFan;
        fan.tapSound = c.tapSound;
        fan.logsTouch = true;
        ASSERT_NE(startWithFan(fan), nullptr);
        // Remembers how many calls came before the taps, so the start sound and earlier cases stay
        // out of the comparison.
        const std::size_t before = audio->calls().size();
        tapFan();
        tapFan();
        const std::vector<std::string> calls(audio->calls().begin() + static_cast<long>(before),
                                             audio->calls().end());
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(lineCount("Fen Touch"), 2);
    }
}

TEST_F(FansAndArmedBombsTest, AFanMayKeepItsEffectsPlayingAtSwitchOff)
{
    FanSpec fan = plainFan;
    fan.switchOffStopsEffects = false;
    ASSERT_NE(startWithFan(fan), nullptr);
    const int stops = audio->effectStops();
    tapFan();
    tapFan();
    EXPECT_EQ(fanOn(), 0);
    EXPECT_EQ(audio->effectStops(), stops);
}

TEST_F(FansAndArmedBombsTest, APushThatTakesScaleXGrowsWithTheScreensWidth)
{
    FanSpec fan = plainFan;
    // The second field makes the push take the level's scaleX. A width of 1536 over the design
    // width of 768 gives a scale of 2, so the -1 here arrives as -2.
    fan.push = {{-1.0f, 0.0f}, true};
    ASSERT_NE(startWith({{"Ball", {768, 512}, {48, 48}, Body::Ball},
                         {"Fen_Frent", {1200, 800}, {96, 96}, Body::None},
                         {"Fen_img_1", {1200, 650}, {64, 64}, Body::None, true}},
                        {fan}, 1536.0),
              nullptr);
    ASSERT_FLOAT_EQ(level->scaleX(), 2.0f);
    tapFan();
    EXPECT_NEAR(ballVelocity().x, -2.0f / ballMass(), 1e-4);
    EXPECT_FLOAT_EQ(ballVelocity().y, 0.0f);
}

// Levels 15 and 43's own fan and stream on a screen twice as wide as the design space, with
// the ball over the fan's touch node.
struct WidePushCase {
    int level;
    float fanPush;    // x impulse of the first switch-on, Box2D units
    float streamPush; // x impulse of each delivered contact while the fan is on
};

TEST_F(FansAndArmedBombsTest, TheScaleXPushesOfLevelsFifteenAndFortyThreeDoubleOnATwoToOneScreen)
{
    for (const WidePushCase& c : {WidePushCase{15, -2.0f, -2.0f}, WidePushCase{43, 0.0f, -2.0f}}) {
        SCOPED_TRACE(c.level);
        // Takes just the fan and the stream from the level's real description, so the pushes under
        // test are the shipped values while the scene stays small.
        std::vector<MechanicSpec> fanAndStream;
        for (const MechanicSpec& mechanic : LevelPlayFixture::descriptionOf(c.level).mechanics) {
            if (std::holds_alternative<FanSpec>(mechanic) || std::holds_alternative<FanStreamSpec>(mechanic))
                fanAndStream.push_back(mechanic);
        }
        // Fails here if the description stops having exactly these two mechanics, before the push
        // figures can mislead.
        ASSERT_EQ(fanAndStream.size(), 2u);
        ASSERT_NE(startWith({{"Ball", {768, 512}, {48, 48}, Body::Ball},
                             {"Fen_Frent", {768, 512}, {96, 96}, Body::None},
                             {"Fen_img_1", {1200, 650}, {64, 64}, Body::None, true}},
                            fanAndStream, 1536.0),
                  nullptr);
        ASSERT_FLOAT_EQ(level->scaleX(), 2.0f);
        tapFan();
        ASSERT_EQ(fanOn(), 1);
        // Velocity times mass gives the impulse back, so the expected values do not depend on the
        // ball's mass. Level 43 expects 0 because its fan does not push and only its stream does.
        EXPECT_NEAR(ballVelocity().x * ballMass(), c.fanPush, 1e-4);
        // The fan's own push is already in the velocity; subtracting it leaves what the one
        // contact added.
        const float afterFan = ballVelocity().x;
        anyContact();
        EXPECT_EQ(lineCount("Fen..."), 1);
        EXPECT_NEAR((ballVelocity().x - afterFan) * ballMass(), c.streamPush, 1e-4);
        EXPECT_FLOAT_EQ(ballVelocity().y, 0.0f);
    }
}

TEST_F(FansAndArmedBombsTest, TheFanIsTheImageNodeItselfWhenBothNamesAreOne)
{
    FanSpec fan = plainFan;
    // The scene below has no separate touch piece, so the image must both take the tap and run the
    // animation.
    fan.touchNode = "Fen_img_1";
    ASSERT_NE(startWith({ballPiece, imagePiece}, {fan}), nullptr);
    tapOn(sprite("Fen_img_1"));
    EXPECT_EQ(fanOn(), 1);
    EXPECT_NE(sprite("Fen_img_1")->getActiveAnimation(), nullptr);
}

struct MissingCase {
    const char* what;
    std::vector<SmallPiece> pieces;
    const char* line;
};

TEST_F(FansAndArmedBombsTest, AFanWithoutItsImageOrAnimationIsReportedOnceAndNeverToggles)
{
    // The first case leaves the image node out. The second has the node but not the flag that
    // gives it an animation, so the lookup succeeds and the animation check fails.
    const MissingCase cases[] = {
        {"no image node",
         {ballPiece, touchPiece},
         "WARNING: level 99 has no node named Fen_img_1; what uses it is skipped"},
        {"an image without Anim_Fen",
         {ballPiece, touchPiece, {"Fen_img_1", {600, 650}, {64, 64}, Body::None}},
         "WARNING: level 99 fan image Fen_img_1 has no Anim_Fen animation; its taps are skipped"},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(startWith(c.pieces, {plainFan}), nullptr);
        EXPECT_EQ(lineCount(c.line), 1);
        // An odd number of taps: a fan that did toggle would end at 1 instead of returning to 0
        // unnoticed.
        tapFan();
        tapFan();
        tapFan();
        EXPECT_EQ(fanOn(), 0);
        EXPECT_FLOAT_EQ(ballVelocity().x, 0.0f);
        EXPECT_EQ(soundCount("fan_new.mp3"), 0);
        EXPECT_EQ(lineCount(c.line), 1);
    }
}

TEST_F(FansAndArmedBombsTest, AFanTakesNoTapsOnceTheGoalIsReached)
{
    ASSERT_NE(startWith({ballPiece, touchPiece, imagePiece, {"Net_1_2", {384, 900}, {100, 40}}},
                        {plainFan, GoalNetSpec{.net = "Net_1_2", .effectAt = {384.0f, 900.0f}}}),
              nullptr);
    tapFan();
    contact("Ball", "Net_1_2");
    ASSERT_EQ(level->levelState(), 1);
    // The fan is on by now, so an accepted tap would switch it off; the flag staying 1 shows that
    // the tap was ignored.
    tapFan();
    EXPECT_EQ(fanOn(), 1) << "it stays on";
    EXPECT_NE(sprite("Fen_img_1")->getActiveAnimation(), nullptr);
}

TEST_F(FansAndArmedBombsTest, AGatedFanAnswersOnlyWhileItsFlagHolds)
{
    FanSpec gated = plainFan;
    gated.pushes = FanPush::EverySwitchOn;
    // The fan takes taps only while the board's bomb_Used flag equals 1. The test sets the flag
    // itself, so no bomb is needed in the scene.
    gated.gate = FlagGate{"bomb_Used", 1};
    ASSERT_NE(startWithFan(gated), nullptr);
    tapFan();
    EXPECT_EQ(fanOn(), 0);
    EXPECT_EQ(sprite("Fen_img_1")->getActiveAnimation(), nullptr);
    EXPECT_EQ(soundCount("fan_new.mp3"), 0);
    EXPECT_FLOAT_EQ(ballVelocity().x, 0.0f);

    level->board().setFlag("bomb_Used", 1);
    tapFan();
    EXPECT_EQ(fanOn(), 1);
    EXPECT_EQ(soundCount("fan_new.mp3"), 1);
    // One push in total, although the fan was tapped twice: the refused tap neither pushed nor
    // left anything to be made up later.
    EXPECT_NEAR(ballVelocity().x, 1.0f / ballMass(), 1e-4);
}

// The stream's pushes as contacts deliver them: the ball sits where it overlaps the fan node.
class FanStreamTest : public FansAndArmedBombsTest {
protected:
    LevelScene* startStream(std::vector<SmallPiece> walls)
    {
        // The ball and the fan's touch node share one centre, so the overlap the stream needs
        // holds from the start.
        std::vector<SmallPiece> pieces = {{"Ball", {148, 148}, {48, 48}, Body::Ball},
                                          {"Fen_Frent", {148, 148}, {96, 96}, Body::None},
                                          imagePiece};
        pieces.insert(pieces.end(), walls.begin(), walls.end());
        FanSpec fan = plainFan;
        // With the fan's own push off, any change in the ball's velocity comes from the stream or
        // from the walls.
        fan.pushes = FanPush::Never;
        return startWith(pieces, {fan, FanStreamSpec{.fanNode = "Fen_Frent", .push = {{-1.0f, 0.0f}}}});
    }
};

TEST_F(FanStreamTest, EachDeliveredContactPushesOnceWhileTheFanIsOnAndTheBallOverIt)
{
    ASSERT_NE(startStream({}), nullptr);
    anyContact();
    EXPECT_EQ(lineCount("Fen..."), 0) << "no stream while the fan is off";
    tapFan();
    // Three contacts without a switch-off between them must give three pushes, so the stream is
    // not limited to one push per switch-on.
    for (int i = 0; i < 3; ++i)
        anyContact();
    EXPECT_EQ(lineCount("Fen..."), 3);
    EXPECT_NEAR(ballVelocity().x, -3.0f / ballMass(), 1e-4);
    tapFan();
    anyContact();
    EXPECT_EQ(lineCount("Fen..."), 3);

    // Switched on again so that the ball's position is the only thing that can stop the stream
    // this time.
    tapFan();
    pin(level->ball(), scaled({400.0f, 600.0f}));
    anyContact();
    EXPECT_EQ(lineCount("Fen..."), 3) << "the ball is off the fan node";
}

struct StreamStepCase {
    const char* what;
    std::vector<SmallPiece> walls;
    int pushesPerFrame; // two sub-steps of 1/120 s in each frame of 1/60 s
};

TEST_F(FanStreamTest, AtAFixedStepTheStreamGrowsWithEveryPairThatTouches)
{
    // The wall reaches x = 100 + 24 = 124 and the floor reaches y = 124. The ball's half size is
    // also 24, so at (148, 148) it just touches both, and the leftward stream holds it against the
    // wall.
    const SmallPiece leftWall{"Left", {100, 300}, {48, 400}};
    const SmallPiece floor{"Floor", {384, 100}, {768, 48}};
    // Each touching pair delivers once per sub-step: one wall gives 2 * 1 = 2 pushes a frame, and
    // a wall with a floor gives 2 * 2 = 4.
    const StreamStepCase cases[] = {
        {"against a wall", {leftWall}, 2},
        {"in a corner", {leftWall, floor}, 4},
    };
    for (const StreamStepCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(startStream(c.walls), nullptr);
        tapFan();
        tick(5); // the ball settles against what holds it
        // Pushes made while settling are left out; the ten frames that follow must then add
        // exactly 20 against the wall or 40 in the corner.
        const int settled = lineCount("Fen...");
        ASSERT_GT(settled, 0);
        tick(10);
        EXPECT_EQ(lineCount("Fen...") - settled, 10 * c.pushesPerFrame);
    }
}

struct BumpCase {
    const char* what;
    bool overlapping;
    bool afterGoal;
    int bumps;
};

TEST_F(FansAndArmedBombsTest, TheBumpPushesOnceAtTheFirstContactOverItWhateverTheState)
{
    const BumpCase cases[] = {
        {"over the bump", true, false, 1},
        {"over the bump after the goal", true, true, 1},
        {"away from it", false, false, 0},
    };
    for (const BumpCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(startWith({ballPiece,
                             {"mountain_4",
                              c.overlapping ? sw::Point{384, 512} : sw::Point{600, 200},
                              {96, 48},
                              Body::None},
                             {"Net_1_2", {384, 900}, {100, 40}}},
                            {BumpSpec{.node = "mountain_4", .push = {{3.0f, 0.0f}}},
                             GoalNetSpec{.net = "Net_1_2", .effectAt = {384.0f, 900.0f}}}),
                  nullptr);
        // Reaching the goal first shows that the bump, unlike a fan, does not look at the level's
        // state.
        if (c.afterGoal) contact("Ball", "Net_1_2");
        anyContact();
        anyContact();
        // A frame passes before the last contact, so a bump that became ready again in the next
        // frame would be counted twice.
        tick();
        anyContact();
        EXPECT_EQ(lineCount("mountin..."), c.bumps);
        EXPECT_NEAR(ballVelocity().x, c.bumps * 3.0f / ballMass(), 1e-4);
    }
}

struct ArmingCase {
    const char* what;
    bool logs;
};

// Walks through the whole order: a tap before arming does nothing, an overlap alone does not arm,
// a delivered contact does, and only then does a tap set the bomb off. The blast pushes the ball
// and removes both the bomb and the box named in its clears list.
TEST_F(FansAndArmedBombsTest, ABombArmedByOverlapGoesOffOnlyAfterItsFirstMeeting)
{
    const ArmingCase cases[] = {{"logging", true}, {"silent", false}};
    for (const ArmingCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(startWith({ballPiece,
                             {"Bomb", {600, 800}, {56, 56}, Body::None},
                             {"Box_1_7", {600, 600}, {64, 64}, Body::None}},
                            {BombSpec{.node = "Bomb",
                                      .usedFlag = "bomb_Used",
                                      .pushes = {{"Ball", {-5.0f, 0.0f}, PushSpec::Kind::Impulse}},
                                      .clears = {"Box_1_7"},
                                      .gate = FlagGate{"bomb_Armed", 1}},
                             BombArmingSpec{.bomb = "Bomb", .trigger = "Box_1_7", .logs = c.logs}}),
                  nullptr);
        // Kept as a point because the sprite is gone after the blast, and the last tap still has
        // to land where it stood.
        const eng::Vec2 bombAt = centreOf(sprite("Bomb"));
        const int blasts0 = soundCount("blast.mp3");
        tapAt(bombAt);
        anyContact();
        EXPECT_EQ(level->board().flag("bomb_Armed"), 0) << "apart, nothing arms it";
        EXPECT_EQ(soundCount("blast.mp3"), blasts0) << "a tap before the arming does nothing at all";
        EXPECT_NE(node("Bomb"), nullptr);

        // At y = 750 the box spans 718 to 782 and the bomb 772 to 828, so they overlap by 10. At
        // its first place the box ended at 632, well short of the bomb.
        pin(sprite("Box_1_7"), scaled({600.0f, 750.0f}));
        EXPECT_EQ(level->board().flag("bomb_Armed"), 0) << "the meeting counts at a delivered contact";
        // The second contact finds the bomb already armed and must not log the meeting again.
        anyContact();
        anyContact();
        EXPECT_EQ(level->board().flag("bomb_Armed"), 1);
        EXPECT_EQ(lineCount("Bomb..."), c.logs ? 1 : 0);

        tapAt(bombAt);
        EXPECT_EQ(soundCount("blast.mp3"), blasts0 + 1);
        EXPECT_NEAR(ballVelocity().x, -5.0f / ballMass(), 1e-4);
        EXPECT_EQ(node("Bomb"), nullptr);
        EXPECT_EQ(node("Box_1_7"), nullptr);
        // Both nodes are gone by now, so neither a contact nor a tap may log a meeting or set off
        // another blast.
        anyContact();
        tapAt(bombAt);
        EXPECT_EQ(soundCount("blast.mp3"), blasts0 + 1);
        EXPECT_EQ(lineCount("Bomb..."), c.logs ? 1 : 0);
    }
}

struct ChainedPushCase {
    const char* what;
    std::vector<const char*> order;
    float ballX; // in impulses per unit mass
};

TEST_F(FansAndArmedBombsTest, APushMayWaitForAnotherBombWhileItsBlastDoesNot)
{
    // When Bomb1 goes first, its 5 and the waiting bomb's -5 cancel out in x. When Bomb goes
    // first, bomb1_Used is not yet 1, so its push is lost for good and only Bomb1's 5 remains.
    const ChainedPushCase cases[] = {
        {"the first bomb first", {"Bomb1", "Bomb"}, 5.0f - 5.0f},
        {"the waiting bomb first", {"Bomb", "Bomb1"}, 5.0f},
    };
    for (const ChainedPushCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(startWith({ballPiece,
                             {"Bomb", {600, 800}, {56, 56}, Body::None},
                             {"Bomb1", {200, 800}, {56, 56}, Body::None}},
                            {BombSpec{.node = "Bomb1",
                                      .usedFlag = "bomb1_Used",
                                      .pushes = {{"Ball", {5.0f, 12.0f}, PushSpec::Kind::Impulse}}},
                             BombSpec{.node = "Bomb",
                                      .usedFlag = "bomb_Used",
                                      .pushes = {{"Ball",
                                                  {-5.0f, 0.0f},
                                                  PushSpec::Kind::Impulse,
                                                  FlagGate{"bomb1_Used", 1}}}}}),
                  nullptr);
        const int blasts0 = soundCount("blast.mp3");
        for (const char* bomb : c.order)
            tapOn(sprite(bomb));
        EXPECT_EQ(soundCount("blast.mp3"), blasts0 + 2);
        EXPECT_EQ(node("Bomb"), nullptr) << "it leaves whether it pushed or not";
        EXPECT_NEAR(ballVelocity().x, c.ballX / ballMass(), 1e-4);
        // Only Bomb1 pushes in y, so 12 in both orders proves that its push arrived even where x
        // sums to 0.
        EXPECT_NEAR(ballVelocity().y, 12.0f / ballMass(), 1e-4);
    }
}

TEST_F(FansAndArmedBombsTest, HiddenNodesKeepTheirBodiesAndTheBallTakesItsLocalZ)
{
    LevelDescription d;
    d.number = 99;
    d.sceneFile = data.write(
        "small.lhplist",
        smallSceneXml({ballPiece, {"Box_2_11", {200, 300}, {64, 64}}, {"Box_2_12", {300, 300}, {64, 64}}}));
    // The last name has no node in the scene, so it checks that an unknown entry does not stop the
    // others from being hidden.
    d.hiddenNodes = {"Box_2_11", "Box_2_12", "Missing"};
    d.ballLocalZ = 2;
    d.hasFallTest = false;
    ASSERT_NE(startTestLevel(d), nullptr);
    EXPECT_EQ(logs.count("no node named Missing"), 1) << "a missing node is only logged";
    runFor(1.0f);
    for (const char* name : {"Box_2_11", "Box_2_12"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(sprite(name), nullptr);
        EXPECT_FALSE(sprite(name)->isVisible());
        ASSERT_NE(sprite(name)->getBox2dBody(), nullptr);
        // Hiding affects only the drawing: an enabled body still takes part in the Box2D
        // simulation, so the ball can hit a box that is not seen.
        EXPECT_TRUE(sprite(name)->getBox2dBody()->IsEnabled());
    }
    // Through its body and back: a rounding off the exact point.
    EXPECT_NEAR(sprite("Box_2_11")->getPositionX(), scaled({200.0f, 300.0f}).x, 1e-3);
    EXPECT_NEAR(sprite("Box_2_11")->getPositionY(), scaled({200.0f, 300.0f}).y, 1e-3);
    EXPECT_EQ(level->ball()->getLocalZOrder(), 2);
    EXPECT_EQ(level->ball()->getParent(), sprite("Box_2_11")->getParent()) << "the ball keeps its parent";
}

} // namespace
