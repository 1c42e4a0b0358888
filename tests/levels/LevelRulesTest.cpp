/*
 * Checks the levels' rules against tables of cases. A suite takes one table, and for each row it
 * starts the level, taps or delivers contacts, and compares log lines, sounds, nodes, flags,
 * velocities and panels with what the row says. Sound counts run on through a test, so they are
 * taken before an action and compared after it, while the log is cleared where a fresh count is
 * needed. A test that pauses the director resumes it or leaves through a button, and tests that go
 * on after their level is replaced clear `level`.
 */
#include "app/Globals.h"
#include "app/MapLayer.h"
#include "app/StoredKeys.h"
#include "engine/core/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/mechanics/HiddenMarker.h"
#include "levels/mechanics/TeleportRing.h"
#include "runtime/animation/LHAnimation.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelRulesFixture.h"
#include "tests/levels/RuleCases.h"
#include "tests/levels/SmallScene.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace {

// Joins the level fixture with gtest's parameter interface for any row type. `this->` is needed
// because `GetParam` belongs to a base that depends on the template argument.
template <class Case> class RulesTest : public LevelRulesFixture, public testing::WithParamInterface<Case> {
protected:
    const Case& c = this->GetParam();
};

// The overload of `caseName` for the row type gives the test's suffix. gtest demands that these be
// unique within a suite and hold only letters, digits and underscores.
template <class Case> std::string named(const testing::TestParamInfo<Case>& info)
{
    return caseName(info.param);
}

// A body's change of velocity against the impulse that gives it, read both ways.
// No impulse leaves the velocity exactly as it was.
void expectImpulse(const b2Vec2& change, float mass, const eng::Vec2& impulse, const std::string& what)
{
    const float changes[] = {change.x, change.y};
    const float impulses[] = {impulse.x, impulse.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (impulses[axis] == 0.0f) {
            EXPECT_FLOAT_EQ(changes[axis], 0.0f) << what << " on axis " << axis;
        } else {
            // Two limits because masses differ. The first allows 1e-3 of velocity, the second 1e-4
            // of impulse, which is 1e-4 / mass of velocity. Up to a mass of 0.1 the first is the
            // stricter; at mass 10 the second allows just 1e-5.
            EXPECT_NEAR(changes[axis], impulses[axis] / mass, 1e-3) << what << " on axis " << axis;
            EXPECT_NEAR(changes[axis] * mass, impulses[axis], 1e-4) << what << " on axis " << axis;
        }
    }
}

// Each tapped box of each level.
class BoxRulesTest : public RulesTest<BoxCase> {};

