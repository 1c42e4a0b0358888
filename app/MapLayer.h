#pragma once

#include "app/LevelRegistry.h"
#include "engine/core/RefPtr.h"
#include "runtime/scene/LHScene.h"

#include <array>
#include <string>
#include <vector>

namespace eng {
class Label;
class Sprite;
} // namespace eng

// The level-select screen, built from the map's scene file: the 45 levels on a wide
// background panned sideways with one finger, the open ones marked and the highest pulsing.
// A tap on an open level starts it half a second later through a fade; home goes back to
// the main screen.
class MapLayer : public LHScene {
public:
    static constexpr int kLevelCount = LevelRegistry::kLastLevel;
    // The scene's x stays within [kMinPanX, 0] points.
    static constexpr float kMinPanX = -1375.0f;
    // Delay between a pick and the change to the level, seconds.
    static constexpr float kPickDelaySeconds = 0.5f;

    // Null when the map's scene file cannot be built.
    static MapLayer* createScene();

    // The map's scene file.
    static const char* const kSceneFile;
    // What the map looks up in it: the background and, per level, its locked and unlocked
    // buttons (printf formats of the level number).
    static constexpr const char* kBgName = "bg";
    static constexpr const char* kLockedNameFormat = "non_complete%d";
    static constexpr const char* kOpenNameFormat = "complete%d";

    ~MapLayer() override;

    // Never scheduled.
    void update(float dt) override;
    // Builds the map; false (after one error line) when the file or one of its nodes is missing.
    bool initWithContentOfFile(const std::string& file) override;
    // Opens any level unlocked since the map was built.
    void onEnterTransitionDidFinish() override;
    void onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void onTouchesCancelled(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    // Moves the whole map to `point`, x clamped to [kMinPanX, 0].
    virtual void setmyPosition(eng::Vec2 point);

    void SetPanBoundsRect(eng::Rect rect) { pan_Bounds = rect; }
    // The delayed step of a pick: starts the level in Loadlevel.
    void replace(float dt);

    eng::Node* bgNode() const { return bg_Node; }
    eng::Sprite* homeButton() const { return home_Button; }
    // Level 1..45; null outside.
    eng::Node* completeNode(int level) const;
    eng::Node* nonCompleteNode(int level) const;
    std::size_t heldTouches() const { return map_Touches.size(); }
    bool isLeaving() const { return leaving_; }

private:
    // The one way this scene is left; true once a change started (later ones are refused).
    bool leaveTo(eng::Scene* next);
    // Shows levels 1..CURRENT_LEVEL open and the highest pulsing; only ever opens more.
    void showOpenLevels();
    void holdTouch(eng::Touch* touch);
    void dropTouch(eng::Touch* touch);

    std::vector<eng::RefPtr<eng::Touch>> map_Touches;
    eng::Rect pan_Bounds;
    float scale_X = 0.0f;
    float scale_Y = 0.0f;
    eng::Node* bg_Node = nullptr;
    std::array<eng::Node*, kLevelCount + 1> nonComplete_Nodes{};
    std::array<eng::Node*, kLevelCount + 1> complete_Nodes{};
    eng::Sprite* home_Button = nullptr;
    std::array<std::array<eng::Label*, kLevelCount + 1>, 2> level_Labels{};
    int level_Chosen = 0;
    // The highest level shown open, and its scale before its pulse.
    int open_Level = 0;
    eng::Vec2 unpulsed_Scale;
    bool leaving_ = false;
};
