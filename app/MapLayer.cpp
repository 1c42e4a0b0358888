/*
 * Loads the level map from its scene file, opens the levels reached so far and turns touches into
 * a level start, a trip home or a sideways pan. Each level has a locked and an open node, and
 * showOpenLevels swaps them up to CURRENT_LEVEL. A tap on an open level stores its number in
 * Loadlevel and schedules replace, which asks LevelRegistry for the scene. Every way out passes
 * through leaveTo, whose leaving_ flag lets only one scene change succeed.
 */
#include "app/MapLayer.h"

#include "app/DesignSpace.h"
#include "app/Globals.h"
#include "app/LevelRegistry.h"
#include "app/Main_Screen.h"
#include "app/NumberText.h"
#include "app/SceneChange.h"
#include "app/ShellAssets.h"
#include "app/ShellSprite.h"
#include "app/StoredKeys.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/core/Log.h"
#include "engine/data/Settings.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/platform/AdsBridge.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

const char* const MapLayer::kSceneFile = "LH2-Published/MapView.lhplist";

namespace {

constexpr float kFontSize = 10.0f;
constexpr const char* kNumberFormat = "%d";

constexpr const char* kLoadlevelLogFormat = "Loadlevel=%d";
constexpr const char* kCurrentLevelLogFormat = "CURRENT_LEVEL%d";
constexpr const char* kDefaultLevelLogFormat = "DEFAULT_LEVEL%d";
constexpr const char* kMissingNodeLogFormat = "ERROR: map scene %s has no node \"%s\"";

constexpr const char* kReplaceKey = "replace";

// The home button: design position and its share of the design scales (pressed: 0.6).
constexpr eng::Vec2 kHomePosition{50.0f, 70.0f};
constexpr float kHomeScale = 0.7f;
constexpr float kHomePressedScale = 0.6f;
constexpr float kHomeBounceSeconds = 0.1f;
constexpr std::uint8_t kReadyOpacity = 255;
constexpr std::uint8_t kPressedOpacity = 250;

// The number label of a level node, in the node's own space, not scaled.
constexpr eng::Vec2 kLabelPosition{13.0f, 27.0f};
constexpr int kLabelZOrder = 10;

// The pulse of the highest open level and the press of a picked one (absolute scales).
constexpr float kPulseHigh = 1.9f;
constexpr float kPulseLow = 1.8f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPickSeconds = 0.1f;

// Adds the label as a child of the level node, so it moves, scales and hides with that node. A
// level therefore needs two labels, one for each of its nodes.
eng::Label* numberLabel(int level, eng::Node* levelNode)
{
    eng::Label* label = eng::Label::createWithTTF(numberText(kNumberFormat, level), kShellFont, kFontSize);
    label->setPosition(kLabelPosition);
    levelNode->addChild(label, kLabelZOrder);
    return label;
}

} // namespace

MapLayer* MapLayer::createScene()
{
    eng::log(kLoadlevelLogFormat, Loadlevel);
    return eng::create<MapLayer>([](MapLayer* map) { return map->initWithContentOfFile(kSceneFile); });
}

MapLayer::~MapLayer() = default;

void MapLayer::update(float) {}

bool MapLayer::initWithContentOfFile(const std::string& file)
{
    // The base has written its error line; there is no map to build without it.
    if (!LHScene::initWithContentOfFile(file)) return false;

    const DesignSpace design(eng::Director::instance().getVisibleSize());
    scale_X = design.scaleX();
    scale_Y = design.scaleY();

    eng::AdsBridge::instance().showFullScreenAd();

    eng::Settings& store = eng::Settings::instance();
    // Replaces whatever the globals held with the stored values; a missing key gives 0, which
    // showOpenLevels raises to 1 for CURRENT_LEVEL.
    CURRENT_LEVEL = store.getInt(kKeyCurrentLevel, 0);
    DEFAULT_LEVEL = store.getInt(kKeyDefaultLevel, 0);
    eng::log(kCurrentLevelLogFormat, CURRENT_LEVEL);
    eng::log(kDefaultLevelLogFormat, DEFAULT_LEVEL);

    bg_Node = getChildNodeWithName(kBgName);
    LHNodeProtocol* bg = LHNodeProtocol::LHGetNodeProtocol(bg_Node);
    // All level nodes are looked up through this node, so the map cannot be built without it.
    if (!bg) {
        eng::log(kMissingNodeLogFormat, file.c_str(), kBgName);
        return false;
    }

    home_Button = shellSprite(kMapHomeImage);
    home_Button->setScaleX(scale_X * kHomeScale);
    home_Button->setScaleY(scale_Y * kHomeScale);
    home_Button->setPosition(design.point(kHomePosition));
    addChild(home_Button, 0);

    // Counts from 1 because the arrays are indexed by level number.
    for (int n = 1; n <= kLevelCount; ++n) {
        const std::string lockedName = numberText(kLockedNameFormat, n);
        const std::string openName = numberText(kOpenNameFormat, n);
        eng::Node* locked = bg->getChildNodeWithName(lockedName);
        eng::Node* open = bg->getChildNodeWithName(openName);
        if (!locked || !open) {
            // Names the node that is missing; when both are, the locked one is reported.
            eng::log(kMissingNodeLogFormat, file.c_str(), (locked ? openName : lockedName).c_str());
            return false;
        }
        const auto index = static_cast<std::size_t>(n);
        nonComplete_Nodes[index] = locked;
        level_Labels[0][index] = numberLabel(n, locked);
        complete_Nodes[index] = open;
        level_Labels[1][index] = numberLabel(n, open);
        // Every level starts out locked; showOpenLevels then reveals the open ones.
        open->setVisible(false);
    }

    showOpenLevels();
    return true;
}

