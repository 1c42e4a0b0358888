/*
 * Owns the scene on stage and the frame's managers, and moves from one scene to the next. running_
 * and pending_ each hold a counted reference; a request normally fills only pending_, and tick()
 * lets switchScene() act on it after the updates and before drawing. A transition runs as a scene
 * of its own, and its end is queued as a request for its incoming scene. The touch gate is worked
 * out from these two pointers, so it must be refreshed whenever they change.
 */
#include "engine/director/Director.h"

#include "engine/action/ActionManager.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/director/Clock.h"
#include "engine/director/GLView.h"
#include "engine/director/Scheduler.h"
#include "engine/director/TransitionScene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/HeadlessView.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

constexpr const char* kNullScene = "Director: replaceScene with a null scene ignored";
constexpr const char* kNullFirstScene = "Director: runWithScene with a null scene ignored";
constexpr const char* kHeadlessViewName = "headless";

// Gives null for a null scene as well as for a plain one, so callers can pass running_ unchecked.
TransitionScene* asTransition(Scene* scene)
{
    return dynamic_cast<TransitionScene*>(scene);
}

// The view comes back already retained, to be stored in view_ directly; setOpenGLView() later
// releases that reference.
GLView* newDefaultView()
{
    GLView* view = HeadlessView::create(kHeadlessViewName);
    view->retain();
    return view;
}

} // namespace

Director& Director::instance()
{
    static Director director;
    return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), actionManager_(std::make_unique<ActionManager>()),
      dispatcher_(std::make_unique<EventDispatcher>()), renderer_(std::make_unique<RecordingRenderer>())
{
    // Made first so that it outlives the director at exit.
    AutoreleasePool::current();
    view_ = newDefaultView();
}

Director::~Director() = default;

void Director::setOpenGLView(GLView* view)
{
    if (view == view_) return;
    if (view) view->retain();
    if (view_) view_->release();
    view_ = view;
}

void Director::runWithScene(Scene* scene)
{
    if (!scene) {
        log("%s", kNullFirstScene);
        return;
    }
    // The two methods hand over to each other on opposite conditions, so they cannot call each
    // other in circles.
    if (running_ || pending_) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    // Set before onEnter(), so that a replaceScene() made from inside it finds a running scene and
    // is only queued.
    running_ = scene;
    if (auto* transition = asTransition(scene)) {
        // There is no outgoing scene here. onEnterTransitionDidFinish() is left out too:
        // switchScene() sends it to the incoming scene when the transition ends.
        transition->begin(nullptr);
        scene->onEnter();
    } else {
        scene->onEnter();
        scene->onEnterTransitionDidFinish();
    }
    updateTouchGate();
}

void Director::replaceScene(Scene* scene)
{
    if (!scene) {
        log("%s", kNullScene);
        return;
    }
    if (!running_ && !pending_) {
        runWithScene(scene);
        return;
    }
    // Retained before the old request is released, so that asking again for the scene already
    // pending cannot free it.
    scene->retain();
    if (pending_) pending_->release();
    pending_ = scene;
    updateTouchGate();
}

// Queues the incoming scene like any other request, so the transition is not torn down in the
// middle of its own update. A call from a transition that is no longer running is ignored.
void Director::finishTransition(TransitionScene* transition)
{
    // A newer request already decides what comes next.
    if (transition != running_ || pending_) return;
    pending_ = transition->getInScene();
    pending_->retain();
    updateTouchGate();
}

bool Director::isSceneChanging() const
{
    return pending_ != nullptr || asTransition(running_) != nullptr;
}

void Director::updateTouchGate()
{
    dispatcher_->setEnabled(!isSceneChanging());
}

void Director::takeOffStage(Scene* scene)
{
    scene->onExit();
    scene->cleanup();
}

void Director::endScene(Scene* scene)
{
    if (!scene) return;
    takeOffStage(scene);
    scene->release();
}

Scene* Director::endTransition(TransitionScene* transition)
{
    Scene* in = transition->getInScene();
    // Ending the transition may destroy it along with its hold on the incoming scene, so the
    // caller's reference is taken first.
    in->retain();
    // The transition holds the outgoing scene's reference and drops it when it goes.
    if (Scene* out = transition->getOutScene()) takeOffStage(out);
    endScene(transition);
    return in;
}

