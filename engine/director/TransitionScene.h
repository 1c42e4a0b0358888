#pragma once

#include "engine/core/RefPtr.h"
#include "engine/scene/Scene.h"

namespace eng {

// A scene that shows the change from the running scene to the next one, then hands over to it.
// The outgoing scene keeps running under it (timers, updates, actions) and leaves the stage at
// its end; the director dispatches no touch until the incoming scene runs on its own. The
// incoming scene enters the stage when the transition starts and gets onEnterTransitionDidFinish
// at its end.
class TransitionScene : public Scene {
public:
    Scene* getInScene() const { return inScene_; }
    Scene* getOutScene() const { return outScene_; }
    float getDuration() const { return duration_; }
    // 0 at the start, 1 at the end.
    float getProgress() const;

    // Called by the director when the transition replaces `outgoing` (may be null); retains it.
    void begin(Scene* outgoing);
    bool isFinished() const { return finished_; }

    // Enters the incoming scene too and starts the clock of the transition.
    void onEnter() override;
    void update(float dt) override;
    void visit(Renderer* renderer, const Mat4& parentTransform, bool parentDirty) override;

protected:
    TransitionScene() = default;
    bool initWithDuration(float duration, Scene* inScene);
    // Applies progress `t` (0 to 1) to the two scenes.
    virtual void apply(float t) = 0;
    // Draws the two scenes for the current progress.
    virtual void drawScenes(Renderer* renderer, const Mat4& parentTransform, bool parentDirty) = 0;

private:
    // Asks the director to hand over to the incoming scene.
    void finish();

    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
    float duration_ = 0.0f;
    double elapsed_ = 0.0;
    bool finished_ = false;
};

} // namespace eng
