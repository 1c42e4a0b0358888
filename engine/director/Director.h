#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/input/EventTouch.h"

#include <memory>

namespace eng {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TransitionScene;

// Runs one scene at a time and drives the frame:
// tick(dt) = actions, updates and timers (skipped while paused) -> pending scene switch ->
// visit of the running scene -> render -> autorelease pool drain.
// Touches go on while paused; during a scene change (from the request until the incoming
// scene runs on its own) no touch or wheel event is dispatched. The outgoing scene keeps
// running (timers, updates, actions) until the transition ends; only then does it leave the
// stage and go. What it does meanwhile is its own to guard: a second change, or a pause, which
// would hold the transition for good while no touch can come.
class Director {
public:
    static Director& instance();
    static Director* getInstance() { return &instance(); }

    // The director starts with a headless view; null is allowed (sizes then read as zero).
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_; }

    // The first scene enters the stage at once. With a scene running already, it is a replace.
    void runWithScene(Scene* scene);
    // Takes effect at the next switch point of a tick; a later request before then wins.
    // A null scene is ignored with one log line.
    void replaceScene(Scene* scene);
    // The scene being shown: a transition while one runs.
    Scene* getRunningScene() const { return running_; }
    bool isSceneChanging() const;
    // Called by a transition whose time is up.
    void finishTransition(TransitionScene* transition);

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // The frame loop (mainLoop) does nothing while stopped.
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    // The delta of the latest tick, in seconds.
    float getDeltaTime() const { return deltaTime_; }
    unsigned long long getTotalFrames() const { return totalFrames_; }

    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }

    // The design resolution (the frame size before one is set).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    void setContentScaleFactor(float factor);
    float getContentScaleFactor() const { return contentScaleFactor_; }
    void setClearColor(const Color4F& color) { clearColor_ = color; }
    const Color4F& getClearColor() const { return clearColor_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return dispatcher_.get(); }
    // Takes ownership; null restores a recording renderer.
    void setRenderer(std::unique_ptr<Renderer> renderer);
    Renderer* getRenderer() const { return renderer_.get(); }

    // One frame with the given delta.
    void tick(float dt);
    // One frame with the delta measured by the clock since the previous one (0 for the first
    // frame after a start); nothing while the frame loop is stopped.
    void mainLoop();
    // Asks the view to close, which ends the application's frame loop.
    void end();

    Vec2 convertToGL(const Vec2& viewPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;

    // Made-up input for tests and scripted runs: a touch report at a window position, and a
    // began-ended pair. The platform's view hands real input to the event dispatcher.
    void injectTouch(TouchPhase phase, int id, const Vec2& viewPoint);
    void injectTap(const Vec2& viewPoint, int id = 0);

    // Ends the running and pending scenes and purges timers, actions, listeners and the pool;
    // back to the state of a fresh start with a new headless view and recording renderer.
    void reset();

private:
    Director();
    ~Director();

    void switchScene();
    // Takes the scene off the stage, which stops its timers and actions.
    void takeOffStage(Scene* scene);
    // takeOffStage, then drops the reference.
    void endScene(Scene* scene);
    // Ends a transition and its outgoing scene; answers the incoming one, which stays on the
    // stage, with a reference the caller owns.
    Scene* endTransition(TransitionScene* transition);
    void updateTouchGate();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> dispatcher_;
    std::unique_ptr<Renderer> renderer_;
    GLView* view_ = nullptr;

    Scene* running_ = nullptr;
    Scene* pending_ = nullptr;

    bool paused_ = false;
    bool animating_ = true;
    bool displayStats_ = false;
    double animationInterval_ = 1.0 / 60.0;
    float deltaTime_ = 0.0f;
    double lastFrameTime_ = 0.0;
    bool restartClock_ = true;
    unsigned long long totalFrames_ = 0;
    float contentScaleFactor_ = 1.0f;
    Color4F clearColor_{0.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace eng
