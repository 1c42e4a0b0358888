/*
 * Checks the main screen's layout, its animations and what its buttons do, on simulated time.
 * Tests that tap first run past the pop-in of the buttons, because a tap cannot hit a button of
 * scale zero, then read the effects from the recorded audio, the globals, the log and the running
 * scene. The sound button changes the volume and the MUSIC global while the track runs on; the
 * play button leads to the map's fade one second after the first tap.
 */
#include "app/Main_Screen.h"

#include "app/Globals.h"
#include "app/MapLayer.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/director/TransitionFade.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/app/MapSceneFile.h"
#include "tests/app/ShellFixture.h"

#include <cmath>
#include <filesystem>

namespace {

class Main_ScreenTest : public ShellFixture {
protected:
    Main_ScreenTest()
    {
        screenImages();
        writeMapScene(assets);
    }

    // The screen on a frame of `width` x `height`; buttons popped in when `popped`.
    Main_Screen* start(bool popped = true, float width = 768.0f, float height = 1024.0f)
    {
        // The frame size comes before createScene(), which lays the screen out for it.
        eng::Director::instance().getOpenGLView()->setFrameSize(width, height);
        eng::Director::instance().runWithScene(Main_Screen::createScene());
        auto* screen = dynamic_cast<Main_Screen*>(running()->getChildren().front());
        if (popped) runFor(2.6f);
        return screen;
    }

    static std::string imageOf(const eng::Sprite* sprite)
    {
        const std::string path = sprite->getTexture() ? sprite->getTexture()->getPath() : "";
        // Without a slash find_last_of() gives npos, and npos + 1 is 0, so the whole string is
        // returned; no texture gives an empty name.
        return path.substr(path.find_last_of('/') + 1);
    }