// Follows one box from its tap to its exit: the immediate signs, a second tap that must do
// nothing, and then the way of leaving that the row names.
TEST_P(BoxRulesTest, LogsPlaysShowsAndLeavesAsItsLevelSays)
{
    ASSERT_NE(c.effect, nullptr) << "every box row names its effect";
    ASSERT_NO_FATAL_FAILURE(start(c.level, c.onSmallScene));
    // Some rows need a bomb set off before the box. The log is cleared afterwards, so that the
    // bomb's lines do not enter the counts.
    if (c.bombFirst) {
        tapOn(sprite(c.bombFirst));
        logs.clear();
    }
    if (c.opener) {
        ASSERT_NO_FATAL_FAILURE(ballOver(c.opener));
    }
    LHSprite* box = sprite(c.node);
    ASSERT_NE(box, nullptr);
    // Both points are read before the tap. A box that leaves at once is gone afterwards, yet its
    // effect is compared with the one and the second tap goes to the other.
    const eng::Vec2 at = box->getPosition();
    const eng::Vec2 centre = centreOf(box);
    const int taps = soundCount("button_tap.mp3");
    const int sounded = taps + (c.sound ? 1 : 0);
    tapOn(box);
    EXPECT_EQ(lineCount(c.line), 1);
    EXPECT_EQ(soundCount("button_tap.mp3"), sounded);
    const auto shown = effects(c.effectZ);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getPosition(), at);
    EXPECT_TRUE(madeFrom(shown[0], c.effect));
    // A second tap while it leaves does nothing.
    tapAt(centre);
    EXPECT_EQ(lineCount(c.line), 1);
    EXPECT_EQ(soundCount("button_tap.mp3"), sounded);
    EXPECT_EQ(effects(c.effectZ).size(), 1u);
    if (c.exit == BoxExit::AtOnce) {
        EXPECT_EQ(node(c.node), nullptr);
        return;
    }
    // The two waits bracket the delay: up to two frames before it the box is still there, and two
    // frames after it `Move_node` has been logged once.
    runFor(c.delay - 2 * kFrame);
    EXPECT_NE(node(c.node), nullptr);
    EXPECT_EQ(lineCount("Move_node"), 0);
    runFor(4 * kFrame);
    EXPECT_EQ(lineCount("Move_node"), 1);
    // A parked box stays a child of the level, so the same pointer is found again at its parking
    // point. A removed one is no longer found by name.
    if (c.exit == BoxExit::ParkedLater) {
        EXPECT_EQ(node(c.node), box) << "parked, not removed";
        EXPECT_EQ(box->getPosition(), scaled(c.parkAt));
        EXPECT_EQ(box->getOpacity(), c.fades ? 0 : 255);
        EXPECT_FALSE(box->getBox2dBody()->IsEnabled()) << "a parked body neither blocks nor piles up";
    } else {
        EXPECT_EQ(node(c.node), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(EachBox, BoxRulesTest, testing::ValuesIn(boxCases()), named<BoxCase>);

// Each whistle of each level, taken before and after the goal.
class WhistleRulesTest : public RulesTest<WhistleCase> {};

// Takes the whistle before the goal and then wins, so that the pickup and its effect on the stars
// are seen in one run.
TEST_P(WhistleRulesTest, LogsOnceSilentlyAndCostsAStarOrNotAsItsLevelSays)
{
    ASSERT_NO_FATAL_FAILURE(start(c.level, c.onSmallScene));
    LHSprite* whistle = sprite(c.node);
    ASSERT_NE(whistle, nullptr);
    const eng::Vec2 at = whistle->getPosition();
    // The number of all sounds is kept, not the count of one file, so that a sound of any name
    // would show.
    const std::size_t played = sounds().size();
    ASSERT_NO_FATAL_FAILURE(ballOver(c.node));
    // The ball still lies where the whistle was. A second contact there must neither log nor cost
    // anything again.
    contact(level->ball(), level->ball());
    EXPECT_EQ(lineCount(c.line), 1);
    EXPECT_EQ(sounds().size(), played) << "a pickup plays no sound";
    EXPECT_EQ(level->starPenalty(), c.costsStar ? 1 : 0);
    const auto shown = effects(kEffectZ);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getPosition(), at);
    EXPECT_TRUE(madeFrom(shown[0], "Star_collect.plist"));
    if (c.parks) {
        EXPECT_EQ(whistle->getPosition(), scaled(kParkAt));
    } else {
        EXPECT_EQ(node(c.node), nullptr);
    }
    ASSERT_NO_FATAL_FAILURE(win());
    // The panel gives three stars less the penalty: 3 - 1 = 2 when the whistle costs one,
    // otherwise 3.
    EXPECT_EQ(starsShown(), c.costsStar ? 2 : 3);
}

// Shows that the stars are counted when the panel opens and not at the goal: a whistle taken in
// between still lowers them.
TEST_P(WhistleRulesTest, TakenBetweenGoalAndPanelStillCountsForTheStars)
{
    ASSERT_NO_FATAL_FAILURE(start(c.level, c.onSmallScene));
    // Goes straight to the net, so a row here needs a level whose goal is a net; `goalNetOf` gives
    // an empty name for a marker goal.
    reachNet(goalNetOf(descriptionOf(c.level)));
    ASSERT_EQ(level->levelState(), 1);
    ASSERT_NO_FATAL_FAILURE(ballOver(c.node));
    EXPECT_EQ(lineCount(c.line), 1);
    runFor(kCompletePanelDelay + 0.1f);
    ASSERT_TRUE(level->completePanel().isOpen());
    EXPECT_EQ(starsShown(), c.costsStar ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(EachWhistle, WhistleRulesTest, testing::ValuesIn(whistleCases()),
                         named<WhistleCase>);

// Each level's goal, its complete panel and its pause panel.
class GoalRulesTest : public RulesTest<GoalCase> {};

// Covers one level from its start sound to its complete panel, then starts it again for the pause
// panel.
TEST_P(GoalRulesTest, TheGoalAndThePanelsAreLaidAsItsLevelSays)
{
    eng::Director& director = eng::Director::instance();
    const int starts = soundCount("whistle.mp3");
    logs.clear();
    // `startLevel` is called directly because `start` would run past the flag reset, whose moment
    // is tested here.
    ASSERT_NE(startLevel(c.level), nullptr);
    tick();
    EXPECT_EQ(soundCount("whistle.mp3"), starts + 1) << "the start sound";
    // A reset without delay is logged by the first frame. With a delay of 0.5 the count is 0 here
    // and 1 after half a second more.
    EXPECT_EQ(lineCount("SetAllVariable"), c.resetsFlags && c.flagResetAfter == 0.0f ? 1 : 0);
    if (c.flagResetAfter > 0.0f) {
        runFor(c.flagResetAfter);
        EXPECT_EQ(lineCount("SetAllVariable"), 1);
    }
    EXPECT_EQ(director.getScheduler()->isUpdateScheduled(level), c.fallTest) << "the fall test";
    reachNet(c.net);
    // `reachNet` delivers two contacts, so a single line also proves that the goal is taken once.
    EXPECT_EQ(lineCount("You Win..."), 1);
    const auto goal = effects(c.effectZ);
    ASSERT_EQ(goal.size(), 1u);
    EXPECT_EQ(goal[0]->getPosition(), scaled(c.doneAt));
    EXPECT_TRUE(madeFrom(goal[0], "Done_Plist.plist"));
    EXPECT_FLOAT_EQ(goal[0]->getScaleX(), 1.0f) << "the goal effect keeps its own scale";
    EXPECT_FALSE(director.getScheduler()->isUpdateScheduled(level)) << "the goal stops the fall test";
    // Waits 1.45 seconds, then 0.1 more: closed before the delay of 1.5, open at 1.55.
    runFor(kCompletePanelDelay - 0.05f);
    EXPECT_FALSE(level->completePanel().isOpen());
    runFor(0.1f);
    const CompletePanel& panel = level->completePanel();
    ASSERT_TRUE(panel.isOpen());
    ASSERT_NE(panel.label(), nullptr);
    EXPECT_EQ(panel.label()->getString(), c.label);
    EXPECT_EQ(panel.dimSprite() != nullptr, c.completeDim);
    EXPECT_EQ(panel.celebrationEffects()[0] != nullptr, c.celebration);
    EXPECT_EQ(starsShown(), 3);
    // The HUD's menus must not answer while the panel is open, or a tap could pause or restart a
    // level already won.
    EXPECT_FALSE(level->hud().pauseMenu()->isEnabled());
    EXPECT_FALSE(level->hud().retryMenu()->isEnabled());
    EXPECT_EQ(logs.count("DEFAULT_LEVEL==="), c.logsCounters ? 1 : 0);
    EXPECT_EQ(logs.count("CURRENT_LEVEL==="), c.logsCounters ? 1 : 0);
    EXPECT_FALSE(director.isPaused()) << "the complete panel leaves play running";

    // A new start is needed, because the complete panel has switched off the pause button of the
    // level just won.
    ASSERT_NO_FATAL_FAILURE(start(c.level));
    tapOn(level->hud().pauseItem());
    EXPECT_EQ(level->hud().dimSprite() != nullptr, c.pauseDim);
    // The pause button paused the director; it is resumed so that the test does not end with a
    // stopped one.
    director.resume();
}

INSTANTIATE_TEST_SUITE_P(EachLevel, GoalRulesTest, testing::ValuesIn(goalCases()), named<GoalCase>);

// Each bomb of each level.
class BombRulesTest : public RulesTest<BombCase> {};

// Takes a bomb through what must come before it, its blast, the pushes it gives and a second tap
// that must stay silent.
TEST_P(BombRulesTest, BlastsOncePushesAndClearsAsItsLevelSays)
{
    ASSERT_NO_FATAL_FAILURE(start(c.level));
    LHSprite* bomb = sprite(c.bomb);
    ASSERT_NE(bomb, nullptr);
    // Tried before the condition is met: no sound, the bomb still there, and the pieces it would
    // clear still there too.
    if (c.waitsForIt || c.armedBy) {
        // Chained or not yet armed: a tap does nothing.
        const int before = soundCount("blast.mp3");
        tapOn(bomb);
        EXPECT_EQ(soundCount("blast.mp3"), before);
        EXPECT_NE(node(c.bomb), nullptr);
        for (const char* name : c.clears)
            EXPECT_NE(node(name), nullptr) << name;
    }
    if (c.armedBy) {
        // The trigger is brought to the bomb, not the other way round, so the bomb keeps the place
        // where its effect is expected. Two contacts must arm it once.
        pin(sprite(c.armedBy), bomb->getPosition());
        contact(level->ball(), level->ball());
        contact(level->ball(), level->ball());
        EXPECT_EQ(lineCount("Bomb..."), 1);
    }
    if (c.after) {
        LHSprite* first = sprite(c.after);
        ASSERT_NE(first, nullptr) << c.after;
        const eng::Vec2 firstAt = first->getPosition();
        const int before = soundCount("blast.mp3");
        tapOn(first);
        ASSERT_EQ(soundCount("blast.mp3"), before + 1);
        EXPECT_EQ(node(c.after), nullptr);
        ASSERT_FALSE(effects(kLowEffectZ).empty());
        // Effects are listed in the order they were added, so the last one belongs to the blast
        // just made.
        EXPECT_EQ(effects(kLowEffectZ).back()->getPosition(), firstAt);
    }
    std::vector<b2Vec2> before;
    for (const BlastPush& push : c.pushes) {
        ASSERT_NE(sprite(push.node), nullptr) << push.node;
        // Velocities are kept in the order of `c.pushes`, so that index i means the same body in
        // `changeOf`. They are read right before the tap, because physics goes on changing them.
        before.push_back(sprite(push.node)->getBox2dBody()->GetLinearVelocity());
    }
    const int blasts = soundCount("blast.mp3");
    // An earlier bomb's effect may still be on the level. The new total is therefore compared with
    // this count plus one, not with one.
    const std::size_t shownBefore = effects(kLowEffectZ).size();
    const eng::Vec2 at = bomb->getPosition();
    const eng::Vec2 centre = centreOf(bomb);
    tapOn(bomb);
    EXPECT_EQ(soundCount("blast.mp3"), blasts + 1);
    const auto shown = effects(kLowEffectZ);
    ASSERT_EQ(shown.size(), shownBefore + 1);
    EXPECT_EQ(shown.back()->getPosition(), at);
    EXPECT_TRUE(madeFrom(shown.back(), "BombBlas.plist"));
    EXPECT_EQ(node(c.bomb), nullptr);
    for (const char* name : c.clears)
        EXPECT_EQ(node(name), nullptr) << name;
    if (c.usedFlag) {
        EXPECT_EQ(level->board().flag(c.usedFlag), c.usedValue);
    }
    // Looks the body up again by name at each call, so a pushed node has to survive the blast.
    auto changeOf = [&](std::size_t i) {
        return sprite(c.pushes[i].node)->getBox2dBody()->GetLinearVelocity() - before[i];
    };
    // An impulse changes the velocity at once in Box2D, so these are measured before another frame
    // lets gravity and contacts add to them.
    for (std::size_t i = 0; i < c.pushes.size(); ++i) {
        const BlastPush& push = c.pushes[i];
        if (push.by != BlastPush::By::Impulse) continue;
        expectImpulse(changeOf(i), sprite(push.node)->getBox2dBody()->GetMass(), push.amount, push.node);
    }
    // A Box2D force acts during the world's step, so one frame has to pass before its result can
    // be read.
    tick();
    for (std::size_t i = 0; i < c.pushes.size(); ++i) {
        const BlastPush& push = c.pushes[i];
        if (push.by != BlastPush::By::Force) continue;
        // A force shows as a change of velocity after the step, in its own direction.
        if (push.amount.x != 0.0f) {
            // The product is positive only when both have the same sign: a force of -50 and a
            // change of -0.2 give 10. Size is not compared, as gravity and contacts share the
            // step, and an axis without force is left out.
            EXPECT_GT(changeOf(i).x * push.amount.x, 0.0f) << push.node;
        }
        if (push.amount.y != 0.0f) {
            EXPECT_GT(changeOf(i).y * push.amount.y, 0.0f) << push.node;
        }
    }
    // Once only: a second tap where it stood plays nothing.
    tapAt(centre);
    EXPECT_EQ(soundCount("blast.mp3"), blasts + 1);
    if (c.armedBy) {
        contact(level->ball(), level->ball());
        EXPECT_EQ(lineCount("Bomb..."), 1) << "armed once";
        // A blast may clear its own trigger; then it must be gone, otherwise it must remain. The
        // name is made a `std::string` so that the text is compared and not the pointer.
        const bool cleared =
            std::find(c.clears.begin(), c.clears.end(), std::string(c.armedBy)) != c.clears.end();
        EXPECT_EQ(node(c.armedBy) != nullptr, !cleared) << "the trigger stays";
    }
}

INSTANTIATE_TEST_SUITE_P(EachBomb, BombRulesTest, testing::ValuesIn(bombCases()), named<BombCase>);

// Each fan of each level.
class FanRulesTest : public RulesTest<FanCase> {};

// Switches a fan on and off twice and compares flag, image, push and the exact sequence of audio
// calls with the row.
TEST_P(FanRulesTest, BlowsWhileOnAndPushesAndSoundsAsItsLevelSays)
{
    ASSERT_NO_FATAL_FAILURE(start(c.level));
    ASSERT_FLOAT_EQ(level->scaleX(), 1.0f) << "pushes are given on the test screen";
    LHSprite* image = sprite(c.image);
    ASSERT_NE(image, nullptr);
    const LHAnimation* blowing = image->getAnimationWithName("Anim_Fen");
    ASSERT_NE(blowing, nullptr);
    EXPECT_EQ(image->getActiveAnimation(), nullptr) << "off at the start";
    b2Body* ball = level->ball()->getBox2dBody();
    // A fan that waits for a bomb must ignore a tap: no flag, no animation, no fan sound. The bomb
    // is then set off, which unlocks it for the rounds below.
    if (c.after) {
        tapOn(sprite(c.touch));
        EXPECT_EQ(image->getActiveAnimation(), nullptr) << "locked until " << c.after << " went off";
        EXPECT_EQ(level->board().flag(c.onFlag), 0);
        EXPECT_EQ(soundCount("fan_new.mp3"), 0);
        ASSERT_NE(sprite(c.after), nullptr);
        tapOn(sprite(c.after));
        ASSERT_EQ(node(c.after), nullptr) << "gone off";
    }
    // Marks where the audio calls of the two rounds begin, so that those from the start and from
    // the bomb stay out of the comparison.
    const std::size_t calls = audio->calls().size();
    const std::string tap = "playEffect button_tap.mp3";
    const std::string blow = "playEffect fan_new.mp3";
    const std::string stop = "stopAllEffects";
    std::vector<std::string> expected;
    // Adds the calls expected from one tap. With the tap sound before, a blowing fan gives tap,
    // blow; with it after, blow, tap. In the remaining case just the fan's own calls are added.
    auto expect = [&](std::vector<std::string> own) {
        if (c.tapSound == TapSoundAt::Before) own.insert(own.begin(), tap);
        if (c.tapSound == TapSoundAt::After) own.push_back(tap);
        expected.insert(expected.end(), own.begin(), own.end());
    };
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(testing::Message() << "switch-on " << round);
        // The second round tells the two kinds apart: a fan that pushes once leaves the ball alone
        // when it is switched on again.
        const bool pushes = round == 1 || c.pushes == FanPushAt::AtEverySwitchOn;
        const b2Vec2 before = ball->GetLinearVelocity();
        tapOn(sprite(c.touch));
        EXPECT_EQ(image->getActiveAnimation(), blowing);
        EXPECT_EQ(level->board().flag(c.onFlag), 1);
        for (const FanCase& other : fanCases()) {
            // The other fans of the same level come from the same table. Flag names are compared
            // as text, since both are C strings.
            if (other.level == c.level && std::string(other.onFlag) != c.onFlag) {
                EXPECT_EQ(level->board().flag(other.onFlag), 0) << "each fan has its own switch";
            }
        }
        // A round without a push passes an empty impulse, for which `expectImpulse` demands no
        // change at all.
        expectImpulse(ball->GetLinearVelocity() - before, ball->GetMass(), pushes ? c.push : eng::Vec2(),
                      "the ball");
        // A fan that does not blow, or does not push in this round, adds no fan sound, but its tap
        // sound is still expected.
        expect(pushes && c.blows ? std::vector<std::string>{blow} : std::vector<std::string>{});

        const int stops = audio->effectStops();
        tapOn(sprite(c.touch));
        EXPECT_EQ(image->getActiveAnimation(), nullptr) << "off";
        EXPECT_EQ(level->board().flag(c.onFlag), 0);
        // The stop count is compared with its value before this tap, because the earlier round may
        // have stopped effects too.
        EXPECT_EQ(audio->effectStops(), stops + (c.offStopsEffects ? 1 : 0));
        expect(c.offStopsEffects ? std::vector<std::string>{stop} : std::vector<std::string>{});
        // Five frames later the animation's time must be the same: switching off holds the pose,
        // it does not let the animation run out.
        const float heldAt = blowing->currentTime();
        tick(5);
        EXPECT_FLOAT_EQ(blowing->currentTime(), heldAt) << "the image holds its pose";
    }
    const std::vector<std::string> heard(audio->calls().begin() + static_cast<std::ptrdiff_t>(calls),
                                         audio->calls().end());
    EXPECT_EQ(heard, expected);
    // Two rounds of on and off are four taps, and a level that logs them writes one line for each.
    EXPECT_EQ(lineCount("Fen Touch"), c.logsTouch ? 4 : 0);
}

INSTANTIATE_TEST_SUITE_P(EachFan, FanRulesTest, testing::ValuesIn(fanCases()), named<FanCase>);

// The pause panel's replay and the HUD retry of each level.
class ReplayRulesTest : public RulesTest<ReplayCase> {};

// Runs two ways of starting a level over: the pause panel's replay, whose fade and sound order
// differ by level, and the HUD's retry, with a fade of 0.5 seconds in every row.
TEST_P(ReplayRulesTest, ThePanelReplayFadesAndSoundsAsItsLevelSaysAndTheRetryTakesHalfASecond)
{
    ASSERT_NO_FATAL_FAILURE(start(c.level));
    tapOn(level->hud().pauseItem());
    const LevelHud& hud = level->hud();
    ASSERT_NE(hud.pausePanel(), nullptr);
    // Marks the end of the sounds played so far, including those of the pause, so that the list
    // below holds just what the replay adds.
    const std::size_t played = sounds().size();
    tapOn(hud.replayItem());
    EXPECT_EQ(hud.pauseMenu()->isEnabled(), c.restoresHud);
    EXPECT_EQ(hud.retryMenu()->isEnabled(), c.restoresHud);
    EXPECT_EQ(hud.replayItem()->getNumberOfRunningActions(), c.restoresHud ? 1u : 0u) << "its bounce";
    // Off the screen at once, so that the level fades out without them.
    EXPECT_EQ(hud.pausePanel()->getPosition(), scaled({1384.0f, 512.0f}));
    EXPECT_EQ(hud.homeMenu()->getPosition(), scaled({1200.0f, 1490.0f}));
    EXPECT_EQ(hud.mapMenu()->getPosition(), scaled({1325.0f, 1490.0f}));
    EXPECT_EQ(hud.replayMenu()->getPosition(), scaled({4151.0f, 1491.0f}));
    if (hud.dimSprite()) {
        EXPECT_EQ(hud.dimSprite()->getPosition(), scaled({1384.0f, 1512.0f}));
    }
    const std::vector<std::string> all = sounds();
    const std::vector<std::string> since(all.begin() + static_cast<std::ptrdiff_t>(played), all.end());
    const std::vector<std::string> expected = c.soundFirst
                                                  ? std::vector<std::string>{"Button.mp3", "whistle.mp3"}
                                                  : std::vector<std::string>{"whistle.mp3", "Button.mp3"};
    EXPECT_EQ(since, expected);
    // The fade is read from the transition while it runs, one frame after the tap. `settledScene`
    // then brings it to its end before the level is started again.
    eng::TransitionScene* replay = nextTransition();
    ASSERT_NE(replay, nullptr);
    EXPECT_FLOAT_EQ(replay->getDuration(), c.fade);
    settledScene();

    ASSERT_NO_FATAL_FAILURE(start(c.level));
    tapOn(level->hud().retryItem());
    eng::TransitionScene* retry = nextTransition();
    ASSERT_NE(retry, nullptr);
    EXPECT_FLOAT_EQ(retry->getDuration(), 0.5f);
    settledScene();
}

INSTANTIATE_TEST_SUITE_P(EachLevel, ReplayRulesTest, testing::ValuesIn(replayCases()), named<ReplayCase>);

// A tap under the pause panel or the failed panel.
class UnderPanelRulesTest : public RulesTest<UnderPanelCase> {
protected:
    // Opens the case's panel over the running level.
    void openItsPanel()
    {
        // The failed panel needs a fall and then 1.0 + 0.1 seconds; the pause panel opens with its
        // tap. Either way the director must be paused afterwards, as the tests build on that.
        if (c.failedPanel) {
            ASSERT_NO_FATAL_FAILURE(fall());
            runFor(kFailedPanelDelay + 0.1f);
            ASSERT_NE(level->hud().failedPanel(), nullptr);
        } else {
            tapOn(level->hud().pauseItem());
            ASSERT_NE(level->hud().pausePanel(), nullptr);
        }
        ASSERT_TRUE(eng::Director::instance().isPaused());
    }
    void tapItsNode(const LHSprite* piece)
    {
        // A row without a point of its own taps the node itself; otherwise the design point is
        // scaled to the screen first.
        if (c.at == eng::Vec2{}) {
            tapOn(piece);
        } else {
            tapAt(scaled(c.at));
        }
    }
};

// Checks what a tap gets through to under an open panel, and that a step with a delay does not run
// until the director does.
TEST_P(UnderPanelRulesTest, ReachesWhatItsLevelSaysAndWhatItStartsWaitsForTheDirector)
{
    eng::Director& director = eng::Director::instance();
    ASSERT_NO_FATAL_FAILURE(start(c.level, c.onSmallScene));
    LHSprite* piece = sprite(c.node);
    ASSERT_NE(piece, nullptr);
    const eng::Vec2 at = piece->getPosition();
    ASSERT_NO_FATAL_FAILURE(openItsPanel());
    logs.clear();
    const int taps = soundCount("button_tap.mp3");
    const int blasts = soundCount("blast.mp3");
    const std::size_t played = sounds().size();
    tapItsNode(piece);
    // The tap must leave no touch line and no sound. Home is pressed afterwards to show that the
    // panel took no harm, and `level` is cleared because that button leads to another scene.
    if (c.reaches == UnderPanelTap::Nothing) {
        EXPECT_EQ(logs.count("Touch"), 0);
        EXPECT_EQ(logs.count("Toched Ended"), 0);
        EXPECT_EQ(sounds().size(), played) << "no sound";
        // The panel's own buttons still answer.
        tapOn(level->hud().homeItem());
        EXPECT_FALSE(director.isPaused());
        EXPECT_NE(nextTransition(), nullptr);
        settledScene();
        level = nullptr;
        return;
    }
    EXPECT_EQ(logs.count("Toched Ended"), 1) << "the level's own touch handling";
    // A bomb and a fan answer within the tap, so they are checked while still paused and the test
    // ends there. A box goes on below, since its exit may need time. `Nothing` has returned above
    // and is listed to complete the switch.
    switch (c.reaches) {
    case UnderPanelTap::Bomb:
        EXPECT_EQ(soundCount("blast.mp3"), blasts + 1);
        EXPECT_EQ(node(c.node), nullptr);
        director.resume();
        return;
    case UnderPanelTap::Fan:
        EXPECT_EQ(level->board().flag(c.fanFlag), 1);
        director.resume();
        return;
    case UnderPanelTap::Box:
    case UnderPanelTap::Nothing:
        break;
    }
    EXPECT_EQ(lineCount(c.line), 1);
    EXPECT_EQ(soundCount("button_tap.mp3"), taps + 1);
    if (c.exit == BoxExit::AtOnce) {
        EXPECT_EQ(node(c.node), nullptr) << "it leaves in its tap";
        director.resume();
        return;
    }
    // Half a second of frames under the pause: the timed step must not fire and the box must not
    // move.
    runFor(0.5f);
    EXPECT_EQ(lineCount("Move_node"), 0) << "Move_node waits";
    EXPECT_EQ(node(c.node), piece);
    EXPECT_EQ(piece->getPosition(), at);
    director.resume();
    // After the resume the full delay is waited for, as the paused half second did not count
    // towards it.
    runFor(c.delay + 0.05f);
    EXPECT_EQ(lineCount("Move_node"), 1);
    // One comparison for both timed exits: a removed box is gone, a parked one is still found.
    EXPECT_EQ(node(c.node) == nullptr, c.exit == BoxExit::RemovedLater);
}

INSTANTIATE_TEST_SUITE_P(EachLevel, UnderPanelRulesTest, testing::ValuesIn(underPanelCases()),
                         named<UnderPanelCase>);

// The boxes tapped under a panel that leave by a timed step.
class UnderPanelBoxExitTest : public UnderPanelRulesTest {};

// A panel button resumes the director for the fade: the old level runs on under it, and the box
// tapped under the panel leaves there.
TEST_P(UnderPanelBoxExitTest, TheBoxLeavesUnderTheFadeOfEachPanelButton)
{
    enum class Button { Home, Map, Replay };
    // Each button ends the level, so each gets a start of its own.
    for (Button pressed : {Button::Home, Button::Map, Button::Replay}) {
        // The trace shows the button as a number: 0 for home, 1 for map, 2 for replay.
        SCOPED_TRACE(static_cast<int>(pressed));
        ASSERT_NO_FATAL_FAILURE(start(c.level, c.onSmallScene));
        LHSprite* box = sprite(c.node);
        ASSERT_NE(box, nullptr);
        const eng::Vec2 at = box->getPosition();
        ASSERT_NO_FATAL_FAILURE(openItsPanel());
        tapItsNode(box);
        ASSERT_EQ(lineCount(c.line), 1);
        // Held past the fade, which would otherwise free them.
        const eng::RefPtr<LevelScene> old(level);
        const eng::RefPtr<LHSprite> held(box);
        const LevelHud& hud = level->hud();
        tapOn(pressed == Button::Home  ? hud.homeItem()
              : pressed == Button::Map ? hud.mapItem()
                                       : hud.replayItem());
        // From here the test reads the old level through `old`. The log checks need no level.
        level = nullptr;
        // The box's delay has to end before the fade does; the check for a running transition
        // below makes sure that it has.
        runFor(c.delay + 0.05f);
        EXPECT_NE(dynamic_cast<eng::TransitionScene*>(running()), nullptr) << "still fading";
        EXPECT_EQ(lineCount("Move_node"), 1);
        if (c.exit == BoxExit::RemovedLater) {
            EXPECT_EQ(old->getChildNodeWithName(c.node), nullptr);
        } else {
            EXPECT_NE(box->getPosition(), at) << "parked";
        }
        settledScene();
        logs.clear();
    }
}

// Keeps the rows where the tap reaches a box that leaves later. A box that goes within its tap has
// nothing left to do under a fade.
std::vector<UnderPanelCase> withTimedBoxExit()
{
    std::vector<UnderPanelCase> found;
    for (const UnderPanelCase& c : underPanelCases()) {
        if (c.reaches == UnderPanelTap::Box && c.exit != BoxExit::AtOnce) found.push_back(c);
    }
    return found;
}

INSTANTIATE_TEST_SUITE_P(EachLevel, UnderPanelBoxExitTest, testing::ValuesIn(withTimedBoxExit()),
                         named<UnderPanelCase>);

// Taps after the goal.
class AfterGoalRulesTest : public RulesTest<AfterGoalCase> {};

// Taps a box, a bomb and a fan, as far as the row names them, in the time between the goal and the
// complete panel.
TEST_P(AfterGoalRulesTest, OnlyWhatItsLevelSaysTakesATap)
{
    ASSERT_NO_FATAL_FAILURE(start(c.level, c.onSmallScene));
    LHSprite* image = nullptr;
    if (c.fan) {
        ASSERT_NE(sprite(c.fan), nullptr);
        // The row names only the node that is touched; the image that shows the fan running is
        // looked up in the fan table.
        for (const FanCase& fan : fanCases()) {
            if (fan.level == c.level && std::string(fan.touch) == c.fan) image = sprite(fan.image);
        }
        ASSERT_NE(image, nullptr) << "the fan table has no row for " << c.fan;
        // The fan is switched on before the goal, so that a later tap would show by switching it
        // off.
        if (c.fanOnBefore) {
            tapOn(sprite(c.fan));
            ASSERT_EQ(level->board().flag(c.fanFlag), 1);
        }
    }
    // `reachGoal` and not `win`: the panel must not be open yet, or it could be what keeps the
    // taps away.
    ASSERT_NO_FATAL_FAILURE(reachGoal());
    ASSERT_EQ(level->levelState(), 1);
    logs.clear();
    const int taps = soundCount("button_tap.mp3");
    const int blasts = soundCount("blast.mp3");
    const std::size_t played = sounds().size();
    if (c.box) {
        ASSERT_NE(sprite(c.box), nullptr);
        tapOn(sprite(c.box));
        EXPECT_EQ(logs.count("Touch"), c.boxTaken ? 1 : 0);
        EXPECT_EQ(soundCount("button_tap.mp3"), taps + (c.boxTaken ? 1 : 0));
    }
    if (c.bomb) {
        ASSERT_NE(sprite(c.bomb), nullptr);
        tapOn(sprite(c.bomb));
        EXPECT_EQ(soundCount("blast.mp3"), blasts + (c.bombTaken ? 1 : 0));
        // Works both ways: the bomb is gone if the level still takes it and still stands if not.
        EXPECT_EQ(node(c.bomb) == nullptr, c.bombTaken);
    }
    if (c.fan) {
        tapOn(sprite(c.fan));
        // The fan must stay as it was: flag 1 if it ran before the goal, 0 if not. A tap that
        // toggled it would turn either value round.
        EXPECT_EQ(level->board().flag(c.fanFlag), c.fanOnBefore ? 1 : 0);
        EXPECT_EQ(image->getActiveAnimation() != nullptr, c.fanOnBefore);
    }
    // Total silence can be asked for only when neither box nor bomb was to answer.
    if (!c.boxTaken && !c.bombTaken) {
        EXPECT_EQ(logs.count("Touch"), 0);
        EXPECT_EQ(sounds().size(), played) << "no sound";
    }
    // Gives a `Move_node` started by mistake the time to show.
    runFor(0.4f);
    if (c.box && !c.boxTaken) {
        EXPECT_NE(node(c.box), nullptr);
        EXPECT_EQ(lineCount("Move_node"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EachLevel, AfterGoalRulesTest, testing::ValuesIn(afterGoalCases()),
                         named<AfterGoalCase>);

// The complete panel's next button, where it applies the progress rule again.
class NextRulesTest : public RulesTest<NextCase> {};

// The win applies the progress rule once and the next button applies it again. Globals, log,
// stored file and map must then all agree with the row.
TEST_P(NextRulesTest, TheSecondRunOfTheProgressRuleUnlocksNothingMore)
{
    ASSERT_NO_FATAL_FAILURE(start(c.level, c.onSmallScene));
    ASSERT_NO_FATAL_FAILURE(progressUpTo(c.frontier));
    // A row that names no played level means its own. `Loadlevel` is overwritten after the start,
    // so that the win counts for that number.
    const int played = c.played ? c.played : c.level;
    Loadlevel = played;
    ASSERT_NO_FATAL_FAILURE(win());
    // Only winning the highest open level unlocks another: with 7 open, winning 7 gives 8, while
    // with 9 open it leaves 9.
    const int afterWin = c.frontier == played ? c.frontier + 1 : c.frontier;
    EXPECT_EQ(DEFAULT_LEVEL, afterWin);
    EXPECT_EQ(CURRENT_LEVEL, afterWin);
    // Puts both globals back to the level just played, so that the rule is due once more when the
    // button is pressed.
    if (c.dueUnderPanel) DEFAULT_LEVEL = CURRENT_LEVEL = played;
    runFor(1.0f);
    // Removes the lines that the win wrote, so that the counts below belong to the button alone.
    logs.clear();
    tapOn(level->completePanel().button(CompletePanel::Button::Next));
    const std::string value = std::to_string(c.afterNext);
    // Checks the order of the two lines; the counts that follow check that neither is written
    // twice.
    EXPECT_TRUE(loggedInOrder({"DEFAULT_LEVEL===" + value, "CURRENT_LEVEL===" + value}));
    EXPECT_EQ(lineCount("DEFAULT_LEVEL===" + value), 1);
    EXPECT_EQ(lineCount("CURRENT_LEVEL===" + value), 1);
    // `storedInt` resets the store and reads the file, leaving it open on the same directory,
    // where the map then finds the values.
    EXPECT_EQ(storedInt(kKeyDefaultLevel), c.afterNext);
    EXPECT_EQ(storedInt(kKeyCurrentLevel), c.afterNext);
    auto* map = dynamic_cast<MapLayer*>(settledScene());
    level = nullptr;
    ASSERT_NE(map, nullptr) << "next leads to the map";
    // The map has read the store back into the globals, and shows at most the last level.
    const int shown = std::min(c.afterNext, 45);
    // With 46 stored, `DEFAULT_LEVEL` keeps 46 while `CURRENT_LEVEL` is held at 45.
    EXPECT_EQ(DEFAULT_LEVEL, c.afterNext);
    EXPECT_EQ(CURRENT_LEVEL, shown);
    EXPECT_TRUE(map->completeNode(shown)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(EachCase, NextRulesTest, testing::ValuesIn(nextCases()), named<NextCase>);

// One tap inside two bombs.
class BothBombsRulesTest : public RulesTest<BothBombsCase> {};

// Lays one bomb over another and taps once, then compares the blasts, the nodes left and the
// ball's push with the row.
TEST_P(BothBombsRulesTest, EachBombAnswersTheOneTapAsItsLevelSays)
{
    ASSERT_NO_FATAL_FAILURE(start(c.level));
    LHSprite* ball = level->ball();
    // Some pairs need arming first: the ball is laid on the trigger, and the flag must show that
    // it worked before the tap is made.
    if (c.armedBy) {
        ASSERT_NE(sprite(c.armedBy), nullptr);
        pin(ball, sprite(c.armedBy)->getPosition());
        contact(ball, ball);
        ASSERT_EQ(level->board().flag("bomb_Armed"), 1);
    }
    ASSERT_NE(sprite(c.tapped), nullptr);
    ASSERT_NE(sprite(c.laidOver), nullptr);
    // Moved onto the tapped bomb, so that the one touch point lies within both.
    pin(sprite(c.laidOver), sprite(c.tapped)->getPosition());
    b2Body* body = ball->getBox2dBody();
    const b2Vec2 before = body->GetLinearVelocity();
    const int blasts = soundCount("blast.mp3");
    tapOn(sprite(c.tapped));
    EXPECT_EQ(soundCount("blast.mp3"), blasts + c.blasts);
    for (const char* name : c.gone)
        EXPECT_EQ(node(name), nullptr) << name;
    for (const char* name : c.stay)
        EXPECT_NE(node(name), nullptr) << name;
    // A row may leave the ball out, and then it is not checked. A given impulse of zero is
    // different: it demands that the ball's velocity does not change.
    if (c.ball) {
        expectImpulse(body->GetLinearVelocity() - before, body->GetMass(), *c.ball, "the ball");
    }
}

INSTANTIATE_TEST_SUITE_P(EachPair, BothBombsRulesTest, testing::ValuesIn(bothBombsCases()),
                         named<BothBombsCase>);

// The pause panel's home and map buttons of each level.
class PauseButtonRulesTest : public RulesTest<ButtonLineCase> {};

// Presses home and map in turn, each from a new level, because either button ends the one it
// belongs to.
TEST_P(PauseButtonRulesTest, HomeAndMapLeadOutAndWriteTheirLinesAsItsLevelSays)
{
    for (bool home : {true, false}) {
        SCOPED_TRACE(home ? "home" : "map");
        ASSERT_NO_FATAL_FAILURE(start(c.level));
        tapOn(level->hud().pauseItem());
        tapOn(home ? level->hud().homeItem() : level->hud().mapItem());
        // `start` clears the log, so the count covers this round only and a level that writes no
        // line must give 0.
        EXPECT_EQ(lineCount(home ? "call_Home_btn_Click()..." : "call_Level_btn_Click()..."),
                  (home ? c.homeLogs : c.mapLogs) ? 1 : 0);
        EXPECT_FALSE(eng::Director::instance().isPaused()) << "the button leads out";
        EXPECT_NE(nextTransition(), nullptr);
        settledScene();
        // The scene it pointed to has been replaced by the button's target.
        level = nullptr;
    }
}

INSTANTIATE_TEST_SUITE_P(EachLevel, PauseButtonRulesTest, testing::ValuesIn(buttonLineCases()),
                         named<ButtonLineCase>);

// The point each level's touch-ended line shows.
class TouchEndedRulesTest : public RulesTest<TouchEndedCase> {};

TEST_P(TouchEndedRulesTest, TheLineShowsTheTapWhereItsLevelSays)
{
    ASSERT_NO_FATAL_FAILURE(start(c.level, c.onSmallScene));
    // Moves the world node so that the two spaces differ. The tap at (300, 95) then lies at (300 -
    // 100, 95 - 50) = (200, 45) within it, and the logged numbers tell which of the two the level
    // shows.
    level->getGameWorldNode()->setPosition({100.0f, 50.0f});
    tapAt({300.0f, 95.0f});
    EXPECT_EQ(lineCount(c.rawLocation ? "Toched Ended...:Point(POSX*300,POSY* 95)"
                                      : "Toched Ended...:Point(POSX*200,POSY* 45)"),
              1);
}

INSTANTIATE_TEST_SUITE_P(EachLevel, TouchEndedRulesTest, testing::ValuesIn(touchEndedCases()),
                         named<TouchEndedCase>);

// Each teleport ring, on the test screen and on one twice as wide.
class RingRulesTest : public RulesTest<RingCase> {
protected:
    // The level's rules on a scene 1536 points wide (scale_X 2, scale_Y 1) that holds only the
    // ball and, for a ring on a scene node, that node.
    void startWide()
    {
        // Few pieces keep other parts of the level's layout out of the way, so nothing but the
        // ring can move the ball.
        std::vector<SmallPiece> pieces = {{"Ball", {384, 512}, {32, 32}, SmallPiece::Body::Ball}};
        if (c.ringNode) pieces.push_back({c.ringNode, {1100, 700}, {64, 64}, SmallPiece::Body::None});
        // A copy with just the scene file replaced: number and mechanics stay the level's own, so
        // `runPastTheFlagReset` still finds the right delay.
        LevelDescription wide = descriptionOf(c.level);
        wide.sceneFile = data.write("wide-ring.lhplist", smallSceneXml(pieces, 1536.0));
        logs.clear();
        ASSERT_NE(startTestLevel(wide), nullptr);
        tick();
        runPastTheFlagReset();
    }
};

TEST_P(RingRulesTest, TakesTheBallAtItsMarkerToItsExitAndGrowsItBack)
{
    // The same steps run at factors 1 and 1 and at 2 and 1. Unequal factors bring out a mix-up of
    // x and y, or a scale left out, that factors of 1 would hide.
    for (const bool onWide : {false, true}) {
        SCOPED_TRACE(onWide ? "on a screen twice as wide" : "at design factors 1");
        const RingScales& scales = onWide ? c.wide : c.square;
        if (onWide) {
            ASSERT_NO_FATAL_FAILURE(startWide());
        } else {
            ASSERT_NO_FATAL_FAILURE(start(c.level));
        }
        ASSERT_FLOAT_EQ(level->scaleX(), onWide ? 2.0f : 1.0f);
        ASSERT_FLOAT_EQ(level->scaleY(), 1.0f);
        const auto rings = mechanicsOf<TeleportRing>();
        ASSERT_EQ(rings.size(), 1u);
        const eng::Sprite* marker = rings[0]->marker();
        eng::Vec2 entry;
        // A ring on a scene node has no marker sprite, and its place is read from that node. A
        // marker is laid at a scaled design point: (300, 400) becomes (600, 400) on the wide
        // screen.
        if (c.ringNode) {
            EXPECT_EQ(marker, nullptr) << "the scene's own node is the ring";
            ASSERT_NE(sprite(c.ringNode), nullptr);
            entry = sprite(c.ringNode)->getPosition();
        } else {
            ASSERT_NE(marker, nullptr);
            EXPECT_EQ(marker->getPosition(), scaled(c.markerAt));
            EXPECT_FLOAT_EQ(marker->getScaleX(), c.markerScale.x * level->scaleX());
            EXPECT_FLOAT_EQ(marker->getScaleY(), c.markerScale.y * level->scaleY());
            EXPECT_EQ(marker->getLocalZOrder(), -10);
            entry = scaled(c.markerAt);
        }
        LHSprite* ball = level->ball();
        pin(ball, entry);
        const float before = ball->getScaleY();
        contact(ball, ball);
        // Up to 0.05 seconds before the jump the ball is only shrinking; 0.1 later the jump has
        // been logged.
        runFor(c.jumpAfter - 0.05f);
        EXPECT_EQ(lineCount("is_Ball_move"), 0);
        EXPECT_LT(ball->getScaleY(), before) << "shrinking";
        runFor(0.1f);
        EXPECT_EQ(lineCount("is_Ball_move"), 1);
        // Through the body and back: a rounding off the exact point.
        EXPECT_NEAR(ball->getPositionX(), scaled(c.exitAt).x, 1e-3);
        EXPECT_NEAR(ball->getPositionY(), scaled(c.exitAt).y, 1e-3);
        // The grow waits a tenth of a second after the jump and starts where the shrink ended:
        // its full scale, turned to -350 degrees.
        runFor(0.05f);
        EXPECT_NEAR(ball->getScaleX(), scales.shrunkTo.x, 1e-4) << "the start of the grow";
        EXPECT_NEAR(ball->getScaleY(), scales.shrunkTo.y, 1e-4) << "the start of the grow";
        // `remainder` takes out full turns, so 10 and -350 degrees both pass: 10 + 350 = 360
        // leaves 0, and so does -350 + 350.
        EXPECT_NEAR(std::remainder(ball->getRotation() + 350.0f, 360.0f), 0.0f, 1e-2) << ball->getRotation();
        // Stops 0.05 seconds short of the end of the grow, where the ball must still be smaller;
        // the next wait ends 0.05 seconds past it.
        runFor(scales.growSeconds - 0.05f);
        EXPECT_LT(ball->getScaleY(), scales.grownTo.y) << "still growing";
        runFor(0.1f);
        EXPECT_FLOAT_EQ(ball->getScaleX(), scales.grownTo.x);
        EXPECT_FLOAT_EQ(ball->getScaleY(), scales.grownTo.y);
        // Over the ring again.
        pin(ball, entry);
        contact(ball, ball);
        runFor(c.jumpAfter + 0.5f);
        // A ring that works once leaves the count at 1 and the ball where it was pinned; any other
        // logs a second jump and moves it to the exit again.
        EXPECT_EQ(lineCount("is_Ball_move"), c.once ? 1 : 2);
        const eng::Vec2 at = c.once ? entry : scaled(c.exitAt);
        EXPECT_NEAR(ball->getPositionX(), at.x, 1e-2);
        EXPECT_NEAR(ball->getPositionY(), at.y, 1e-2);
    }
}

INSTANTIATE_TEST_SUITE_P(EachRing, RingRulesTest, testing::ValuesIn(ringCases()), named<RingCase>);

// Each hidden marker nothing tests.
class MarkerRulesTest : public RulesTest<MarkerCase> {};

// Checks where a hidden marker stands, then gives it a ball, a second of time and a tap, none of
// which may have an effect.
TEST_P(MarkerRulesTest, StandsWhereItsLevelPutsItAndAnswersNothing)
{
    ASSERT_NO_FATAL_FAILURE(start(c.level));
    const auto markers = mechanicsOf<HiddenMarker>();
    // A level may have several hidden markers. The row gives their number and the place of one,
    // which is then picked out by its position.
    ASSERT_EQ(markers.size(), static_cast<std::size_t>(c.markers));
    const eng::Sprite* marker = nullptr;
    for (const HiddenMarker* one : markers) {
        if (one->marker() && one->marker()->getPosition() == scaled(c.at)) marker = one->marker();
    }
    ASSERT_NE(marker, nullptr) << "no marker there";
    EXPECT_FLOAT_EQ(marker->getScaleX(), c.scale.x * level->scaleX());
    EXPECT_FLOAT_EQ(marker->getScaleY(), c.scale.y * level->scaleY());
    EXPECT_EQ(marker->getLocalZOrder(), -10);
    pin(level->ball(), scaled(c.at));
    contact(level->ball(), level->ball());
    // Long enough for a delayed jump or goal to show. The exact comparison of the ball's place
    // holds because it is pinned.
    runFor(1.0f);
    EXPECT_EQ(level->levelState(), 0);
    EXPECT_EQ(lineCount("is_Ball_move"), 0);
    EXPECT_EQ(level->ball()->getPosition(), scaled(c.at));
    tapAt(scaled(c.at));
    EXPECT_TRUE(effects(kEffectZ).empty()) << "a tap on it shows nothing";
}

INSTANTIATE_TEST_SUITE_P(EachMarker, MarkerRulesTest, testing::ValuesIn(markerCases()), named<MarkerCase>);

// Each level's fall.
class FallRulesTest : public RulesTest<FallCase> {};

// Brackets the fall height from above, then follows the second between the fall and its panel and
// checks that neither comes twice.
TEST_P(FallRulesTest, TheLevelFailsAtTheFallHeightAndItsFailedPanelFollowsASecondLaterOnce)
{
    eng::Director& director = eng::Director::instance();
    ASSERT_NO_FATAL_FAILURE(start(c.level, c.onSmallScene));
    LHSprite* ball = level->ball();
    const int popups = soundCount("Popup.mp3");
    // A level without a fall test is held at height 5 for two seconds, twice the panel's delay,
    // and nothing may happen.
    if (!c.fails) {
        pin(ball, {ball->getPositionX(), 5.0f});
        runFor(2.0f);
        EXPECT_EQ(lineCount("Game Over...."), 0);
        EXPECT_FALSE(level->isLevelFailed());
        EXPECT_EQ(level->hud().failedPanel(), nullptr);
        EXPECT_FALSE(director.isPaused());
        return;
    }
    // At 400 and at 50.01 the level goes on; `fall` then sets exactly 50 and it fails, so the
    // limit itself counts as fallen.
    for (float above : {400.0f, kFallHeight + 0.01f}) {
        pin(ball, {ball->getPositionX(), above});
        tick(3);
        EXPECT_FALSE(level->isLevelFailed()) << "at " << above;
    }
    ASSERT_NO_FATAL_FAILURE(fall(kFallHeight));
    EXPECT_EQ(lineCount("Game Over...."), 1);
    // Some levels switch the HUD off with the fall, the others only when the panel opens. Further
    // down both must be off.
    EXPECT_EQ(level->hud().pauseMenu()->isEnabled(), !c.hudOffAtOnce);
    EXPECT_EQ(level->hud().retryMenu()->isEnabled(), !c.hudOffAtOnce);
    // Up again: the failure stands.
    pin(ball, {ball->getPositionX(), 600.0f});
    // 0.9 seconds without a panel, then 0.15 more, which puts the opening within a short time of
    // one second.
    runFor(kFailedPanelDelay - 0.1f);
    EXPECT_EQ(level->hud().failedPanel(), nullptr);
    EXPECT_FALSE(director.isPaused());
    EXPECT_EQ(soundCount("Popup.mp3"), popups);
    runFor(0.15f);
    ASSERT_NE(level->hud().failedPanel(), nullptr);
    EXPECT_NE(level->hud().dimSprite(), nullptr);
    EXPECT_TRUE(director.isPaused());
    EXPECT_EQ(soundCount("Popup.mp3"), popups + 1);
    EXPECT_FALSE(level->hud().pauseMenu()->isEnabled());
    EXPECT_FALSE(level->hud().retryMenu()->isEnabled());
    // Two more seconds of frames under the paused director, in which a repeated fall or panel
    // would show.
    runFor(2.0f);
    EXPECT_EQ(lineCount("Game Over...."), 1);
    EXPECT_EQ(soundCount("Popup.mp3"), popups + 1) << "once";
    director.resume();
}

INSTANTIATE_TEST_SUITE_P(EachLevel, FallRulesTest, testing::ValuesIn(fallCases()), named<FallCase>);

// Drops the levels that cannot fail; the suites below have to make their level fail first.
std::vector<FallCase> thatCanFail()
{
    std::vector<FallCase> found;
    for (const FallCase& c : fallCases()) {
        if (c.fails) found.push_back(c);
    }
    return found;
}

// The levels with a fall test, leaving.
class FallWhileLeavingTest : public RulesTest<FallCase> {};

// The fall comes to light in the frame that starts a change of scene: under the pause panel the
// fall test waits for the director, which the map button resumes. The old level runs on under
// the fade and fails, but a failed panel due a second later would pause the director before the
// map's 1.0 s fade ends, and the fade would then never end.
TEST_P(FallWhileLeavingTest, AFallFirstSeenAsTheLevelLeavesOpensNoFailedPanel)
{
    eng::Director& director = eng::Director::instance();
    // The first round leaves through the pause panel, with the director stopped, the second
    // straight from play.
    for (bool toMap : {true, false}) {
        SCOPED_TRACE(toMap ? "pause then map" : "HUD retry");
        ASSERT_NO_FATAL_FAILURE(start(c.level, c.onSmallScene));
        if (toMap) {
            tapOn(level->hud().pauseItem());
            ASSERT_TRUE(director.isPaused());
        }
        // No frame is run after the pin, so the fall has not been noticed when the button is
        // pressed.
        pin(level->ball(), {level->ball()->getPositionX(), kFallHeight - 20.0f});
        // Held past the fade, which would otherwise free it.
        const eng::RefPtr<LevelScene> old(level);
        const int popups = soundCount("Popup.mp3");
        tapOn(toMap ? level->hud().mapItem() : level->hud().retryItem());
        // The level must already count as leaving when its next frame tests the fall, since that
        // is what keeps the panel from being scheduled.
        ASSERT_TRUE(old->isLeaving());
        tick();
        EXPECT_TRUE(old->isLevelFailed()) << "the old level's fall test runs on";
        EXPECT_FALSE(old->isScheduled("level_Faild"));
        level = nullptr;
        // Outlasts both the panel's second and the map's fade of 1.0, so a panel opened by mistake
        // and a fade that hangs would each be seen.
        runFor(1.5f);
        EXPECT_FALSE(director.isPaused());
        EXPECT_EQ(old->hud().failedPanel(), nullptr);
        EXPECT_EQ(soundCount("Popup.mp3"), popups);
        EXPECT_EQ(dynamic_cast<eng::TransitionScene*>(running()), nullptr) << "the fade has ended";
    }
}

INSTANTIATE_TEST_SUITE_P(EachLevel, FallWhileLeavingTest, testing::ValuesIn(thatCanFail()), named<FallCase>);

// The levels whose HUD stays live after a fall.
class LiveHudAfterFallTest : public RulesTest<FallCase> {};

TEST_P(LiveHudAfterFallTest, ARetryInTheSecondAfterAFallReplacesTheLevelOnceAndNeverPauses)
{
    eng::Director& director = eng::Director::instance();
    // Retries right after the fall and halfway through the second before the panel.
    for (float wait : {0.0f, 0.5f}) {
        SCOPED_TRACE(testing::Message() << "the retry " << wait << " s after the fall");
        ASSERT_NO_FATAL_FAILURE(start(c.level, c.onSmallScene));
        ASSERT_NO_FATAL_FAILURE(fall());
        EXPECT_TRUE(level->hud().pauseMenu()->isEnabled()) << "the fall leaves the HUD live";
        ASSERT_TRUE(level->hud().retryMenu()->isEnabled());
        runFor(wait);
        // Held past the fade, which would otherwise free it.
        const eng::RefPtr<LevelScene> old(level);
        // A new level adds one such line while it is created. Two taps on retry must therefore
        // raise the count by one, not two.
        const int inits = lineCount("DID INIT OK");
        const int popups = soundCount("Popup.mp3");
        tapOn(level->hud().retryItem());
        tapOn(level->hud().retryItem());
        EXPECT_EQ(lineCount("DID INIT OK"), inits + 1);
        // The fade outlasts the failed panel's second: the old level neither opens it nor pauses.
        runFor(0.6f);
        EXPECT_FALSE(director.isPaused());
        EXPECT_EQ(old->hud().failedPanel(), nullptr);
        EXPECT_EQ(soundCount("Popup.mp3"), popups);
        level = nullptr;
        auto* fresh = dynamic_cast<LevelScene*>(settledScene());
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh, old.get());
        EXPECT_EQ(fresh->number(), c.level);
        // After a retry without a wait, the old level's second may end only here, so the sound and
        // pause checks are made again.
        runFor(1.5f);
        EXPECT_EQ(lineCount("DID INIT OK"), inits + 1) << "one new level";
        EXPECT_EQ(soundCount("Popup.mp3"), popups) << "the old level's failed panel never opened";
        EXPECT_FALSE(director.isPaused());
        EXPECT_EQ(running(), fresh);
    }
}

// Pauses between the fall and its panel, then replays: the panel's timer must stand still under
// the pause and come to nothing once the level leaves.
TEST_P(LiveHudAfterFallTest, APauseInTheSecondAfterAFallThenReplayMovesOnlyThePausePanel)
{
    ASSERT_NO_FATAL_FAILURE(start(c.level, c.onSmallScene));
    ASSERT_NO_FATAL_FAILURE(fall());
    tapOn(level->hud().pauseItem());
    ASSERT_TRUE(eng::Director::instance().isPaused());
    // Longer than the panel's whole delay, so a timer that ran on during the pause would have
    // opened it.
    runFor(1.5f);
    EXPECT_EQ(level->hud().failedPanel(), nullptr) << "the failed panel waits while paused";
    const eng::Sprite* panel = level->hud().pausePanel();
    ASSERT_NE(panel, nullptr);
    const eng::RefPtr<LevelScene> old(level);
    tapOn(level->hud().replayItem());
    EXPECT_EQ(panel->getPosition(), scaled({1384.0f, 512.0f}));
    EXPECT_EQ(level->hud().failedPanel(), nullptr);
    EXPECT_FALSE(eng::Director::instance().isPaused());
    // The replay has resumed the director, so the old level's timers could run again; with the
    // frames before the pause this is where a late panel would begin to show.
    runFor(0.6f);
    EXPECT_EQ(old->hud().failedPanel(), nullptr);
    level = nullptr;
    auto* fresh = dynamic_cast<LevelScene*>(settledScene());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old.get());
    EXPECT_EQ(fresh->number(), c.level);
}

// Narrows the failing levels to those that keep their HUD after the fall. On the others the retry
// and pause buttons would not take the tap.
std::vector<FallCase> withLiveHud()
{
    std::vector<FallCase> found;
    for (const FallCase& c : thatCanFail()) {
        if (!c.hudOffAtOnce) found.push_back(c);
    }
    return found;
}

// Both tests of the suite run for each of these levels.
INSTANTIATE_TEST_SUITE_P(EachLevel, LiveHudAfterFallTest, testing::ValuesIn(withLiveHud()), named<FallCase>);

} // namespace
