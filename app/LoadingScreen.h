#pragma once

#include "engine/scene/Layer.h"

#include <array>

class DesignSpace;
namespace eng {
class Event;
class Label;
class ProgressTimer;
class Scene;
class Sprite;
class Touch;
} // namespace eng

// The first screen of every launch: a bar that fills by one percent every 0.1 s, then a fade
// to the main screen. It loads nothing; it also asks once for the banner ad.
class LoadingScreen : public eng::Layer {
public:
    // Timing of the bar: one step per interval, seconds.
    static constexpr float kStepSeconds = 0.1f;

    // A new scene holding a fresh loading screen.
    static eng::Scene* createScene();
    static LoadingScreen* create();

    bool init() override;

    // The repeating step of the bar; the delta is not read.
    void loadingProcess(float dt);
    // Leaves for the main screen.
    void replaceScreen(float dt);

    // Claims every touch, so nothing below sees it.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    // Logs where the finger is.
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);

    eng::ProgressTimer* progressBar() const { return progress_Bar; }
    eng::Label* percentLabel() const { return percent_Label; }
    const std::array<eng::Sprite*, 3>& dots() const { return dot_Sprites; }
    int loadingPercent() const { return loading_Percent; }

private:
    // A shell sprite at the screen's design scale.
    eng::Sprite* scaledSprite(const char* file) const;
    // The background and the portrait, centred.
    void addBackdrop(const eng::Vec2& centre);
    // The three blinking dots.
    void addDots(const DesignSpace& design);
    // The percentage, the bar's frame and the bar.
    void addBar(const DesignSpace& design);

    float scale_X = 0.0f;
    float scale_Y = 0.0f;
    eng::Sprite* background_Sprite = nullptr;
    eng::Sprite* portrait_Sprite = nullptr;
    std::array<eng::Sprite*, 3> dot_Sprites{};
    eng::Sprite* barFrame_Sprite = nullptr;
    eng::ProgressTimer* progress_Bar = nullptr;
    int loading_Percent = 0;
    eng::Label* percent_Label = nullptr;
};
