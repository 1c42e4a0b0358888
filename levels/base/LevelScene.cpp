/*
 * Runs one level from its description: it loads the scene file, builds mechanics and HUD, passes
 * taps and contacts on to the mechanics, and decides win or loss. `level_State` goes from 0 (in
 * play) to 1 (won, panel pending) to 2 (complete panel open), while `is_Level_Failed` marks a
 * fall; whichever is set first blocks the other. Delays run as keyed one-shot timers. Every way
 * out ends in leaveFor(), which sets `leaving_` so that only one scene change can start.
 */
#include "levels/base/LevelScene.h"

#include "app/DesignSpace.h"
#include "app/Globals.h"
#include "app/LevelRegistry.h"
#include "app/Main_Screen.h"
#include "app/MapLayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/director/TransitionSlideInT.h"
#include "engine/input/Touch.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "levels/base/ButtonBounce.h"
#include "levels/base/LevelTexts.h"
#include "levels/base/ProgressRule.h"
#include "levels/mechanics/MechanicFactory.h"
#include "runtime/nodes/LHSprite.h"
#include "runtime/physics/LHGameWorldNode.h"

namespace {

// Timer keys, one per timed step.
constexpr const char* kSetAllVariableKey = "SetAllVariable";
constexpr const char* kMoveNodeKey = "Move_node";
// leaveFor() cancels this timer by its key, so scheduling and cancelling have to use the same
// constant.
constexpr const char* kLevelFaildKey = "level_Faild";
constexpr const char* kLevelCompliteKey = "level_Complite";

} // namespace

LevelScene::LevelScene(const LevelDescription& description) : description_(description) {}

LevelScene::~LevelScene() = default;

// The creation log lines come before the initialiser runs, so they appear for a level that fails
// to load as well. The result is null in that case.
eng::Scene* LevelScene::finishCreation(LevelScene* level)
{
    eng::log("%s", LevelTexts::kCreateScene);
    eng::log("%s", LevelTexts::kDidCreateScene);
    LevelScene* made = eng::initialised(
        level, [](LevelScene* scene) { return scene->initWithContentOfFile(scene->description_.sceneFile); });
    eng::log("%s", made ? LevelTexts::kDidInitOk : LevelTexts::kSomethingWentWrong);
    return made;
}

bool LevelScene::initWithContentOfFile(const std::string& file)
{
    // The base loads the scene file first, since every lookup below needs its nodes. If it fails,
    // nothing further is set up.
    if (!LHScene::initWithContentOfFile(file)) return false;
    const DesignSpace design(eng::Director::instance().getVisibleSize());
    scale_X = design.scaleX();
    scale_Y = design.scaleY();
    playSound(LevelTexts::kStartSound);
    // At this point no mechanic has been built, so this resets only the level's own state and the
    // board; mechanics start from their initial values. With the timed reset they exist and are
    // reset too.
    if (description_.resetFlagsInInitialiser) resetFlags();
    ball_Node = lookUpSprite(LevelTexts::kBallNode);
    if (ball_Node && description_.ballLocalZ) ball_Node->setLocalZOrder(*description_.ballLocalZ);
    // Looked up through the board, so a mechanic that uses the same node later gets the cached
    // sprite.
    for (const std::string& name : description_.hiddenNodes) {
        if (LHSprite* hidden = board_.node(name)) hidden->setVisible(false);
    }
    // After the board and the ball are ready, as a mechanic's build() may use both.
    buildMechanics();
    hud_.build(this, designSpace(),
               {[this] { call_Pause_btn_Click(); }, [this] { call_Replay_btn_Click(); },
                [this] { call_Home_btn_Click(); }, [this] { call_Level_btn_Click(); },
                [this] { call_PauseReplay_btn_Click(); }});
    if (!description_.resetFlagsInInitialiser) {
        scheduleOnce([this](float dt) { SetAllVariable(dt); }, description_.flagResetDelay,
                     kSetAllVariableKey);
    }
    // Without a ball there is nothing to watch, so no per-frame update is started and the level
    // cannot fail by falling.
    if (description_.hasFallTest && ball_Node) scheduleUpdate();
    return true;
}

void LevelScene::buildMechanics()
{
    mechanics_.clear();
    for (const MechanicSpec& spec : description_.mechanics) {
        mechanics_.push_back(makeMechanic(spec));
        // Built one at a time in description order, so each mechanic finds those before it already
        // built. The same order later decides who reacts first.
        mechanics_.back()->build(*this);
    }
}

