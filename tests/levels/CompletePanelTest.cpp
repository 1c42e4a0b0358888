/*
 * Checks the panel shown after a level is won: its layout, the number and timing of its stars, and
 * where its buttons lead. A test starts a level, delivers a contact that wins it, and runs time
 * past the delay before the panel opens. It then inspects the panel's nodes or taps a button and
 * examines the scene transition that results. The last tests cover races, where a second tap or a
 * retry arrives while a scene change or a panel is already pending.
 */
#include "app/Globals.h"
#include "app/Main_Screen.h"
#include "app/MapLayer.h"
#include "app/StoredKeys.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/director/TransitionScene.h"
#include "engine/director/TransitionSlideInT.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/mechanics/WhistlePickup.h"
#include "levels/scenes/Level_2_Class.h"
#include "levels/scenes/Level_3_Class.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelFixture.h"

#include <typeinfo>

namespace {

class CompletePanelTest : public LevelFixture {
protected:
    // Starts the level, wins it by a net contact and waits for the panel.
    void winLevel(int number, const char* net)
    {
        // The fatal assertions here end only this helper, so callers need ASSERT_NO_FATAL_FAILURE;
        // otherwise they would go on to read a panel that never opened.
        ASSERT_NE(startLevel(number), nullptr);
        tick();
        contact("Ball", net);
        // The panel opens some time after the win, not with it, so the wait has to outlast that
        // delay before isOpen() can hold.
        runFor(1.6f);
        ASSERT_TRUE(level->completePanel().isOpen());
    }
    eng::Sprite* panelButton(CompletePanel::Button which) const
    {
        return level->completePanel().button(which);
    }
};

// Covers only levels 2 and 3: any number other than 2 gets level 3's net.
const char* netOf(int level)
{
    return level == 2 ? "Net_1_2" : "Net_2_2";
}

TEST_F(CompletePanelTest, ThePanelLaysItsPiecesByLevel)
{
    struct Case {
        int level;
        const char* net;
        bool dim;
        bool celebration;
        const char* label;
    };
    for (const Case& c : {Case{2, "Net_1_2", true, true, "02"}, Case{3, "Net_2_2", false, true, "03"}}) {
        SCOPED_TRACE(c.level);
        // The sound record carries over from one case to the next, so the test compares against
        // the count taken before this win rather than against 1.
        const int popups = soundCount("Popup.mp3");
        ASSERT_NO_FATAL_FAILURE(winLevel(c.level, c.net));
        const CompletePanel& panel = level->completePanel();
        EXPECT_EQ(level->levelState(), 2);
        EXPECT_EQ(soundCount("Popup.mp3"), popups + 1);
        EXPECT_FALSE(eng::Director::instance().isPaused());
        EXPECT_FALSE(level->hud().pauseMenu()->isEnabled());
        EXPECT_FALSE(level->hud().retryMenu()->isEnabled());
        // Compares presence with the expected flag, so a dim sprite that should not be there fails
        // as surely as a missing one.
        EXPECT_EQ(panel.dimSprite() != nullptr, c.dim);
        ASSERT_NE(panel.board(), nullptr);
        EXPECT_EQ(panel.board()->getPosition(), scaled({384.0f, 512.0f}));
        // The slots stand 150 and then 145 points apart.
        const eng::Vec2 slotsAt[3] = {{230.0f, 550.0f}, {380.0f, 550.0f}, {525.0f, 550.0f}};
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(panel.starSlots()[i], nullptr);
            EXPECT_EQ(panel.starSlots()[i]->getPosition(), scaled(slotsAt[i]));
            ASSERT_NE(panel.stars()[i], nullptr);
            ASSERT_NE(panel.starEffects()[i], nullptr);
            EXPECT_EQ(panel.starEffects()[i]->getPosition(), scaled(slotsAt[i]));
        }
        ASSERT_NE(panel.label(), nullptr);
        EXPECT_EQ(panel.label()->getString(), c.label);
        EXPECT_EQ(panel.label()->getPosition(), scaled({470.0f, 400.0f}));
        ASSERT_NE(panel.badge(), nullptr);
        EXPECT_EQ(panel.badge()->getPosition(), scaled({300.0f, 400.0f}));
        EXPECT_EQ(panelButton(CompletePanel::Button::Home)->getPosition(), scaled({250.0f, 250.0f}));
        EXPECT_EQ(panelButton(CompletePanel::Button::Retry)->getPosition(), scaled({390.0f, 250.0f}));
        EXPECT_EQ(panelButton(CompletePanel::Button::Next)->getPosition(), scaled({530.0f, 250.0f}));
        // The button's own 0.8 is multiplied by the level's scale, so the check holds at other
        // screen sizes too.
        EXPECT_FLOAT_EQ(panelButton(CompletePanel::Button::Next)->getScaleX(), 0.8f * level->scaleX());
        EXPECT_EQ(panel.celebrationEffects()[0] != nullptr, c.celebration);
        EXPECT_EQ(panel.celebrationEffects()[1] != nullptr, c.celebration);
        if (c.celebration) {
            EXPECT_EQ(panel.celebrationEffects()[0]->getPosition(), scaled({512.0f, 1000.0f}));
            EXPECT_EQ(panel.celebrationEffects()[0]->getLocalZOrder(), kEffectZ);
        }
    }
}