    // The map's fade: the running transition into a MapLayer, or null.
    eng::TransitionFade* fadeToMap() const
    {
        auto* fade = dynamic_cast<eng::TransitionFade*>(running());
        // The map is itself the scene, while the main screen is a child of one, so the cast is on
        // the scene.
        return fade && dynamic_cast<MapLayer*>(fade->getInScene()) ? fade : nullptr;
    }
};

TEST_F(Main_ScreenTest, LaysOutEverySpriteInTheDesignSpaceScaledToTheScreen)
{
    constexpr float sx = 2.0f; // a frame of 1536 x 1024
    constexpr float sy = 1.0f;
    Main_Screen* screen = start(true, 1536.0f, 1024.0f);
    // Buttons take the mean of both scales, (2 + 1) / 2 = 1.5, and so keep their proportions on a
    // stretched frame.
    constexpr float button = (sx + sy) / 2.0f;
    struct Piece {
        const char* image;
        eng::Vec2 design;
        float scaleX;
        float scaleY;
    };
    // Listed in child order, which is also the drawing order as the z orders are equal. Places are
    // in design points and the scales are final: for MS_Box_5.png, x is 140.36 * 2 = 280.72 and
    // the scale 0.3 * 2 = 0.6 by 0.5.
    const Piece pieces[] = {
        {"ALL_backlground.png", {384.0f, 512.0f}, sx, sy},
        {"MS_name.png", {350.0f, 690.0f}, sx, sy},
        {"MS_play.png", {400.0f, 370.0f}, button, button},
        {"MS_sound.png", {700.0f, 65.0f}, button, button},
        {"MS_more.png", {111400.0f, 111160.0f}, button, button},
        {"MS_mountain.png", {144.0f, 60.0f}, 0.5f * sx, 0.5f * sy},
        {"MS_Ball.png", {147.388184f, 378.219238f}, 0.5f * sx, 0.5f * sy},
        {"MS_Box_1.png", {70.514305f, 145.601562f}, 0.5f * sx, 0.5f * sy},
        {"MS_Box_2.png", {201.299362f, 146.599579f}, 0.5f * sx, 0.5f * sy},
        {"MS_Box_3.png", {73.510025f, 255.421631f}, 0.5f * sx, 0.5f * sy},
        {"MS_Box_4.png", {207.289124f, 254.423615f}, 0.5f * sx, 0.5f * sy},
        {"MS_Box_5.png", {140.361435f, 201.510452f}, 0.3f * sx, 0.5f * sy},
        {"MS_Box_6.png", {140.369385f, 311.328827f}, 0.3f * sx, 0.5f * sy},
    };
    const auto& children = screen->getChildren();
    ASSERT_EQ(children.size(), std::size(pieces));
    for (std::size_t i = 0; i < std::size(pieces); ++i) {
        auto* sprite = dynamic_cast<eng::Sprite*>(children[i]);
        ASSERT_NE(sprite, nullptr) << i;
        EXPECT_EQ(imageOf(sprite), pieces[i].image);
        EXPECT_EQ(sprite->getLocalZOrder(), 0);
        if (i == 6) continue; // the ball jumps
        EXPECT_NEAR(sprite->getPositionX(), pieces[i].design.x * sx, 1e-2) << pieces[i].image;
        EXPECT_NEAR(sprite->getPositionY(), pieces[i].design.y * sy, 1e-2) << pieces[i].image;
        if (i == 1) continue; // the title breathes
        EXPECT_NEAR(sprite->getScaleX(), pieces[i].scaleX, 1e-4) << pieces[i].image;
        EXPECT_NEAR(sprite->getScaleY(), pieces[i].scaleY, 1e-4) << pieces[i].image;
    }
}

TEST_F(Main_ScreenTest, ButtonsPopInToTheMeanScaleBetweenOneAndAHalfAndTwoAndAHalfSeconds)
{
    Main_Screen* screen = start(false, 1536.0f, 1024.0f); // scale_X 2, scale_Y 1: mean 1.5
    runFor(1.45f);
    for (eng::Sprite* b : {screen->playButton(), screen->soundButton(), screen->moreButton()}) {
        EXPECT_FLOAT_EQ(b->getScaleX(), 0.0f);
        EXPECT_FLOAT_EQ(b->getScaleY(), 0.0f);
    }
    // Not yet hittable: the box is the single point at the button's place.
    tapAt({810.0f, 375.0f});
    // The play button lies at 400 * 2, 370 * 1 = 800, 370, so this tap is 10 points right of and 5
    // above its centre.
    EXPECT_EQ(soundCount("panelToolClick.mp3"), 0);
    runFor(0.55f); // 2.0 s: half way
    // Half of 1.5; the tolerance allows for a frame more or less.
    EXPECT_NEAR(screen->playButton()->getScaleX(), 0.75f, 0.05f);
    runFor(0.6f); // 2.6 s
    for (eng::Sprite* b : {screen->playButton(), screen->soundButton(), screen->moreButton()}) {
        EXPECT_FLOAT_EQ(b->getScaleX(), 1.5f);
        EXPECT_FLOAT_EQ(b->getScaleY(), 1.5f);
    }
}

TEST_F(Main_ScreenTest, TheTitleBreathesAndSwaysAndTheBallJumpsInPlace)
{
    Main_Screen* screen = start(false, 1536.0f, 1024.0f); // scale_X 2, scale_Y 1
    eng::Sprite* title = screen->titleSprite();
    eng::Sprite* ball = screen->ballSprite();
    const eng::Vec2 ballHome = ball->getPosition();
    struct Moment {
        float at;
        // A scale or rotation of 0 means not checked at this moment. 1.94 and 0.97 are 0.97 of the
        // title's own 2 and 1.
        float scaleX, scaleY, rotation;
        // Negative means not checked, since 0 is a real height: the ball in its place.
        float ballRise; // above its place, points
    };
    float now = 0.0f;
    // The title tilts to 3 at 0.4 s, to -3 at 1.2 s and back to 3 at 2.0 s, a sway of 1.6 s. The
    // ball is 100 points up at 0.75 and 2.25 s and back in place at 0.5, 1.0, 1.5 and 2.0 s.
    for (const Moment& m : {Moment{0.4f, 0.0f, 0.0f, 3.0f, -1.0f}, Moment{0.5f, 1.94f, 0.97f, 0.0f, 0.0f},
                            Moment{0.25f + 0.5f, 0.0f, 0.0f, 0.0f, 100.0f},
                            Moment{1.0f, 2.0f, 1.0f, 0.0f, 0.0f}, Moment{1.2f, 0.0f, 0.0f, -3.0f, -1.0f},
                            Moment{1.5f, 0.0f, 0.0f, 0.0f, 0.0f}, Moment{1.6f, 2.0f, 1.0f, 0.0f, -1.0f},
                            Moment{2.0f, 0.0f, 0.0f, 3.0f, 0.0f}, Moment{2.25f, 0.0f, 0.0f, 0.0f, 100.0f}}) {
        runFor(m.at - now);
        now = m.at;
        if (m.scaleX > 0.0f) {
            EXPECT_NEAR(title->getScaleX(), m.scaleX, 0.01f) << m.at;
            EXPECT_NEAR(title->getScaleY(), m.scaleY, 0.01f) << m.at;
        }
        if (m.rotation != 0.0f) {
            EXPECT_NEAR(title->getRotation(), m.rotation, 0.2f) << m.at;
        }
        if (m.ballRise >= 0.0f) {
            EXPECT_NEAR(ball->getPositionX(), ballHome.x, 0.01f) << m.at;
            EXPECT_NEAR(ball->getPositionY() - ballHome.y, m.ballRise, 2.0f) << m.at;
        }
    }
}

TEST_F(Main_ScreenTest, StartsTheMusicWithSoundOnAndTheSoundButtonTogglesIt)
{
    Main_Screen* screen = start();
    EXPECT_EQ(audio->musicFile(), "bg.mp3");
    EXPECT_TRUE(audio->musicLoops());
    EXPECT_EQ(audio->musicStarts(), 1);
    EXPECT_EQ(imageOf(screen->soundButton()), "MS_sound.png");

    tapOn(screen->soundButton());
    ASSERT_EQ(soundCount("Button.mp3"), 1);
    const auto& click = audio->effects().back();
    EXPECT_FALSE(click.loop);
    EXPECT_FLOAT_EQ(click.pitch, 1.0f);
    EXPECT_FLOAT_EQ(click.pan, 0.0f);
    EXPECT_FLOAT_EQ(click.gain, 1.0f);
    // Muting sets the volume to 0 and leaves the track running, which is why the stops counted at
    // the end stay at 0.
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
    EXPECT_EQ(imageOf(screen->soundButton()), "MS_mute.png");
    EXPECT_EQ(MUSIC, 0);

    runFor(0.5f);
    tapOn(screen->soundButton());
    EXPECT_EQ(soundCount("Button.mp3"), 1); // muted when pressed: no click
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(imageOf(screen->soundButton()), "MS_sound.png");
    EXPECT_EQ(MUSIC, 1);
    EXPECT_EQ(audio->musicStarts(), 1);
    EXPECT_EQ(audio->musicStops(), 0);
}

TEST_F(Main_ScreenTest, BuiltWhileMutedStartsNoMusicAndShowsTheMuteImage)
{
    // Set before start(), as the screen reads it when it is built.
    MUSIC = 0;
    Main_Screen* screen = start();
    EXPECT_EQ(audio->musicStarts(), 0);
    EXPECT_EQ(imageOf(screen->soundButton()), "MS_mute.png");
}

TEST_F(Main_ScreenTest, PlayClicksAndOpensTheMapOneSecondAfterTheFirstTapOnly)
{
    Main_Screen* screen = start();
    tapOn(screen->playButton());
    EXPECT_EQ(soundCount("panelToolClick.mp3"), 1);
    runFor(0.1f);
    EXPECT_LT(screen->playButton()->getScaleX(), 1.0f); // the bounce
    // Brings the second tap to 0.5 s after the first. Had it restarted the delay, the map would
    // open at 1.5 s and the check at 1.05 s would find no fade.
    runFor(0.4f);
    tapOn(screen->playButton()); // still active: bounces and clicks, but does not delay the map
    EXPECT_EQ(soundCount("panelToolClick.mp3"), 2);
    runFor(0.45f); // 0.95 s after the first tap
    EXPECT_EQ(fadeToMap(), nullptr);
    runFor(0.1f); // 1.05 s
    eng::TransitionFade* fade = fadeToMap();
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 1.0f);
    EXPECT_EQ(logs.count("Loadlevel=1"), 1); // the map was built once
    EXPECT_EQ(ads->fullScreenAds(), 1);
}