LHSprite* LevelScene::lookUpSprite(const std::string& name)
{
    eng::Node* node = getChildNodeWithName(name);
    if (!node) {
        eng::log(LevelTexts::kNodeMissing, description_.number, name.c_str());
        return nullptr;
    }
    // A node that exists but is of another type gets a log line of its own, so the log tells a
    // wrong type from a missing name. Both answer null.
    auto* sprite = dynamic_cast<LHSprite*>(node);
    if (!sprite) eng::log(LevelTexts::kNodeNotSprite, description_.number, name.c_str());
    return sprite;
}

void LevelScene::playSound(const char* file) const
{
    // Sound plays only when the global setting is exactly 1.
    if (MUSIC == 1) eng::Audio::instance().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

eng::ParticleSystem* LevelScene::showEffect(const std::string& file, eng::Vec2 position, int z)
{
    eng::ParticleSystem* effect = eng::ParticleSystem::create(file);
    if (!effect) return nullptr;
    // The position is used as given, without design factors; a caller that has a design point
    // converts it first, as winLevel() does.
    effect->setPosition(position);
    addChild(effect, z);
    return effect;
}

void LevelScene::requestMoveNode(float delay)
{
    scheduleOnce([this](float dt) { Move_node(dt); }, delay, kMoveNodeKey);
}

bool LevelScene::winLevel(eng::Vec2 effectAt, int effectZ, bool scaleEffect)
{
    // The first of goal and fall wins: a level that has failed can no longer be won.
    if (level_State != 0 || is_Level_Failed != 0) return false;
    // Set at once, not when the panel opens: a second goal during the 1.5 s wait gets false, and a
    // ball that drops meanwhile no longer fails the level.
    level_State = 1;
    eng::log("%s", LevelTexts::kYouWin);
    if (eng::ParticleSystem* effect = showEffect(LevelTexts::kGoalEffect, designPoint(effectAt), effectZ)) {
        if (scaleEffect) effect->setScale(scale_X, scale_Y);
    }
    // The update only runs the fall test, which has nothing left to decide once the level is won.
    unscheduleUpdate();
    scheduleOnce([this](float dt) { level_Complite(dt); }, LevelLayout::kCompletePanelDelay,
                 kLevelCompliteKey);
    return true;
}

void LevelScene::resetFlags()
{
    // Puts back values only; timers already running and panels already open are left as they are.
    level_State = 0;
    is_Level_Failed = 0;
    star_Penalty = 0;
    // The board comes before the mechanics, so a flag that a mechanic sets in its own reset is not
    // wiped again.
    board_.resetFlags();
    for (auto& mechanic : mechanics_)
        mechanic->resetFlags();
}

void LevelScene::SetAllVariable(float)
{
    eng::log("%s", LevelTexts::kSetAllVariable);
    resetFlags();
}

void LevelScene::update(float)
{
    fallTest();
}

void LevelScene::fallTest()
{
    if (!ball_Node || is_Level_Failed != 0 || level_State != 0) return;
    if (ball_Node->getPositionY() > LevelLayout::kFallHeight) return;
    // A level fading out still fails, but its failed panel would pause the director under the
    // fade, which would then never end.
    if (!leaving_) {
        scheduleOnce([this](float dt) { level_Faild(dt); }, LevelLayout::kFailedPanelDelay, kLevelFaildKey);
    }
    // Set straight away although the panel opens a second later, so that a goal reached in between
    // is refused by winLevel().
    is_Level_Failed = 1;
    eng::log("%s", LevelTexts::kGameOver);
    if (description_.fallDisablesHud) hud_.setHudEnabled(false);
    unscheduleUpdate();
}

void LevelScene::level_Faild(float)
{
    playSound(LevelTexts::kPopupSound);
    // Stops the level's timers and actions under the panel. The panel's buttons have to resume the
    // director before a transition can run.
    eng::Director::instance().pause();
    hud_.setHudEnabled(false);
    hud_.openFailedPanel(description_.failedDim);
}

void LevelScene::level_Complite(float)
{
    // From now on onTouchesBegan() tests taps against the panel's buttons. The director is not
    // paused here, unlike in level_Faild(), because the stars' delayed actions need it running.
    level_State = 2;
    playSound(LevelTexts::kPopupSound);
    hud_.setHudEnabled(false);
    complete_.open(this, designSpace(),
                   {description_.completeDim, description_.celebration, description_.labelText},
                   CompletePanel::starsFor(star_Penalty));
    applyProgressRule();
    if (description_.completeLogsCounters) logCounters();
}

void LevelScene::logCounters() const
{
    eng::log(LevelTexts::kNextDefaultLevel, DEFAULT_LEVEL);
    eng::log(LevelTexts::kNextCurrentLevel, CURRENT_LEVEL);
}

void LevelScene::Move_node(float)
{
    eng::log("%s", LevelTexts::kMoveNode);
    // Each mechanic is called, whichever one asked for the step, so a mechanic has to know for
    // itself whether it has a node to move.
    for (auto& mechanic : mechanics_)
        mechanic->moveNodes(*this);
}

eng::Vec2 LevelScene::touchLocation(const std::vector<eng::Touch*>& touches)
{
    // `touches` must not be empty, since front() on an empty vector is undefined; the touch
    // handlers check this before they call. Without a game-world node the point is given in the
    // scene's own space.
    const eng::Vec2 location = touches.front()->getLocation();
    LHGameWorldNode* world = getGameWorldNode();
    return world ? world->convertToNodeSpace(location) : convertToNodeSpace(location);
}

void LevelScene::onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event)
{
    if (touches.empty() || ignoresTouches()) return;
    const eng::Vec2 location = touchLocation(touches);
    // Mechanics receive the tap whatever the level's state, even with the complete panel open. The
    // panel's buttons come next and the base class last.
    for (auto& mechanic : mechanics_)
        mechanic->tap(*this, location);
    if (level_State == 2) pressCompleteButtons(location);
    LHScene::onTouchesBegan(touches, event);
}