// Carries out the pending request. The locals take over both references, and each branch must
// leave exactly one of them in running_ and give up the other. If a transition was running,
// current becomes its incoming scene before the cases are compared.
void Director::switchScene()
{
    Scene* next = pending_; // holds the pending reference
    pending_ = nullptr;
    Scene* current = running_; // holds the running reference
    running_ = nullptr;

    auto* endingTransition = asTransition(current);
    // A transition always hands over to its incoming scene first.
    if (endingTransition) current = endTransition(endingTransition);

    // The normal end of a transition: finishTransition() queued the very scene that
    // endTransition() returned. It is on stage already, so the spare reference goes and onEnter()
    // is not called again. Replacing a running plain scene with itself also lands here and changes
    // nothing.
    if (next == current) {
        next->release();
        running_ = current;
        // endingTransition serves only as a flag here; the object may already be gone.
        if (endingTransition) current->onEnterTransitionDidFinish();
    } else if (auto* transition = asTransition(next)) {
        // The outgoing scene stays on the stage, running, until the transition ends.
        transition->begin(current);
        // Dropped only after begin() has handed the outgoing scene to the transition.
        if (current) current->release();
        running_ = next;
        next->onEnter();
    } else {
        // The old scene leaves the stage completely before the new one enters.
        endScene(current);
        running_ = next;
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
    updateTouchGate();
}

void Director::startAnimation()
{
    if (animating_) return;
    animating_ = true;
    // Makes the next mainLoop() use a delta of 0. After a ten-second stop, the first frame would
    // otherwise advance everything by ten seconds.
    restartClock_ = true;
}

void Director::setAnimationInterval(double seconds)
{
    // Written as a negated test so that NaN is refused along with zero and negative values.
    if (!(seconds > 0.0)) {
        log("Director: animation interval %g refused", seconds);
        return;
    }
    animationInterval_ = seconds;
}

Size Director::getWinSize() const
{
    return view_ ? view_->getDesignResolutionSize() : Size();
}

Size Director::getVisibleSize() const
{
    return view_ ? view_->getVisibleSize() : Size();
}

Vec2 Director::getVisibleOrigin() const
{
    return view_ ? view_->getVisibleOrigin() : Vec2();
}

void Director::setContentScaleFactor(float factor)
{
    if (!(factor > 0.0f)) {
        log("Director: content scale factor %g refused", factor);
        return;
    }
    contentScaleFactor_ = factor;
}

void Director::setRenderer(std::unique_ptr<Renderer> renderer)
{
    renderer_ = renderer ? std::move(renderer) : std::make_unique<RecordingRenderer>();
}

void Director::tick(float dt)
{
    // A negative or NaN delta becomes 0, so updates never run backwards.
    deltaTime_ = dt > 0.0f ? dt : 0.0f;
    if (!paused_) {
        actionManager_->update(deltaTime_);
        scheduler_->update(deltaTime_);
    }
    // Comes after the updates, so a scene requested by a timer or action is drawn in this same
    // frame. It also runs while paused.
    if (pending_) switchScene();
    if (running_) {
        running_->visit(renderer_.get(), Mat4::identity(), false);
        renderer_->render();
    }
    // Drained last, so objects autoreleased during the frame last until it has been drawn.
    AutoreleasePool::current().drain();
    ++totalFrames_;
}

void Director::mainLoop()
{
    if (!animating_) return;
    const double now = Clock::instance().now();
    double dt = restartClock_ ? 0.0 : now - lastFrameTime_;
    restartClock_ = false;
    lastFrameTime_ = now;
    // The clock can step back when it is switched from manual to real; such a frame counts as 0.
    // The difference is taken in double and narrowed only afterwards.
    tick(static_cast<float>(dt > 0.0 ? dt : 0.0));
}

void Director::end()
{
    if (view_) view_->end();
}

Vec2 Director::convertToGL(const Vec2& viewPoint) const
{
    return view_ ? view_->convertToGL(viewPoint) : viewPoint;
}

Vec2 Director::convertToUI(const Vec2& glPoint) const
{
    return view_ ? view_->convertToUI(glPoint) : glPoint;
}

void Director::injectTouch(TouchPhase phase, int id, const Vec2& viewPoint)
{
    // Goes through the dispatcher, so the touch gate applies to made-up input too.
    dispatcher_->dispatchTouches(phase, {TouchPoint{id, viewPoint}});
}

// Both reports go out in one call with no tick between them, so no timer or action sees the touch
// held down.
void Director::injectTap(const Vec2& viewPoint, int id)
{
    injectTouch(TouchPhase::Began, id, viewPoint);
    injectTouch(TouchPhase::Ended, id, viewPoint);
}

void Director::reset()
{
    if (pending_) {
        pending_->release(); // never entered the stage
        pending_ = nullptr;
    }
    Scene* current = running_;
    running_ = nullptr;
    // A running transition is undone first, which leaves its incoming scene to be ended like a
    // plain one.
    if (auto* transition = asTransition(current)) current = endTransition(transition);
    endScene(current);

    // Fresh managers; nodes freed by the drain below find nothing of theirs in them.
    scheduler_ = std::make_unique<Scheduler>();
    actionManager_ = std::make_unique<ActionManager>();
    dispatcher_ = std::make_unique<EventDispatcher>();
    renderer_ = std::make_unique<RecordingRenderer>();
    AutoreleasePool::current().drain();

    // Releases the old view. The new one is assigned directly because newDefaultView() has already
    // retained it.
    setOpenGLView(nullptr);
    view_ = newDefaultView();
    paused_ = false;
    animating_ = true;
    displayStats_ = false;
    animationInterval_ = 1.0 / 60.0;
    deltaTime_ = 0.0f;
    lastFrameTime_ = 0.0;
    restartClock_ = true;
    totalFrames_ = 0;
    contentScaleFactor_ = 1.0f;
    clearColor_ = Color4F{0.0f, 0.0f, 0.0f, 1.0f};
}

} // namespace eng