void MapLayer::onEnterTransitionDidFinish()
{
    LHScene::onEnterTransitionDidFinish();
    // A level left for the map just after its goal stores its progress under the fade, after
    // this map was built.
    showOpenLevels();
}

// Brings the nodes up to date with CURRENT_LEVEL, doing only what has changed since the last call.
// With open_Level at 3 and CURRENT_LEVEL at 5, it ends the pulse of level 3, opens 4 and 5 and
// starts the pulse on 5. It only ever opens levels; a lower CURRENT_LEVEL changes no node.
void MapLayer::showOpenLevels()
{
    // In memory only: the store keeps its value. A value below 1 (the flag stored without the
    // level) would leave no level open.
    CURRENT_LEVEL = std::clamp(CURRENT_LEVEL, 1, kLevelCount);
    // It runs once from the build and again after the transition; without this return the second
    // call would start another pulse on the same node.
    if (CURRENT_LEVEL <= open_Level) return;
    if (open_Level > 0) {
        eng::Node* pulsing = complete_Nodes[static_cast<std::size_t>(open_Level)];
        // Stopping the actions leaves the node at whatever scale the pulse had reached, so the
        // saved scale is put back. The guard above skips this on the first call, when no level
        // pulses yet.
        pulsing->stopAllActions();
        pulsing->setScaleX(unpulsed_Scale.x);
        pulsing->setScaleY(unpulsed_Scale.y);
    }
    for (int n = open_Level + 1; n <= CURRENT_LEVEL; ++n) {
        nonComplete_Nodes[static_cast<std::size_t>(n)]->setVisible(false);
        complete_Nodes[static_cast<std::size_t>(n)]->setVisible(true);
    }
    open_Level = CURRENT_LEVEL;
    eng::Node* highest = complete_Nodes[static_cast<std::size_t>(open_Level)];
    // Has to be read before the pulse starts, because the pulse overwrites the scale.
    unpulsed_Scale = {highest->getScaleX(), highest->getScaleY()};
    highest->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(kPulseSeconds, kPulseHigh), eng::ScaleTo::create(kPulseSeconds, kPulseLow))));
}

eng::Node* MapLayer::completeNode(int level) const
{
    // The range check protects the array index; callers get null for a number that is not a level.
    return LevelRegistry::isLevelNumber(level) ? complete_Nodes[static_cast<std::size_t>(level)] : nullptr;
}

eng::Node* MapLayer::nonCompleteNode(int level) const
{
    return LevelRegistry::isLevelNumber(level) ? nonComplete_Nodes[static_cast<std::size_t>(level)] : nullptr;
}