bool LevelScene::ignoresTouches() const
{
    // Under a pause or level-failed panel, levels without taps there leave every touch to the
    // panel's buttons: nothing reaches the level, not even the rope cutting of the base.
    return !description_.tapsUnderPanels && eng::Director::instance().isPaused();
}

void LevelScene::onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event)
{
    if (touches.empty() || ignoresTouches()) return;
    LHScene::onTouchesMoved(touches, event);
}

void LevelScene::onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event)
{
    if (touches.empty() || ignoresTouches()) return;
    const eng::Vec2 location = description_.touchEndedLog == TouchEndedLog::TouchLocation
                                   ? touches.front()->getLocation()
                                   : touchLocation(touches);
    eng::log(LevelTexts::kTouchEnded, static_cast<double>(location.x), static_cast<double>(location.y));
    LHScene::onTouchesEnded(touches, event);
}

void LevelScene::didBeginContact(const LHContactInfo& contact)
{
    // A mechanic may take a node of this very contact out of the scene (a whistle picked up);
    // the mechanics after it still read the contact's nodes.
    const eng::RefPtr<eng::Node> nodeA(contact.nodeA);
    const eng::RefPtr<eng::Node> nodeB(contact.nodeB);
    for (auto& mechanic : mechanics_)
        mechanic->beginContact(*this, contact);
}

void LevelScene::pressCompleteButtons(eng::Vec2 location)
{
    // Each button is tested on its own, but once one has started the scene change the level
    // takes no further press.
    for (CompletePanel::Button button :
         {CompletePanel::Button::Home, CompletePanel::Button::Retry, CompletePanel::Button::Next}) {
        // When the next scene could not be built, `leaving_` is still false, so the remaining
        // buttons are tested and a later tap can try again. The button centres are 140 design
        // points apart and the scale is 0.8, so images wider than 175 points overlap and one tap
        // can hit two.
        if (leaving_) return;
        if (complete_.hits(button, location)) pressCompleteButton(button);
    }
}

void LevelScene::pressCompleteButton(CompletePanel::Button button)
{
    // Started before the scene change, so the bounce can play while the level is still shown under
    // the transition.
    bounceButton(complete_.button(button), LevelLayout::kCompleteButton, designSpace());
    switch (button) {
    case CompletePanel::Button::Home:
        playSound(LevelTexts::kButtonSound);
        leaveFor(description_.panelChange, [] { return Main_Screen::createScene(); });
        break;
    case CompletePanel::Button::Retry:
        playSound(LevelTexts::kButtonSound);
        leaveFor(description_.panelChange, description_.createScene);
        break;
    case CompletePanel::Button::Next:
        // Runs before the log lines, so they show the counters as the rule leaves them.
        if (description_.nextReappliesProgressRule) applyProgressRule();
        if (description_.nextLogs) logCounters();
        if (description_.nextPlaysSound) playSound(LevelTexts::kButtonSound);
        // Capturing `this` is fine because leaveFor() calls the function at once and does not keep
        // it.
        leaveFor(description_.panelChange, [this] { return makeNextScene(); });
        break;
    }
}

eng::Scene* LevelScene::makeNextScene() const
{
    if (description_.nextLevel == 0) return MapLayer::createScene();
    // The global is set before the level is created, and it keeps the new number even if creation
    // answers null.
    Loadlevel = description_.nextLevel;
    return LevelRegistry::instance().create(description_.nextLevel);
}

