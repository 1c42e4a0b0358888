/*
 * Builds the title screen and turns taps on its sprites into actions. init scales and places each
 * sprite from design-space positions, starts the looping animations and lets the buttons grow in
 * from nothing. onTouchBegan does all the input work: play schedules the delayed change to the
 * map, while sound flips the shared MUSIC flag together with the volume and the button's picture.
 * That flag outlives the screen, so a later visit opens with the same sound setting.
 */
#include "app/Main_Screen.h"

#include "app/DesignSpace.h"
#include "app/Globals.h"
#include "app/MapLayer.h"
#include "app/SceneChange.h"
#include "app/ScreenTouches.h"
#include "app/ShellAssets.h"
#include "app/ShellSprite.h"
#include "engine/action/DelayTime.h"
#include "engine/action/JumpTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kTouchEndedLogFormat = "->setPosition(POSX*%f,POSY*%f);";
constexpr const char* kReplaceKey = "replace";

// Design-space positions.
constexpr eng::Vec2 kBackgroundPosition{384.0f, 512.0f};
constexpr eng::Vec2 kTitlePosition{350.0f, 690.0f};
constexpr eng::Vec2 kPlayPosition{400.0f, 370.0f};
constexpr eng::Vec2 kSoundPosition{700.0f, 65.0f};
// Far outside every screen: the more button is never hit.
constexpr eng::Vec2 kMorePosition{111400.0f, 111160.0f};
constexpr eng::Vec2 kMountainPosition{144.0f, 60.0f};
constexpr eng::Vec2 kBallPosition{147.388184f, 378.219238f};

// The decoration's boxes: position and scale factors of the design scales.
struct BoxPlacement {
    eng::Vec2 position;
    float scaleX;
    float scaleY;
};
// Four boxes form two columns at x of about 72 and 204; the last two, narrower at 0.3, stand
// between them at x 140. These factors are multiplied by the screen's scales when the boxes are
// placed.
constexpr BoxPlacement kBoxes[6] = {
    {{70.514305f, 145.601562f}, 0.5f, 0.5f},  {{201.299362f, 146.599579f}, 0.5f, 0.5f},
    {{73.510025f, 255.421631f}, 0.5f, 0.5f},  {{207.289124f, 254.423615f}, 0.5f, 0.5f},
    {{140.361435f, 201.510452f}, 0.3f, 0.5f}, {{140.369385f, 311.328827f}, 0.3f, 0.5f},
};
constexpr float kDecorationScale = 0.5f;

// Pop-in of the buttons, seconds.
constexpr float kPopInDelay = 1.5f;
constexpr float kPopInDuration = 1.0f;
// The press bounce: down to this share of the size, 0.1 s each way.
constexpr float kBounceShare = 0.9f;
constexpr float kBounceSeconds = 0.1f;
// The title: a breath to 0.97 of its size (0.5 s each way) with a 3 degree sway (0.4 s steps).
constexpr float kTitleBreath = 0.97f;
constexpr float kTitleBreathSeconds = 0.5f;
constexpr float kTitleSwayDegrees = 3.0f;
constexpr float kTitleSwaySeconds = 0.4f;
// The ball: two jumps of 100 points in place over 1.0 s, then a rest of 1.0 s.
constexpr float kBallJumpSeconds = 1.0f;
constexpr float kBallJumpHeight = 100.0f;
constexpr int kBallJumps = 2;
constexpr float kBallRestSeconds = 1.0f;

void playClick(const char* file)
{
    if (MUSIC == 1) eng::Audio::instance().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

bool hits(const eng::Sprite* button, const eng::Vec2& point)
{
    // The bounding box follows the sprite's current scale, so a button's hit area grows with it
    // during the pop-in and shrinks slightly during a bounce.
    return button->getBoundingBox().containsPoint(point);
}

} // namespace

eng::Scene* Main_Screen::createScene()
{
    eng::Scene* scene = eng::Scene::create();
    if (Main_Screen* layer = create()) scene->addChild(layer, 0);
    return scene;
}

Main_Screen* Main_Screen::create()
{
    return eng::createWith<Main_Screen>();
}

