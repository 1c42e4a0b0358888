#pragma once

#include "app/DesignSpace.h"
#include "engine/core/Geometry.h"
#include "levels/base/CompletePanel.h"
#include "levels/base/LevelBoard.h"
#include "levels/base/LevelDescription.h"
#include "levels/base/LevelHud.h"
#include "levels/base/LevelMechanic.h"
#include "runtime/scene/LHScene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class LHSprite;
namespace eng {
class ParticleSystem;
}

// What every level scene shares: creation from its scene file, the flag reset, the fall test,
// the HUD buttons with the pause and level-failed panels, the goal with the level-complete
// panel, the star and progress rules, and the touch and contact frames that hand taps and
// contacts to the level's mechanics. A level is its description plus what is truly its own.
class LevelScene : public LHScene {
public:
    // Base loader first; on success the level's own set-up. False when the file fails.
    bool initWithContentOfFile(const std::string& file) override;

    void onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void didBeginContact(const LHContactInfo& contact) override;
    // The fall test, scheduled in levels that have one.
    void update(float dt) override;

    // Menu callbacks of the HUD and of the pause and level-failed panels.
    void call_Pause_btn_Click();
    void call_Replay_btn_Click();
    void call_Home_btn_Click();
    void call_Level_btn_Click();
    void call_PauseReplay_btn_Click();

    // Services for the mechanics.
    float scaleX() const { return scale_X; }
    float scaleY() const { return scale_Y; }
    // The design space the level was laid out in.
    DesignSpace designSpace() const { return DesignSpace::withScales(scale_X, scale_Y); }
    // A design point in the level scene's points.
    eng::Vec2 designPoint(eng::Vec2 design) const { return designSpace().point(design); }
    // The named node of the scene file as a sprite; null, with one log line, when it is missing
    // or is not a sprite.
    LHSprite* lookUpSprite(const std::string& name);
    // The flags and looked-up nodes the level's mechanics share.
    LevelBoard& board() { return board_; }
    const LevelBoard& board() const { return board_; }
    // Whether a tap mechanic with this rule answers now.
    bool takesTaps(TapWhen when) const { return when == TapWhen::AnyState || level_State == 0; }
    int number() const { return description_.number; }
    // The "Ball"; null when the scene file has none.
    LHSprite* ball() const { return ball_Node; }
    // Plays a sound effect while sound is on.
    void playSound(const char* file) const;
    // A particle effect at `position` (level-scene points), added to the level; null when its
    // file cannot be read.
    eng::ParticleSystem* showEffect(const std::string& file, eng::Vec2 position, int z);
    // Starts Move_node after `delay` seconds; a pending request keeps its first deadline.
    void requestMoveNode(float delay);
    // The ball picked up a whistle that costs a star.
    void costStar() { star_Penalty = 1; }
    // The goal: answers false when the level is past playing or has failed.
    // Otherwise marks it won, shows the goal effect at `effectAt` (design point, the effect
    // scaled by the design factors when asked), stops the fall test and starts the panel timer.
    bool winLevel(eng::Vec2 effectAt, int effectZ, bool scaleEffect);

    // State, for the panels and for tests.
    int levelState() const { return level_State; }
    bool isLevelFailed() const { return is_Level_Failed == 1; }
    int starPenalty() const { return star_Penalty; }
    bool isLeaving() const { return leaving_; }
    const LevelHud& hud() const { return hud_; }
    const CompletePanel& completePanel() const { return complete_; }
    const std::vector<std::unique_ptr<LevelMechanic>>& mechanics() const { return mechanics_; }

protected:
    explicit LevelScene(const LevelDescription& description);
    ~LevelScene() override;

    // The shared creation of a freshly allocated level: its log lines and its initialiser.
    // Answers it autoreleased, or null after destroying it when the scene file failed.
    static eng::Scene* finishCreation(LevelScene* level);

private:
    // Timer callbacks.
    void SetAllVariable(float dt);
    void level_Faild(float dt);
    void level_Complite(float dt);
    void Move_node(float dt);

    void resetFlags();
    void buildMechanics();
    void fallTest();
    bool ignoresTouches() const;
    // The first touch in the game-world node's space.
    eng::Vec2 touchLocation(const std::vector<eng::Touch*>& touches);
    void pressCompleteButtons(eng::Vec2 location);
    // "DEFAULT_LEVEL===..." and "CURRENT_LEVEL===...".
    void logCounters() const;
    void pressCompleteButton(CompletePanel::Button button);
    // Replaces the running scene once per level: later requests, and a scene that cannot be
    // built, change nothing. Answers whether the change started.
    bool leaveFor(const LevelTransition& how, const std::function<eng::Scene*()>& makeNext);
    // The same from under a pause panel: resumes the director for the transition.
    bool resumeAndLeaveFor(const LevelTransition& how, const std::function<eng::Scene*()>& makeNext);
    eng::Scene* makeNextScene() const;

    LevelDescription description_;
    float scale_X = 0.0f;
    float scale_Y = 0.0f;
    int level_State = 0;     // 0 playing, 1 goal reached, 2 complete panel shown
    int is_Level_Failed = 0; // 1 once the fall test fired
    int star_Penalty = 0;    // 1: two stars instead of three
    LHSprite* ball_Node = nullptr;
    LevelBoard board_{*this};
    std::vector<std::unique_ptr<LevelMechanic>> mechanics_;
    LevelHud hud_;
    CompletePanel complete_;
    bool leaving_ = false;
};
