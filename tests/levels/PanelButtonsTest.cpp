/*
 * Taps the buttons of the pause panel, the level-failed panel and the HUD in levels 1 to 3, and
 * checks the freeze, the sounds, the log lines and the scene that comes in. A typical test starts
 * a level, ticks once, taps, reads the HUD at once, and then looks at the transition of the next
 * tick. That order matters: resuming and moving panel pieces happen within the tap, while the
 * scene change shows a tick later. The predicates passed to expectTransition decide whether the
 * right scene arrives, and the old level pointer is kept to tell a fresh copy from the same scene.
 */
#include "app/Globals.h"
#include "app/Main_Screen.h"
#include "app/MapLayer.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/director/TransitionScene.h"
#include "engine/director/TransitionSlideInT.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "levels/scenes/Level_1_Class.h"
#include "levels/scenes/Level_2_Class.h"
#include "levels/scenes/Level_3_Class.h"
#include "runtime/nodes/LHSprite.h"
#include "tests/levels/LevelFixture.h"

#include <functional>
#include <typeinfo>

namespace {

// Main_Screen is a child of the scene rather than the scene itself, so the direct children are
// searched. A null scene answers false.
bool isMainScreen(eng::Scene* scene)
{
    if (!scene) return false;
    for (eng::Node* child : scene->getChildren()) {
        if (dynamic_cast<Main_Screen*>(child)) return true;
    }
    return false;
}

bool isMap(eng::Scene* scene)
{
    // MapLayer is itself the scene, so one cast is enough. A dynamic_cast of null gives null, so a
    // null scene answers false here too.
    return dynamic_cast<MapLayer*>(scene) != nullptr;
}

class PanelButtonsTest : public LevelFixture {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore wrap
    // the call in ASSERT_NO_FATAL_FAILURE, or they would go on with a null level.
    void startAndSettle(int number)
    {
        ASSERT_NE(startLevel(number), nullptr);
        tick();
    }
    void pressPause() { tapOn(level->hud().pauseItem()); }
    // Checks the transition that the next tick shows, and what comes in through it.
    void expectTransition(bool slides, float seconds, const std::function<bool(eng::Scene*)>& incoming)
    {
        eng::TransitionScene* transition = nextTransition();
        ASSERT_NE(transition, nullptr);
        if (slides) {
            EXPECT_NE(dynamic_cast<eng::TransitionSlideInT*>(transition), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<eng::TransitionFade*>(transition), nullptr);
        }
        EXPECT_FLOAT_EQ(transition->getDuration(), seconds);
        // The incoming scene may be null. The predicates used in these tests answer false for
        // null, so this ends as a failed check and not as a crash.
        EXPECT_TRUE(incoming(transition->getInScene()));
    }
    eng::Director& director = eng::Director::instance();
};

// True for two different objects of the same most derived class, which is what a replay must
// produce. The null checks come first because typeid of a dereferenced null pointer throws. Both
// scenes must still exist at the call, since typeid reads the class from the object itself.
bool sameClass(eng::Scene* a, eng::Scene* b)
{
    return a && b && a != b && typeid(*a) == typeid(*b);
}

TEST_F(PanelButtonsTest, PauseFreezesTheLevelUnderItsPanel)
{
    struct Case {
        int level;
        // Whether the level has a dim sprite with its pause panel; of the three, only level 2 is
        // expected to.
        bool dim;
    };
    for (const Case c : {Case{1, false}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(startAndSettle(c.level));
        logs.clear();
        // The logs are cleared, but the sound count keeps running, so the sound is checked as a
        // rise of one from this value.
        const int buttons = soundCount("Button.mp3");
        pressPause();
        EXPECT_EQ(lineCount("call_Pause_btn_Click()..."), 1);
        EXPECT_EQ(soundCount("Button.mp3"), buttons + 1);
        EXPECT_TRUE(director.isPaused());
        const LevelHud& hud = level->hud();
        // A paused director does not advance actions, so the one started by the tap is still
        // counted here.
        EXPECT_EQ(hud.pauseItem()->getNumberOfRunningActions(), 1u) << "the bounce waits for the resume";
        EXPECT_FALSE(hud.pauseMenu()->isEnabled());
        EXPECT_FALSE(hud.retryMenu()->isEnabled());
        EXPECT_EQ(hud.dimSprite() != nullptr, c.dim);
        ASSERT_NE(hud.pausePanel(), nullptr);
        // (384, 512) is the middle of the 768 x 1024 design space; scaled() turns design points
        // into the ones the level uses.
        EXPECT_EQ(hud.pausePanel()->getPosition(), scaled({384.0f, 512.0f}));
        ASSERT_NE(hud.homeMenu(), nullptr);
        ASSERT_NE(hud.mapMenu(), nullptr);
        ASSERT_NE(hud.replayMenu(), nullptr);
        // A second press under the panel reaches nothing: the HUD is off.
        pressPause();
        EXPECT_EQ(lineCount("call_Pause_btn_Click()..."), 1);
    }
}

TEST_F(PanelButtonsTest, EachPauseButtonResumesAndLeavesThroughItsTransition)
{
    enum class Button { Home, Map, Replay };
    struct Case {
        int level;
        Button button;
        bool slides;
        float seconds;
        const char* line; // "" for none
    };
    // Level 1's replay is the only row that slides; the others fade. The map takes 1.0 s in each
    // level, home and replay 0.5 s.
    const Case cases[] = {
        {1, Button::Home, false, 0.5f, "call_Home_btn_Click()..."},
        {1, Button::Map, false, 1.0f, ""},
        {1, Button::Replay, true, 0.5f, "call_Level_btn_Click()..."},
        {2, Button::Home, false, 0.5f, ""},
        {2, Button::Map, false, 1.0f, ""},
        {2, Button::Replay, false, 0.5f, "call_Level_btn_Click()..."},
        {3, Button::Home, false, 0.5f, ""},
        {3, Button::Map, false, 1.0f, ""},
        {3, Button::Replay, false, 0.5f, "call_Level_btn_Click()..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " button " << static_cast<int>(c.button));
        ASSERT_NO_FATAL_FAILURE(startAndSettle(c.level));
        pressPause();
        logs.clear();
        const int buttons = soundCount("Button.mp3");
        LevelScene* old = level;
        const LevelHud& hud = level->hud();
        tapOn(c.button == Button::Home  ? hud.homeItem()
              : c.button == Button::Map ? hud.mapItem()
                                        : hud.replayItem());
        // Checked before any further tick, so the resume has to happen inside the button's own
        // handler.
        EXPECT_FALSE(director.isPaused());
        EXPECT_EQ(soundCount("Button.mp3"), buttons + 1);
        if (*c.line) {
            EXPECT_EQ(lineCount(c.line), 1);
        }
        // Checked for every row, also those without a line of their own: only level 1's home
        // button may log this. Wrapping one side in std::string compares the text; two plain char
        // pointers would compare addresses.
        EXPECT_EQ(lineCount("call_Home_btn_Click()..."),
                  c.line == std::string("call_Home_btn_Click()...") ? 1 : 0);
        if (c.button == Button::Replay) {
            // The new level is already built during the tap, before the transition is looked at. A
            // count of 2 would mean it was built twice.
            EXPECT_EQ(lineCount("DID INIT OK"), 1) << "a fresh copy of the level";
        }
        expectTransition(c.slides, c.seconds, [&](eng::Scene* in) {
            switch (c.button) {
            case Button::Home:
                return isMainScreen(in);
            case Button::Map:
                return isMap(in);
            case Button::Replay:
                return sameClass(in, old);
            }
            return false;
        });
    }
}

TEST_F(PanelButtonsTest, ReplayMovesThePanelPiecesOffScreenFirst)
{
    struct Case {
        int level;
        eng::Vec2 home, map, replay;
    };
    // The targets differ between levels and are checked exactly: level 1 sends the home menu to y
    // 490, levels 2 and 3 to y 1490. Every x lies beyond the design width of 768.
    const Case cases[] = {
        {1, {1200.0f, 490.0f}, {1325.0f, 490.0f}, {1451.0f, 1491.0f}},
        {2, {1200.0f, 1490.0f}, {1325.0f, 1490.0f}, {4151.0f, 1491.0f}},
        {3, {1200.0f, 1490.0f}, {1325.0f, 1490.0f}, {4151.0f, 1491.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(startAndSettle(c.level));
        pressPause();
        const LevelHud& hud = level->hud();
        tapOn(hud.replayItem());
        // The panel goes 1000 design units to the right, from x 384 to 1384, and keeps its height.
        // No tick has run since the tap, so the move is immediate and not an action.
        EXPECT_EQ(hud.pausePanel()->getPosition(), scaled({1384.0f, 512.0f}));
        EXPECT_EQ(hud.homeMenu()->getPosition(), scaled(c.home));
        EXPECT_EQ(hud.mapMenu()->getPosition(), scaled(c.map));
        EXPECT_EQ(hud.replayMenu()->getPosition(), scaled(c.replay));
        if (hud.dimSprite()) {
            EXPECT_EQ(hud.dimSprite()->getPosition(), scaled({1384.0f, 1512.0f}));
        }
        // Replay also undoes the pause's switching off of the two HUD menus.
        EXPECT_TRUE(hud.pauseMenu()->isEnabled());
        EXPECT_TRUE(hud.retryMenu()->isEnabled());
    }
}

TEST_F(PanelButtonsTest, TheFailedPanelsButtonsLeaveLikeThePausePanels)
{
    struct Case {
        int button; // 0 home, 1 map, 2 replay
        float seconds;
    };
    for (const Case c : {Case{0, 0.5f}, Case{1, 1.0f}, Case{2, 0.5f}}) {
        SCOPED_TRACE(c.button);
        ASSERT_NO_FATAL_FAILURE(startAndSettle(3));
        // Holding the ball this low makes the level count as failed. The panel follows about a
        // second later, so 1.2 s is enough for it to open.
        pin(level->ball(), {level->ball()->getPositionX(), 20.0f});
        runFor(1.2f);
        ASSERT_NE(level->hud().failedPanel(), nullptr);
        ASSERT_TRUE(director.isPaused());
        LevelScene* old = level;
        const LevelHud& hud = level->hud();
        // The failed panel's buttons are reached through the same HUD accessors as the pause
        // panel's, so the check above that the failed panel exists tells which panel is being
        // tapped.
        tapOn(c.button == 0 ? hud.homeItem() : c.button == 1 ? hud.mapItem() : hud.replayItem());
        EXPECT_FALSE(director.isPaused());
        if (c.button == 2) {
            EXPECT_EQ(hud.failedPanel()->getPosition(), scaled({1384.0f, 512.0f}));
        }
        expectTransition(false, c.seconds, [&](eng::Scene* in) {
            return c.button == 0 ? isMainScreen(in) : c.button == 1 ? isMap(in) : sameClass(in, old);
        });
    }
}

TEST_F(PanelButtonsTest, HudRetryRestartsTheLevelWithoutPausing)
{
    struct Case {
        int level;
        bool slides;
    };
    for (const Case c : {Case{1, true}, Case{2, false}, Case{3, false}}) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(startAndSettle(c.level));
        logs.clear();
        const int buttons = soundCount("Button.mp3");
        LevelScene* old = level;
        tapOn(level->hud().retryItem());
        EXPECT_EQ(lineCount("call_Replay_btn_Click()..."), 1);
        EXPECT_EQ(soundCount("Button.mp3"), buttons + 1);
        EXPECT_FALSE(director.isPaused());
        expectTransition(c.slides, 0.5f, [&](eng::Scene* in) { return sameClass(in, old); });
        // Lets the transition finish, so that the checks below look at the level that is really
        // running. The cast gives null both for no scene and for a scene that is not a level.
        eng::Scene* fresh = settledScene();
        auto* restarted = dynamic_cast<LevelScene*>(fresh);
        ASSERT_NE(restarted, nullptr);
        tick();
        // One tick into the new level the state is 0 and no failure is set, so nothing of the
        // earlier play has carried over.
        EXPECT_EQ(restarted->levelState(), 0);
        EXPECT_FALSE(restarted->isLevelFailed());
    }
}

TEST_F(PanelButtonsTest, WithSoundOffEveryButtonWorksSilently)
{
    // Set before the level starts, so the check for an empty effect list covers the start and both
    // taps, not just the button sound.
    MUSIC = 0;
    ASSERT_NO_FATAL_FAILURE(startAndSettle(2));
    pressPause();
    EXPECT_TRUE(director.isPaused());
    tapOn(level->hud().mapItem());
    EXPECT_FALSE(director.isPaused());
    EXPECT_TRUE(audio->effects().empty());
    expectTransition(false, 1.0f, isMap);
}

// Regression: two scene changes asked of one level in one frame replaced the scene twice.
TEST_F(PanelButtonsTest, SeveralChangeRequestsInOneFrameReplaceTheSceneOnce)
{
    ASSERT_NO_FATAL_FAILURE(startAndSettle(2));
    pressPause();
    logs.clear();
    // The handlers are called directly so that all four requests fall into one frame. Home is
    // first and wins: the 0.5 s fade to the main screen is expected, and the three later requests
    // may not build a level or a map.
    level->call_Home_btn_Click();
    level->call_Level_btn_Click();
    level->call_PauseReplay_btn_Click();
    level->call_Replay_btn_Click();
    EXPECT_EQ(logs.count("Loadlevel="), 0) << "no level map built";
    EXPECT_EQ(lineCount("DID INIT OK"), 0) << "no fresh level built";
    expectTransition(false, 0.5f, isMainScreen);
    EXPECT_TRUE(isMainScreen(settledScene()));
}

// Regression: pause pressed in the second after a fall, then replay, left the pause panel on
// screen (only the missing level-failed panel was moved).
TEST_F(PanelButtonsTest, ReplayAfterPausingInTheSecondAfterAFallClearsThePausePanel)
{
    LevelDescription standard = Level_3_Class::description();
    // With the HUD left on after a fall, pause can still be pressed before the failed panel opens.
    // Level 3 has no dim sprite by itself, so pauseDim adds one whose move can be checked too.
    standard.fallDisablesHud = false;
    standard.pauseDim = true;
    ASSERT_NE(startTestLevel(standard), nullptr);
    tick();
    pin(level->ball(), {level->ball()->getPositionX(), 30.0f});
    // One tick is enough to mark the level as failed, while its panel is still to come. Pausing
    // now gives a failed level with only a pause panel.
    tick();
    ASSERT_TRUE(level->isLevelFailed());
    pressPause();
    ASSERT_TRUE(director.isPaused());
    const LevelHud& hud = level->hud();
    tapOn(hud.replayItem());
    EXPECT_EQ(hud.pausePanel()->getPosition(), scaled({1384.0f, 512.0f}));
    EXPECT_EQ(hud.dimSprite()->getPosition(), scaled({1384.0f, 1512.0f}));
    EXPECT_EQ(hud.failedPanel(), nullptr);
    eng::Scene* fresh = settledScene();
    EXPECT_NE(dynamic_cast<Level_3_Class*>(fresh), nullptr) << (fresh ? typeid(*fresh).name() : "null");
    // Longer than the second between a fall and its panel, so a countdown surviving from the old
    // level would run out here and pause the director.
    runFor(1.5f);
    EXPECT_FALSE(director.isPaused()) << "the old level's failed panel must not follow";
}

} // namespace