TEST_F(Main_ScreenTest, PlayWhileMutedIsSilentButStillOpensTheMap)
{
    Main_Screen* screen = start();
    tapOn(screen->soundButton());
    tapOn(screen->playButton());
    EXPECT_EQ(soundCount("panelToolClick.mp3"), 0);
    runFor(1.05f);
    EXPECT_NE(fadeToMap(), nullptr);
}

TEST_F(Main_ScreenTest, NullMapSceneKeepsTheMainScreen)
{
    // Without its scene file the map cannot be built, so the button has no scene to go to.
    std::filesystem::remove(assets / MapLayer::kSceneFile);
    Main_Screen* screen = start();
    tapOn(screen->playButton());
    runFor(1.5f);
    EXPECT_TRUE(logs.contains("No scene to change to"));
    EXPECT_EQ(running()->getChildren().front(), screen);
    EXPECT_EQ(eng::Director::instance().getRunningScene(), running());
    EXPECT_EQ(dynamic_cast<eng::TransitionFade*>(running()), nullptr);
}

TEST_F(Main_ScreenTest, MutedThenBackFromTheMapTheTrackGoesOnSilentUntilUnmuted)
{
    start();
    Main_Screen* screen = dynamic_cast<Main_Screen*>(running()->getChildren().front());
    tapOn(screen->soundButton());
    // A new screen is built while MUSIC is 0; the tick makes it the running one.
    eng::Director::instance().replaceScene(Main_Screen::createScene());
    tick();
    // Fetched again, since the first screen went with its scene.
    screen = dynamic_cast<Main_Screen*>(running()->getChildren().front());
    ASSERT_NE(screen, nullptr);
    runFor(2.6f);
    // Still the one start from the first screen; the second did not start the track again.
    EXPECT_EQ(audio->musicStarts(), 1);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
    EXPECT_EQ(imageOf(screen->soundButton()), "MS_mute.png");
    tapOn(screen->soundButton());
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(audio->musicStarts(), 1);
}

TEST_F(Main_ScreenTest, TheMoreButtonIsNeverHitAndTouchesEndWithTheirPositionLogged)
{
    for (const eng::Size frame :
         {eng::Size{768.0f, 1024.0f}, eng::Size{320.0f, 480.0f}, eng::Size{2048.0f, 2732.0f}}) {
        // Drops the scene of the previous pass before a new frame size and screen.
        eng::Director::instance().reset();
        Main_Screen* screen = start(true, frame.width, frame.height);
        // Its design place of 111400, 111160 is far outside the frame at each of these sizes.
        EXPECT_FALSE(eng::Rect(eng::Vec2(), frame).intersectsRect(screen->moreButton()->getBoundingBox()));
    }
    tapAt({10.0f, 20.0f});
    // Logged as the scene point tapped, not divided by the screen's scale, on the last frame of
    // 2048 x 2732.
    EXPECT_TRUE(logs.contains("->setPosition(POSX*10.000000,POSY*20.000000);"));
}

} // namespace