TEST_F(CompletePanelTest, LevelOnesPanelHasNeitherDimNorCelebration)
{
    ASSERT_NE(startLevel(1), nullptr);
    tick();
    LHSprite* ball = level->ball();
    // Win through the marker: hold the ball over it and deliver a contact.
    pin(ball, ball->getParent()->convertToNodeSpace(
                  level->convertToWorldSpace(level->designPoint({600.0f, 345.0f}))));
    // The partner is a box and not a net: on this level the ball's place over the marker decides,
    // and the contact only triggers the check.
    contact("Ball", "Box_1_3");
    runFor(1.6f);
    const CompletePanel& panel = level->completePanel();
    ASSERT_TRUE(panel.isOpen());
    EXPECT_EQ(panel.dimSprite(), nullptr);
    EXPECT_EQ(panel.celebrationEffects()[0], nullptr);
    EXPECT_EQ(panel.label()->getString(), "01");
    EXPECT_NE(panel.stars()[2], nullptr);
}

TEST_F(CompletePanelTest, StarsPopInLargeAfterTheirDelaysAndSettle)
{
    ASSERT_NO_FATAL_FAILURE(winLevel(2, "Net_1_2"));
    // The panel opened up to a frame ago; look at each star around its own delay.
    const CompletePanel& panel = level->completePanel();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(panel.stars()[i]->isVisible()) << i;
    // At about 0.3 s the first star is showing and still above 1.5 times its final size, while the
    // third is still waiting for its delay.
    runFor(0.3f);
    EXPECT_TRUE(panel.stars()[0]->isVisible());
    EXPECT_FALSE(panel.stars()[2]->isVisible());
    EXPECT_GT(panel.stars()[0]->getScaleX(), 1.5f * level->scaleX());
    runFor(0.3f);
    EXPECT_TRUE(panel.stars()[2]->isVisible());
    // By about 1.2 s in total all three have shrunk to the level's own scale, within 0.0001.
    runFor(0.6f);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(panel.stars()[i]->getScaleX(), level->scaleX(), 1e-4f) << i;
}