bool Main_Screen::init()
{
    if (!eng::Layer::init()) return false;

    visible_Size = eng::Director::instance().getVisibleSize();
    const DesignSpace design(visible_Size);
    scale_X = design.scaleX();
    scale_Y = design.scaleY();
    // Buttons take one factor for both axes so that they keep their proportions. On a 1536 x 1024
    // view the scales are 2 and 1, and the buttons get 1.5.
    const float buttonScale = design.meanScale();

    listenToTouches(this, false);

    // Everything goes in at z-order 0, so the order of the calls decides what is drawn on top. The
    // position is set here too, which the ball's jump below relies on.
    auto place = [this, &design](const char* file, const eng::Vec2& position, float sx, float sy) {
        eng::Sprite* sprite = shellSprite(file);
        sprite->setScaleX(sx);
        sprite->setScaleY(sy);
        sprite->setPosition(design.point(position));
        addChild(sprite, 0);
        return sprite;
    };
    // Starts at scale 0, waits 1.5 s and grows for 1.0 s, so a button reaches full size 2.5 s
    // after the screen starts running.
    auto popIn = [&place, buttonScale](const char* file, const eng::Vec2& position) {
        eng::Sprite* sprite = place(file, position, 0.0f, 0.0f);
        sprite->runAction(eng::Sequence::create(eng::DelayTime::create(kPopInDelay),
                                                eng::ScaleTo::create(kPopInDuration, buttonScale)));
        return sprite;
    };

    // Has to be placed first, or it would cover the sprites added before it.
    background_Sprite = place(kShellBackgroundImage, kBackgroundPosition, scale_X, scale_Y);

    title_Sprite = place(kMainTitleImage, kTitlePosition, scale_X, scale_Y);
    // The breath takes 1.0 s and the sway 1.6 s. A spawn lasts as long as its longer part, so the
    // loop repeats every 1.6 s and the title stays at full size for the last 0.6 s. Both parts end
    // where they began, at scale_X by scale_Y and 0 degrees, which keeps the repeat free of jumps.
    title_Sprite->runAction(eng::RepeatForever::create(eng::Spawn::create(
        eng::Sequence::create(
            eng::ScaleTo::create(kTitleBreathSeconds, kTitleBreath * scale_X, kTitleBreath * scale_Y),
            eng::ScaleTo::create(kTitleBreathSeconds, scale_X, scale_Y)),
        eng::Sequence::create(eng::RotateTo::create(kTitleSwaySeconds, kTitleSwayDegrees),
                              eng::RotateTo::create(kTitleSwaySeconds, 0.0f),
                              eng::RotateTo::create(kTitleSwaySeconds, -kTitleSwayDegrees),
                              eng::RotateTo::create(kTitleSwaySeconds, 0.0f)))));

    play_Button = popIn(kMainPlayImage, kPlayPosition);

    if (MUSIC == 1) eng::Audio::instance().playBackgroundMusic(kMainMusic, true);
    // The picture is chosen from MUSIC, so coming back from the map with the sound off shows the
    // mute image at once.
    sound_Button = popIn(MUSIC == 1 ? kMainSoundImage : kMainMuteImage, kSoundPosition);

    more_Button = popIn(kMainMoreImage, kMorePosition);

    mountain_Sprite =
        place(kMainMountainImage, kMountainPosition, kDecorationScale * scale_X, kDecorationScale * scale_Y);

    ball_Sprite =
        place(kMainBallImage, kBallPosition, kDecorationScale * scale_X, kDecorationScale * scale_Y);
    // The jump's target is the ball's own position, read once here, so the ball must already be
    // placed. One loop lasts 2.0 s.
    ball_Sprite->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::JumpTo::create(kBallJumpSeconds, ball_Sprite->getPosition(), kBallJumpHeight, kBallJumps),
        eng::DelayTime::create(kBallRestSeconds))));

    for (std::size_t i = 0; i < box_Sprites.size(); ++i) {
        const BoxPlacement& box = kBoxes[i];
        box_Sprites[i] = place(kMainBoxImages[i], box.position, box.scaleX * scale_X, box.scaleY * scale_Y);
    }
    return true;
}

void Main_Screen::bounce(eng::Sprite* button) const
{
    // The size is worked out afresh instead of being read from the button, which may be in the
    // middle of a bounce. With a mean scale of 1.5 the button goes to 1.35 and back to 1.5,
    // however often it is tapped.
    const float size = DesignSpace(visible_Size).meanScale();
    button->runAction(eng::Sequence::create(eng::ScaleTo::create(kBounceSeconds, kBounceShare * size),
                                            eng::ScaleTo::create(kBounceSeconds, size)));
}

bool Main_Screen::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    const eng::Vec2 location = touch->getLocation();
    // The three tests are independent, not a chain: boxes that overlapped at the touched point
    // would all react.
    if (hits(play_Button, location)) {
        bounce(play_Button);
        playClick(kMainPlayClick);
        // A pending request keeps its first deadline, so a second tap does not delay the map.
        scheduleOnce([this](float dt) { replace(dt); }, kPlayDelaySeconds, kReplaceKey);
    }
    if (hits(sound_Button, location)) {
        bounce(sound_Button);
        // Played before MUSIC changes, so switching the sound off still clicks and switching it on
        // does not.
        playClick(kMainSoundClick);
        if (MUSIC == 1) {
            // The volume goes to 0 and the track is not stopped, so switching the sound on again
            // only has to raise the volume.
            eng::Audio::instance().setBackgroundMusicVolume(0.0f);
            sound_Button->setTexture(kMainMuteImage);
            MUSIC = 0;
        } else {
            eng::Audio::instance().setBackgroundMusicVolume(1.0f);
            sound_Button->setTexture(kMainSoundImage);
            MUSIC = 1;
        }
    }
    if (hits(more_Button, location)) bounce(more_Button);
    return true;
}

void Main_Screen::onTouchMoved(eng::Touch*, eng::Event*) {}

void Main_Screen::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    eng::log(kTouchEndedLogFormat, touch->getLocation().x, touch->getLocation().y);
}

void Main_Screen::replace(float)
{
    // The map is built here, after the delay, and not at the tap, so it reads the stored progress
    // as it stands at this moment.
    fadeToScene(MapLayer::createScene());
}