void LevelScene::call_Pause_btn_Click()
{
    eng::log("%s", LevelTexts::kPauseClick);
    // Started just before the director stops, so the bounce plays only once the director runs
    // again.
    bounceButton(hud_.pauseItem(), LevelLayout::kHudPause, designSpace());
    playSound(LevelTexts::kButtonSound);
    eng::Director::instance().pause();
    // With the HUD off, a second press cannot stack another panel on this one or start the retry
    // underneath it.
    hud_.setHudEnabled(false);
    hud_.openPausePanel(description_.pauseDim);
}

void LevelScene::call_Replay_btn_Click()
{
    eng::log("%s", LevelTexts::kReplayClick);
    bounceButton(hud_.retryItem(), LevelLayout::kHudRetry, designSpace());
    // The result is not used: the sound below plays even when a change is already under way or no
    // level could be built.
    leaveFor(description_.replayChange, description_.createScene);
    playSound(LevelTexts::kButtonSound);
}

void LevelScene::call_Home_btn_Click()
{
    if (description_.homeLogs) eng::log("%s", LevelTexts::kHomeClick);
    bounceButton(hud_.homeItem(), LevelLayout::kPanelHome, designSpace());
    resumeAndLeaveFor({LevelTransition::Kind::Fade, LevelLayout::kHomeFade},
                      [] { return Main_Screen::createScene(); });
    playSound(LevelTexts::kButtonSound);
}

void LevelScene::call_Level_btn_Click()
{
    if (description_.mapLogs) eng::log("%s", LevelTexts::kLevelClick);
    bounceButton(hud_.mapItem(), LevelLayout::kPanelMap, designSpace());
    resumeAndLeaveFor({LevelTransition::Kind::Fade, LevelLayout::kMapFade},
                      [] { return MapLayer::createScene(); });
    playSound(LevelTexts::kButtonSound);
}

void LevelScene::call_PauseReplay_btn_Click()
{
    eng::log("%s", LevelTexts::kLevelClick);
    // Unlike the home and map buttons, this one does not pause again if the fresh level cannot be
    // made: the panel has been moved away by then, and the current level simply runs on.
    eng::Director::instance().resume();
    if (description_.panelReplayRestoresHud) {
        hud_.setHudEnabled(true);
        bounceButton(hud_.replayItem(), LevelLayout::kPanelReplay, designSpace());
    }
    hud_.moveOffscreen(description_.replaySpots);
    // The order decides whether the button's sound waits for the fresh level to load.
    if (description_.replaySoundFirst) playSound(LevelTexts::kButtonSound);
    // Without a replay change of its own, the panel uses the HUD retry's, by default a fade of 0.5
    // s.
    leaveFor(description_.panelReplayChange.value_or(description_.replayChange), description_.createScene);
    if (!description_.replaySoundFirst) playSound(LevelTexts::kButtonSound);
}

bool LevelScene::resumeAndLeaveFor(const LevelTransition& how, const std::function<eng::Scene*()>& makeNext)
{
    // A transition runs only with the director running; when the next scene cannot be built the
    // level stays under its panel, paused as it was.
    eng::Director& director = eng::Director::instance();
    const bool wasPaused = director.isPaused();
    director.resume();
    if (leaveFor(how, makeNext)) return true;
    // Only a director that was paused before is paused again. For a second press during a running
    // fade `wasPaused` is false, and leaveFor() refuses it; pausing here regardless would freeze
    // that fade.
    if (wasPaused) director.pause();
    return false;
}

bool LevelScene::leaveFor(const LevelTransition& how, const std::function<eng::Scene*()>& makeNext)
{
    // Tested before `makeNext` is called, so a repeated press does not build another scene just to
    // drop it. An empty function counts as nothing to show.
    if (leaving_ || !makeNext) return false;
    eng::Scene* next = makeNext();
    // The next scene is built before any state changes, so on failure the level carries on and its
    // buttons can be pressed again.
    if (!next) {
        eng::log(LevelTexts::kNoSceneToShow, description_.number);
        return false;
    }
    // From here fallTest() schedules no failed panel, and the cancelling below removes one that is
    // already waiting. Together they cover a fall before the change and a fall after it.
    leaving_ = true;
    // The level runs on under the fade, its pending steps with it (a goal's panel still opens
    // and stores the progress), all but a failed panel: it would pause the director under the
    // fade, which would then never end.
    unschedule(kLevelFaildKey);
    eng::Scene* transition = nullptr;
    if (how.kind == LevelTransition::Kind::SlideInFromTop) {
        transition = eng::TransitionSlideInT::create(how.seconds, next);
    } else {
        transition = eng::TransitionFade::create(how.seconds, next);
    }
    eng::Director::instance().replaceScene(transition);
    return true;
}