TEST_F(CompletePanelTest, TheStarRuleShowsTwoStarsAfterTheCostlyWhistle)
{
    struct Case {
        const char* what;
        bool costsStar;
        bool pickUp;
        bool pickUpAfterGoal;
        int stars;
    };
    const Case cases[] = {
        {"no whistle taken", true, false, false, 3},
        {"costly whistle taken", true, true, false, 2},
        {"costly whistle taken after the goal", true, true, true, 2},
        {"free whistle taken", false, true, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelDescription described = Level_3_Class::description();
        // Works on a copy of the description, so each case sets the cost afresh. The whistle spec
        // must be the second mechanic, or std::get throws.
        std::get<WhistlePickupSpec>(described.mechanics[1]).whistles[0].costsStar = c.costsStar;
        ASSERT_NE(startTestLevel(described), nullptr);
        tick();
        // Held where it starts, the ball reaches the whistle only when the test puts it there.
        pin(level->ball(), level->ball()->getPosition());
        // The contact is between two boxes, neither of them the ball. It makes the level look for
        // an overlap, and the ball's pinned position alone decides that the whistle is taken.
        auto pick = [&] {
            pin(level->ball(), sprite("whistle")->getPosition());
            contact("Box_1_3", "Box_1_4");
        };
        if (c.pickUp && !c.pickUpAfterGoal) pick();
        contact("Ball", "Net_2_2");
        // The goal has been scored but the panel is not open yet, and a whistle taken in this gap
        // still costs its star.
        if (c.pickUp && c.pickUpAfterGoal) pick();
        runFor(1.6f);
        const CompletePanel& panel = level->completePanel();
        ASSERT_TRUE(panel.isOpen());
        int stars = 0;
        int bursts = 0;
        for (int i = 0; i < 3; ++i) {
            // A lost star is a null entry, not a hidden sprite, and its burst is missing too. The
            // slot stays, so two stars still stand over three slots.
            stars += panel.stars()[i] ? 1 : 0;
            bursts += panel.starEffects()[i] ? 1 : 0;
            EXPECT_NE(panel.starSlots()[i], nullptr);
        }
        EXPECT_EQ(stars, c.stars);
        EXPECT_EQ(bursts, c.stars);
        // Ties the rule to the picture: starsFor() applied to the level's penalty must give the
        // number of stars actually built.
        EXPECT_EQ(CompletePanel::starsFor(level->starPenalty()), c.stars);
    }
}

TEST_F(CompletePanelTest, EachPanelButtonLeavesThroughItsTransition)
{
    struct Case {
        int level;
        CompletePanel::Button button;
        bool slides;
        bool sound;
        bool logsLevels;
    };
    // The sliding flag is false in every row, so these buttons must not use the slide-in
    // transition. Only level 2's Next writes the counters to the log.
    const Case cases[] = {
        {2, CompletePanel::Button::Home, false, true, false},
        {2, CompletePanel::Button::Retry, false, true, false},
        {2, CompletePanel::Button::Next, false, true, true},
        {3, CompletePanel::Button::Next, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " button " << static_cast<int>(c.button));
        ASSERT_NO_FATAL_FAILURE(winLevel(c.level, netOf(c.level)));
        logs.clear();
        // Taken after the win and just before the tap, so the difference is the sound of this
        // button alone.
        const int buttons = soundCount("Button.mp3");
        // Kept so that the scene coming in can be compared with the one that was left.
        LevelScene* old = level;
        tapOn(panelButton(c.button));
        EXPECT_EQ(soundCount("Button.mp3"), buttons + (c.sound ? 1 : 0));
        EXPECT_EQ(logs.count("DEFAULT_LEVEL==="), c.logsLevels ? 1 : 0);
        EXPECT_EQ(logs.count("CURRENT_LEVEL==="), c.logsLevels ? 1 : 0);
        eng::TransitionScene* transition = nextTransition();
        ASSERT_NE(transition, nullptr);
        EXPECT_EQ(dynamic_cast<eng::TransitionSlideInT*>(transition) != nullptr, c.slides);
        EXPECT_FLOAT_EQ(transition->getDuration(), 1.0f);
        eng::Scene* in = transition->getInScene();
        switch (c.button) {
        case CompletePanel::Button::Home:
            // Comes before front(), which is undefined on an empty list; being an EXPECT, it
            // reports the failure but does not stop the test.
            EXPECT_FALSE(in->getChildren().empty());
            EXPECT_NE(dynamic_cast<Main_Screen*>(in->getChildren().front()), nullptr);
            break;
        case CompletePanel::Button::Retry:
            // typeid on a dereferenced polymorphic pointer gives the dynamic type, so Retry must
            // bring in a scene of exactly the same level class, not merely some level.
            EXPECT_EQ(typeid(*in), typeid(*old));
            break;
        case CompletePanel::Button::Next:
            EXPECT_NE(dynamic_cast<MapLayer*>(in), nullptr);
            break;
        }
    }
}

TEST_F(CompletePanelTest, LevelOnesPanelButtonsSlideInAndItsNextIsSilent)
{
    // Each round starts and wins the level again, since a button tap leaves it.
    for (CompletePanel::Button button :
         {CompletePanel::Button::Home, CompletePanel::Button::Retry, CompletePanel::Button::Next}) {
        SCOPED_TRACE(static_cast<int>(button));
        ASSERT_NE(startLevel(1), nullptr);
        tick();
        pin(level->ball(), level->ball()->getParent()->convertToNodeSpace(
                               level->convertToWorldSpace(level->designPoint({600.0f, 345.0f}))));
        contact("Ball", "Box_1_3");
        runFor(1.6f);
        ASSERT_TRUE(level->completePanel().isOpen());
        logs.clear();
        const int buttons = soundCount("Button.mp3");
        tapOn(panelButton(button));
        EXPECT_EQ(soundCount("Button.mp3"), buttons + (button == CompletePanel::Button::Next ? 0 : 1));
        // The shorter text matches both the DEFAULT_LEVEL and the CURRENT_LEVEL line, so one check
        // rules out both.
        EXPECT_EQ(logs.count("LEVEL==="), 0);
        eng::TransitionScene* transition = nextTransition();
        ASSERT_NE(transition, nullptr);
        EXPECT_NE(dynamic_cast<eng::TransitionSlideInT*>(transition), nullptr);
        EXPECT_FLOAT_EQ(transition->getDuration(), 1.0f);
    }
}

TEST_F(CompletePanelTest, ANextThatLeadsToALevelStartsItAsThePickedLevel)
{
    LevelDescription straightOn = Level_2_Class::description();
    // With a next level set in the description, Next goes straight to that level instead of to the
    // map.
    straightOn.nextLevel = 3;
    // All three begin at 2, so a Loadlevel of 3 after the tap shows that the button changed it.
    DEFAULT_LEVEL = CURRENT_LEVEL = Loadlevel = 2;
    ASSERT_NE(startTestLevel(straightOn), nullptr);
    tick();
    contact("Ball", "Net_1_2");
    runFor(1.6f);
    ASSERT_TRUE(level->completePanel().isOpen());
    tapOn(panelButton(CompletePanel::Button::Next));
    EXPECT_EQ(Loadlevel, 3);
    eng::TransitionScene* transition = nextTransition();
    ASSERT_NE(transition, nullptr);
    EXPECT_NE(dynamic_cast<Level_3_Class*>(transition->getInScene()), nullptr);
}

TEST_F(CompletePanelTest, ATouchBesideTheButtonsDoesNothing)
{
    ASSERT_NO_FATAL_FAILURE(winLevel(2, "Net_1_2"));
    // Far from the buttons, which stand at height 250 between 250 and 530 across.
    tapAt(level->designPoint({700.0f, 900.0f}));
    EXPECT_EQ(nextTransition(), nullptr);
}

// Regression: two scene changes asked of one level (a double tap, two buttons under one
// touch, a timer still pending) replaced the scene twice or ran the old level on.
TEST_F(CompletePanelTest, ADoubleTapOnNextChangesTheSceneOnce)
{
    ASSERT_NO_FATAL_FAILURE(winLevel(2, "Net_1_2"));
    logs.clear();
    // Worked out once before the first tap, so both taps land on the same point whatever the first
    // one sets off.
    const eng::Vec2 next = centreOf(panelButton(CompletePanel::Button::Next));
    tapAt(next);
    tapAt(next);
    EXPECT_EQ(logs.count("DEFAULT_LEVEL==="), 1);
    EXPECT_EQ(soundCount("Button.mp3"), 1);
    EXPECT_EQ(logs.count("Loadlevel="), 1) << "one level map built";
    EXPECT_TRUE(level->isLeaving());
}

TEST_F(CompletePanelTest, TwoButtonsUnderOneTouchChangeTheSceneOnce)
{
    ASSERT_NO_FATAL_FAILURE(winLevel(2, "Net_1_2"));
    eng::Sprite* home = panelButton(CompletePanel::Button::Home);
    // Retry is moved onto Home, so one touch lies inside both buttons.
    panelButton(CompletePanel::Button::Retry)->setPosition(home->getPosition());
    logs.clear();
    tapOn(home);
    // The check is on building as well as on showing: a second level created and then dropped
    // would still leave this line in the log.
    EXPECT_EQ(lineCount("DID INIT OK"), 0) << "no fresh level built for the retry under the home";
    EXPECT_EQ(soundCount("Button.mp3"), 1);
    eng::TransitionScene* transition = nextTransition();
    ASSERT_NE(transition, nullptr);
    EXPECT_NE(dynamic_cast<Main_Screen*>(transition->getInScene()->getChildren().front()), nullptr);
}

TEST_F(CompletePanelTest, ARetryWhileThePanelIsPendingLeavesTheOldLevelUnwon)
{
    DEFAULT_LEVEL = CURRENT_LEVEL = 2;
    ASSERT_NE(startLevel(2), nullptr);
    tick();
    contact("Ball", "Net_1_2");
    // The win is already registered but its panel has not opened, so the retry leaves the level
    // with that timer outstanding.
    tapOn(level->hud().retryItem());
    settledScene();
    // Long enough for the old level's panel to have opened had its timer lived on; the counter,
    // the stored value and the popup sound would each show it.
    runFor(1.5f);
    EXPECT_EQ(DEFAULT_LEVEL, 2);
    EXPECT_EQ(storedInt(kKeyDefaultLevel), -1);
    EXPECT_EQ(soundCount("Popup.mp3"), 0);
}

TEST_F(CompletePanelTest, ARetryWhileTheFailedPanelIsPendingLeavesTheDirectorRunning)
{
    LevelDescription standard = Level_3_Class::description();
    // Keeps the retry button usable after the fall; the test needs to tap it while the failed
    // panel is still pending.
    standard.fallDisablesHud = false;
    ASSERT_NE(startTestLevel(standard), nullptr);
    tick();
    // Holding the ball at height 30 makes the level count it as fallen, which the assertion after
    // the 50 ticks confirms.
    pin(level->ball(), {level->ball()->getPositionX(), 30.0f});
    tick(50);
    ASSERT_TRUE(level->isLevelFailed());
    tapOn(level->hud().retryItem());
    settledScene();
    runFor(1.5f);
    // A failed panel opening late from the old level would show up as a paused director or a popup
    // sound in the new scene.
    EXPECT_FALSE(eng::Director::instance().isPaused());
    EXPECT_EQ(soundCount("Popup.mp3"), 0);
}

} // namespace
