#pragma once

#include "engine/scene/Layer.h"

#include <array>

namespace eng {
class Event;
class Scene;
class Sprite;
class Touch;
} // namespace eng

// The title screen: background, animated title, a decoration, and the play, sound and more
// buttons that pop in after 1.5 s. It starts the background music while sound is on.
class Main_Screen : public eng::Layer {
public:
    // Delay between a play tap and the change to the level map, seconds.
    static constexpr float kPlayDelaySeconds = 1.0f;

    static eng::Scene* createScene();
    static Main_Screen* create();

    bool init() override;

    // The delayed step of the play button: to the level map.
    void replace(float dt);

    // Buttons are plain sprites tested by bounding box; every touch is claimed.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    // Logs where the finger was lifted.
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);

    eng::Sprite* playButton() const { return play_Button; }
    eng::Sprite* soundButton() const { return sound_Button; }
    eng::Sprite* moreButton() const { return more_Button; }
    eng::Sprite* titleSprite() const { return title_Sprite; }
    eng::Sprite* ballSprite() const { return ball_Sprite; }

private:
    // The short press animation of a button.
    void bounce(eng::Sprite* button) const;

    eng::Size visible_Size;
    float scale_X = 0.0f;
    float scale_Y = 0.0f;
    eng::Sprite* background_Sprite = nullptr;
    eng::Sprite* play_Button = nullptr;
    eng::Sprite* more_Button = nullptr;
    eng::Sprite* sound_Button = nullptr;
    std::array<eng::Sprite*, 6> box_Sprites{};
    eng::Sprite* ball_Sprite = nullptr;
    eng::Sprite* mountain_Sprite = nullptr;
    eng::Sprite* title_Sprite = nullptr;
};