void MapLayer::onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event)
{
    if (touches.empty()) return;
    const eng::Vec2 location = touches.front()->getLocation();
    // Level boxes are tested in the space of bg_Node, so the touch is converted into it. This
    // keeps the hits right after the map has been panned.
    const eng::Vec2 mapPoint = bg_Node->convertToNodeSpace(location);

    for (int n = 1; n <= kLevelCount; ++n) {
        eng::Node* open = complete_Nodes[static_cast<std::size_t>(n)];
        // Once level_Chosen is set, the rest of the loop and later touches skip every level, so a
        // second tap cannot change Loadlevel before replace runs. Locked levels drop out because
        // their open node is hidden.
        if (level_Chosen != 0 || !open->isVisible() || !open->getBoundingBox().containsPoint(mapPoint))
            continue;
        // Tested before anything is recorded, so tapping an open level that has no factory leaves
        // the map ready for another pick.
        if (!LevelRegistry::instance().available(n)) continue;
        level_Chosen = 1;
        Loadlevel = n;
        open->runAction(eng::Sequence::create(eng::ScaleTo::create(kPickSeconds, kPulseHigh),
                                              eng::ScaleTo::create(kPickSeconds, kPulseLow)));
        scheduleOnce([this](float dt) { replace(dt); }, kPickDelaySeconds, kReplaceKey);
        eng::log(kLoadlevelLogFormat, n);
    }

    // The home button is a child of the scene, so its box is in the scene's space.
    const eng::Vec2 scenePoint = convertToNodeSpace(location);
    // The opacity doubles as the button's pressed mark: the first press lowers it from 255 to 250,
    // and the comparison then fails for later touches.
    if (!leaving_ && home_Button->getBoundingBox().containsPoint(scenePoint) &&
        home_Button->getOpacity() == kReadyOpacity) {
        home_Button->setOpacity(kPressedOpacity);
        home_Button->runAction(eng::Sequence::create(
            eng::ScaleTo::create(kHomeBounceSeconds, kHomePressedScale * scale_X,
                                 kHomePressedScale * scale_Y),
            eng::ScaleTo::create(kHomeBounceSeconds, kHomeScale * scale_X, kHomeScale * scale_Y)));
        // Also works while a picked level is waiting for its delay: leaveTo cancels that timer, so
        // home wins.
        leaveTo(Main_Screen::createScene());
    }

    for (eng::Touch* touch : touches)
        holdTouch(touch);
    LHScene::onTouchesBegan(touches, event);
}

void MapLayer::onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event)
{
    // Pans only while exactly one finger is held; a second finger pauses the pan until one of them
    // is dropped.
    if (map_Touches.size() == 1) {
        const eng::Director& director = eng::Director::instance();
        const eng::Touch* touch = map_Touches.front();
        const eng::Vec2 current = director.convertToGL(touch->getLocationInView());
        const eng::Vec2 previous = director.convertToGL(touch->getPreviousLocationInView());
        const eng::Vec2 delta = current - previous;
        // Only the x part of the movement is used, so the map never moves up or down.
        setmyPosition(eng::Vec2(getPositionX() + delta.x, getPositionY()));
    }
    LHScene::onTouchesMoved(touches, event);
}

void MapLayer::onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event)
{
    for (eng::Touch* touch : touches)
        dropTouch(touch);
    LHScene::onTouchesEnded(touches, event);
}

void MapLayer::onTouchesCancelled(const std::vector<eng::Touch*>& touches, eng::Event* event)
{
    // A cancelled touch never ends; left in the list it would block panning for good.
    for (eng::Touch* touch : touches)
        dropTouch(touch);
    LHScene::onTouchesCancelled(touches, event);
}

void MapLayer::setmyPosition(eng::Vec2 point)
{
    // Keeps x between kMinPanX and 0. From x = -10 a drag of 25 to the right would give 15 and is
    // held at 0. The qualified call goes straight to the scene's own setPosition, past any
    // override.
    eng::Scene::setPosition(eng::Vec2(std::clamp(point.x, kMinPanX, 0.0f), point.y));
}

void MapLayer::replace(float)
{
    // Loadlevel is a global that other code can write during the delay, so its range is checked
    // again before use.
    if (leaving_ || !LevelRegistry::isLevelNumber(Loadlevel)) return;
    // The level failed to load: stay, and let the player pick again.
    if (!leaveTo(LevelRegistry::instance().create(Loadlevel))) level_Chosen = 0;
}

// Starts the fade and records that the map is being left. The flag is set only after fadeToScene
// accepts the scene, so a refused change leaves the map usable, and the false result lets replace
// clear level_Chosen.
bool MapLayer::leaveTo(eng::Scene* next)
{
    if (leaving_) return false;
    if (!fadeToScene(next)) return false;
    leaving_ = true;
    // Drops a level start that is still waiting, which would otherwise fire during the fade.
    unschedule(kReplaceKey);
    return true;
}

void MapLayer::holdTouch(eng::Touch* touch)
{
    // A touch is listed once at most. A duplicate would make the count 2 for a single finger and
    // stop the pan.
    if (std::find(map_Touches.begin(), map_Touches.end(), touch) != map_Touches.end()) return;
    map_Touches.push_back(touch);
}

void MapLayer::dropTouch(eng::Touch* touch)
{
    const auto it = std::find(map_Touches.begin(), map_Touches.end(), touch);
    // A touch that began before this map was listening can end here without ever having been held,
    // so an unknown one is ignored.
    if (it == map_Touches.end()) return;
    map_Touches.erase(it);
}
