/*
 * Loads a level from its scene file and then serves as the meeting point for its nodes. Loading
 * goes from the device and view setup through the physics and the child nodes to the settings that
 * need a game world, and ends with the queued late loading. Afterwards the scene finds its layers
 * through caches, passes physics settings on to the game world node, and turns touches and the
 * mouse wheel into rope cuts and camera zooms. Its empty handlers are there to be overridden by a
 * level.
 */
#include "runtime/scene/LHScene.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/RetainedSnapshot.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PlistDict.h"
#include "engine/data/PlistReader.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerMouse.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventMouse.h"
#include "engine/input/Touch.h"
#include "runtime/camera/LHCamera.h"
#include "runtime/data/LHTextForms.h"
#include "runtime/joints/LHRopeJointNode.h"
#include "runtime/nodes/LHNode.h"
#include "runtime/physics/LHBackUINode.h"
#include "runtime/physics/LHBodyShape.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/physics/LHPhysicsSettings.h"
#include "runtime/physics/LHUINode.h"
#include "runtime/scene/LHDevice.h"
#include "runtime/scene/LHSceneFileKeys.h"
#include "runtime/util/LHConfig.h"
#include "runtime/util/LHLimits.h"
#include "runtime/util/LHMessages.h"
#include "runtime/util/LHUtils.h"

#include <cmath>

namespace {

// Walks up the parents. The root itself counts as standing in the root, and a null node does not.
bool standsIn(const eng::Node* node, const eng::Node* root)
{
    for (; node; node = node->getParent())
        if (node == root) return true;
    return false;
}

// A cached layer is alive (its link clears the cache when it goes), so it can be asked
// whether it still stands in the scene. A scene without such a layer is not searched again
// until its node graph has changed: animations ask for every node they move.
template <class Layer> Layer* firstOfType(LHScene* scene, Layer*& cache, std::uint64_t& missingAt)
{
    // A layer that was moved out of this scene is still alive but must no longer be handed out.
    if (cache && !standsIn(cache, scene)) cache = nullptr;
    if (cache || (missingAt != 0 && missingAt == eng::Node::graphRevision())) return cache;
    const std::vector<Layer*> found = scene->template getChildrenOfType<Layer>();
    // 0 stands for "not known to be missing", so a successful search clears the mark. A failed one
    // stores the graph revision, and the search is repeated only once that number changes.
    missingAt = found.empty() ? eng::Node::graphRevision() : 0;
    if (!found.empty()) {
        cache = found.front();
        // The link lets the layer report its own end, which keeps the cached pointer from
        // dangling.
        cache->linkToScene(scene);
    }
    return cache;
}

template <class Layer> void forgetIf(Layer*& cache, const LHSceneLayerLink* layer)
{
    // Compared as link pointers: the link part of a layer can have another address than the layer
    // itself.
    if (cache && static_cast<LHSceneLayerLink*>(cache) == layer) cache = nullptr;
}

bool isStill(const eng::Vec2& delta)
{
    // Both axes must be below the threshold; movement along one axis is enough to count as moving.
    return std::fabs(delta.x) < LHConfig::kStillFingerThreshold &&
           std::fabs(delta.y) < LHConfig::kStillFingerThreshold;
}

bool opposite(float a, float b)
{
    // Zero has no direction, so it is opposite to nothing.
    return (a > 0 && b < 0) || (a < 0 && b > 0);
}

} // namespace

LHScene* LHScene::createWithContentOfFile(const std::string& file)
{
    return eng::create<LHScene>([&](LHScene* scene) { return scene->initWithContentOfFile(file); });
}

bool LHScene::isLHScene(eng::Node* node)
{
    // Only a scene can be one: most nodes are told apart without a cast.
    eng::Scene* scene = node ? node->asScene() : nullptr;
    return dynamic_cast<LHScene*>(scene) != nullptr;
}

LHScene* LHScene::sceneOf(eng::Node* node)
{
    if (!node) return nullptr;
    // The node may be a scene itself; only otherwise is the scene it stands in asked for.
    if (auto* scene = dynamic_cast<LHScene*>(node->asScene())) return scene;
    return dynamic_cast<LHScene*>(node->getScene());
}

LHScene::LHScene() = default;

LHScene::~LHScene()
{
    // The listeners' callbacks hold this scene's pointer, so they must be gone before it is.
    releaseListeners();
    for (LHSceneLayerLink* layer :
         std::initializer_list<LHSceneLayerLink*>{cachedBackUINode_, cachedGameWorldNode_, cachedUINode_})
        if (layer) layer->linkToScene(nullptr);
}

// Every failure return comes before loading_ is set, so a failed load never leaves the scene in
// its loading state.
bool LHScene::initWithContentOfFile(const std::string& file)
{
    const eng::FileUtils& files = eng::FileUtils::instance();
    const std::string fullPath = files.fullPathForFilename(file);
    if (fullPath.empty()) {
        eng::print(LHMessages::kLevelFileMissing, file.c_str(), files.firstPathForFilename(file).c_str());
        return false;
    }
    const LHDictionary dict = eng::PlistReader::readFile(fullPath);
    if (!dict) {
        eng::print(LHMessages::kLevelFileInvalid, file.c_str(), fullPath.c_str());
        return false;
    }
    const int aspect = dict.intForKey(LHSceneKey::kAspect);
    designResolutionSize_ = dict.sizeForKey(LHSceneKey::kDesignResolution);
    if (!loadDevices(dict)) {
        eng::print("%s%s", LHMessages::kNoValidDevices, LHMessages::kLineEnd);
        return false;
    }
    // Needs at least one device, which loadDevices has just ensured, and sets the scene size and
    // design offset that the steps below use.
    applyDevice(aspect);
    if (!initWithPhysics()) return false;

    // While this is set, imageFileOnDisk remembers the paths it finds.
    loading_ = true;
    loadGenericInfoFromDictionary(dict);
    setContentSize(sceneSize_);
    setPosition(eng::Vec2());
    // assetInfoForFile derives the folder of the assets from this name, so it has to be the scene
    // file's path before any child loads.
    setName(file);

    // Set before the children load, so that a lookup by UUID made during their loading finds its
    // entry.
    tracedFixturesInfo_ = dict.dictForKey(LHSceneKey::kTracedFixtures).plist();
    const eng::Color3B background = dict.colorForKey(LHSceneKey::kBackgroundColor);
    eng::Director::instance().setClearColor(eng::Color4F::fromBytes(background));

    loadGameWorldInfoFromDictionary(dict);
    loadChildrenFromDictionary(dict);
    // Gravity and boundaries follow the children because both need the game world node, which
    // comes with them. Set earlier, the gravity would be dropped without a word.
    loadGlobalGravityFromDictionary(dict);
    loadPhysicsBoundariesFromDictionary(dict);
    // Runs last, when all nodes and boundaries are in place.
    performLateLoading();
    loading_ = false;
    // The remembered paths serve the load only; later calls look on the disk again.
    imagesOnDisk_.clear();
    return true;
}

// Entries that are not dictionaries are logged and skipped; the load fails only when no device is
// left.
bool LHScene::loadDevices(LHDictionary file)
{
    const LHArray records = file.arrayForKey(LHSceneKey::kDevices);
    for (std::size_t i = 0; i < records.count(); ++i) {
        const LHDictionary record = records.dictAtIndex(i);
        if (!record) {
            eng::log(LHMessages::kDeviceRecordNotDictionary, i);
            continue;
        }
        devices_.push_back(std::make_unique<LHDevice>(record));
    }
    return !devices_.empty();
}

void LHScene::applyDevice(int aspect)
{
    // Not null here: the list is not empty, and without a matching size its first device is taken.
    currentDevice_ = LHDevice::currentDeviceFromArray(deviceList());
    const float ratio = currentDevice_->getRatio();
    // From pixels to points: 2048 x 1536 with a ratio of 2 gives 1024 x 768.
    eng::Size size(currentDevice_->getSize().width / ratio, currentDevice_->getSize().height / ratio);
    eng::Director& director = eng::Director::instance();
    director.setContentScaleFactor(ratio);
    eng::GLView* view = director.getOpenGLView();
    const eng::Size& design = designResolutionSize_;
    switch (aspect) {
    // The design is stretched to the screen, so the scene takes the design's size and not the
    // device's.
    case 0:
        if (view)
            view->setDesignResolutionSize(design.width, design.height, eng::ResolutionPolicy::EXACT_FIT);
        size = design;
        break;
    // The view works in design units, while the scene keeps the device's size in points.
    case 1:
        if (view)
            view->setDesignResolutionSize(design.width, design.height, eng::ResolutionPolicy::NO_BORDER);
        break;
    // The view takes the device's size in points and the design is centred in it. A 960 x 640
    // design on 1024 x 768 gets the offset (32, 64). Only this case changes the offset.
    case 2:
        if (view) view->setDesignResolutionSize(size.width, size.height, eng::ResolutionPolicy::SHOW_ALL);
        designOffset_ = eng::Vec2((size.width - design.width) * 0.5f, (size.height - design.height) * 0.5f);
        break;
    default:
        break;
    }
    sceneSize_ = size;
}

std::string LHScene::perDeviceRectText(LHDictionary file, const char* key) const
{
    const LHDictionary entries = file.dictForKey(key);
    if (!entries) return {};
    const std::string frameKey = LHDevice::frameSizeKey(LHDevice::currentFrameSize());
    // An entry for the exact frame size wins over the general one, even if its text is empty.
    return entries.stringForKey(entries.hasKey(frameKey) ? frameKey : std::string(LHSceneKey::kGeneral));
}

// The pointers are borrowed from devices_ and must not be kept beyond it.
std::vector<LHDevice*> LHScene::deviceList() const
{
    std::vector<LHDevice*> list;
    for (const std::unique_ptr<LHDevice>& device : devices_)
        list.push_back(device.get());
    return list;
}

void LHScene::loadGameWorldInfoFromDictionary(LHDictionary file)
{
    const std::string text = perDeviceRectText(file, LHSceneKey::kGameWorld);
    // Without an entry the rectangle keeps its present value.
    if (text.empty()) return;
    const eng::Rect r = LHTextForms::rect(text);
    const eng::Size& d = designResolutionSize_;
    // The file gives fractions of the design measured from the top, while the scene's y grows
    // upwards. The full rectangle (0, 0, 1, 1) of a 960 x 640 design becomes origin (0, 640) and
    // size (960, -640). The height is stored negative, so users of the rectangle must expect it to
    // run downwards from its origin.
    gameWorldRect_ =
        eng::Rect(r.origin.x * d.width + designOffset_.x, (1.0f - r.origin.y) * d.height + designOffset_.y,
                  r.size.width * d.width, -r.size.height * d.height);
}

void LHScene::loadGlobalGravityFromDictionary(LHDictionary file)
{
    if (!file.boolForKey(LHSceneKey::kUseGlobalGravity)) return;
    const eng::Vec2 direction = file.pointForKey(LHSceneKey::kGlobalGravityDirection);
    // The direction is not normalised, so its length scales the force: (0, -2) with force 5 gives
    // (0, -10).
    setGlobalGravity(direction * file.floatForKey(LHSceneKey::kGlobalGravityForce));
}

void LHScene::loadPhysicsBoundariesFromDictionary(LHDictionary file)
{
    const std::string text = perDeviceRectText(file, LHSceneKey::kPhysicsBoundaries);
    if (text.empty()) return;
    // Tested before any section is made, so that the message appears once and not for each side.
    if (!getGameWorldNode()) {
        eng::log(LHMessages::kBoundariesWithoutGameWorld, getName().c_str());
        return;
    }
    const eng::Rect u = LHTextForms::rect(text);
    const eng::Size& d = designResolutionSize_;
    const float left = u.origin.x * d.width + designOffset_.x;
    // Fractions count from the top here as well. In a design 640 high without offset, y = 0.25 and
    // height 0.5 give a top of 640 - 160 = 480 and a bottom of 480 - 320 = 160.
    const float top = d.height - u.origin.y * d.height + designOffset_.y;
    const float right = left + u.size.width * d.width;
    const float bottom = top - u.size.height * d.height;
    // The sections run clockwise, each starting at the point where the one before it ended, so the
    // outline has no gaps.
    createPhysicsBoundarySectionFrom({left, top}, {right, top}, LHSceneKey::kTopBoundary);
    createPhysicsBoundarySectionFrom({right, top}, {right, bottom}, LHSceneKey::kRightBoundary);
    createPhysicsBoundarySectionFrom({right, bottom}, {left, bottom}, LHSceneKey::kBottomBoundary);
    createPhysicsBoundarySectionFrom({left, bottom}, {left, top}, LHSceneKey::kLeftBoundary);
}

void LHScene::createPhysicsBoundarySectionFrom(eng::Vec2 from, eng::Vec2 to, const std::string& name)
{
    LHGameWorldNode* gameWorld = getGameWorldNode();
    LHNode* holder = LHNode::createWithName(name);
    if (!gameWorld || !holder) return;
    // Attached first, so that the edge is made in this layer's world.
    gameWorld->addChild(holder);
    // The holder carries the edge's body, so each side is a named node of its own in the game
    // world.
    LHBodyShape::createWithName(name, from, to, holder, this);
}

LHGameWorldNode* LHScene::getGameWorldNode()
{
    return firstOfType(this, cachedGameWorldNode_, gameWorldMissingAt_);
}

eng::Node* LHScene::getUINode()
{
    return firstOfType(this, cachedUINode_, uiMissingAt_);
}

eng::Node* LHScene::getBackUINode()
{
    return firstOfType(this, cachedBackUINode_, backUIMissingAt_);
}

// The layer's kind is not known here, so each cache is compared, and only one that holds this very
// layer is cleared.
void LHScene::forgetLayer(LHSceneLayerLink* layer)
{
    forgetIf(cachedBackUINode_, layer);
    forgetIf(cachedGameWorldNode_, layer);
    forgetIf(cachedUINode_, layer);
}

std::string LHScene::imageFileOnDisk(const std::string& imagePath)
{
    if (const auto known = imagesOnDisk_.find(imagePath); known != imagesOnDisk_.end()) return known->second;
    const std::string found = eng::FileUtils::instance().fullPathForFilename(imagePath);
    // A miss returns the path as given and is not remembered, so a later call searches again.
    if (found.empty()) return imagePath;
    if (loading_) imagesOnDisk_.emplace(imagePath, found);
    return found;
}

std::string LHScene::getCurrentDeviceSuffix() const
{
    if (currentDevice_) return currentDevice_->getSuffix();
    // Before a device has been applied the choice is made afresh from the frame size; without
    // devices the suffix is empty.
    const LHDevice* device = LHDevice::currentDeviceFromArray(deviceList());
    return device ? device->getSuffix() : std::string();
}

bool LHScene::takeAssetNode()
{
    if (assetNodes_ < LHLimits::kMaximumAssetNodes) {
        ++assetNodes_;
        return true;
    }
    // The counter goes one past the limit after the message, so it is logged once. With a limit of
    // 3, calls one to three succeed, the fourth logs and fails, and later ones fail silently.
    if (assetNodes_ == LHLimits::kMaximumAssetNodes) {
        eng::log(LHMessages::kAssetNodeLimit, getName().c_str(), LHLimits::kMaximumAssetNodes);
        ++assetNodes_;
    }
    return false;
}

void LHScene::addLateLoadingNode(eng::Node* node)
{
    if (node) lateLoadingNodes_.push_back(node);
}

void LHScene::performLateLoading()
{
    // By index: a node's late loading may queue further nodes.
    for (std::size_t i = 0; i < lateLoadingNodes_.size(); ++i) {
        // Queued nodes that do not offer the node protocol are skipped.
        if (LHNodeProtocol* p = LHGetNodeProtocol(lateLoadingNodes_[i])) p->lateLoading();
    }
    // Emptied so that a later run does not load the same nodes twice.
    lateLoadingNodes_.clear();
}

eng::PlistObject* LHScene::tracedFixturesWithUUID(const std::string& uuid) const
{
    return tracedFixturesInfo_ ? tracedFixturesInfo_->objectForKey(uuid) : nullptr;
}

const eng::Value& LHScene::tracedFixtureValue(eng::PlistObject* entry)
{
    // The cache is keyed by the entry's address, not its content, so each entry is converted once
    // and must stay alive while the cache is in use.
    const auto found = tracedFixtureValues_.find(entry);
    if (found != tracedFixtureValues_.end()) return found->second;
    return tracedFixtureValues_.emplace(entry, eng::fromPlist(entry)).first->second;
}

bool LHScene::hasEditorBodyInfoForImageFilePath(const std::string& imagePath) const
{
    return editorBodyInfo_.count(imagePath) != 0;
}

const eng::Value* LHScene::getEditorBodyInfoForSpriteName(const std::string& frameName,
                                                          const std::string& imagePath) const
{
    const auto image = editorBodyInfo_.find(imagePath);
    if (image == editorBodyInfo_.end()) return nullptr;
    const auto frame = image->second.find(frameName);
    return frame == image->second.end() ? nullptr : &frame->second;
}

void LHScene::setEditorBodyInfoForSpriteName(const std::string& frameName, const std::string& imagePath,
                                             const eng::Value* info)
{
    // The image gets its entry even when the info is null. hasEditorBodyInfoForImageFilePath then
    // answers true while the lookup of the frame still gives null.
    std::map<std::string, eng::Value>& frames = editorBodyInfo_[imagePath];
    // emplace keeps the first info stored for a frame; a second call for the same frame changes
    // nothing.
    if (info && !info->isNull()) frames.emplace(frameName, *info);
}

eng::PlistDict* LHScene::assetInfoForFile(const std::string& assetName)
{
    if (!assetInfoCache_) assetInfoCache_ = eng::RefPtr<eng::PlistDict>::adopt(eng::PlistDict::make());
    // Answered from the cache, so an asset used by many nodes is read from disk once.
    if (eng::PlistDict* cached = assetInfoCache_->dictForKey(assetName)) return cached;
    const std::string path =
        LHUtils::removeLastPathComponent(getName()) + assetName + LHSceneKey::kAssetExtension;
    const std::string fullPath = eng::FileUtils::instance().fullPathForFilename(path);
    if (fullPath.empty()) return nullptr;
    eng::PlistDict* info = eng::PlistReader::readFile(fullPath);
    // Only a successful read is kept; a missing or unreadable file is tried again at the next
    // request.
    if (info) assetInfoCache_->set(assetName, info);
    return info;
}

b2World* LHScene::getBox2dWorld()
{
    LHGameWorldNode* gameWorld = getGameWorldNode();
    return gameWorld ? gameWorld->getBox2dWorld() : nullptr;
}

eng::Vec2 LHScene::getGlobalGravity()
{
    LHGameWorldNode* gameWorld = getGameWorldNode();
    return gameWorld ? gameWorld->getGravity() : eng::Vec2();
}

void LHScene::setGlobalGravity(eng::Vec2 gravity)
{
    // Without a game world the value is lost, not kept for later. The same goes for the stepping
    // setters below.
    if (LHGameWorldNode* gameWorld = getGameWorldNode()) gameWorld->setGravity(gravity);
}

void LHScene::setBox2dFixedTimeStep(float seconds)
{
    if (LHGameWorldNode* gameWorld = getGameWorldNode()) gameWorld->setBox2dFixedTimeStep(seconds);
}

void LHScene::setBox2dMinimumTimeStep(float seconds)
{
    if (LHGameWorldNode* gameWorld = getGameWorldNode()) gameWorld->setBox2dMinimumTimeStep(seconds);
}

void LHScene::setBox2dVelocityIterations(int iterations)
{
    if (LHGameWorldNode* gameWorld = getGameWorldNode()) gameWorld->setBox2dVelocityIterations(iterations);
}

void LHScene::setBox2dPositionIterations(int iterations)
{
    if (LHGameWorldNode* gameWorld = getGameWorldNode()) gameWorld->setBox2dPositionIterations(iterations);
}

void LHScene::setBox2dMaxSteps(int steps)
{
    if (LHGameWorldNode* gameWorld = getGameWorldNode()) gameWorld->setBox2dMaxSteps(steps);
}

float LHScene::getPtm()
{
    return LHPhysicsSettings::kPointsPerMeter;
}

b2Vec2 LHScene::metersFromPoint(eng::Vec2 point)
{
    // At 32 points per metre, (64, 16) becomes (2, 0.5); pointFromMeters is the exact reverse.
    return b2Vec2(point.x / LHPhysicsSettings::kPointsPerMeter, point.y / LHPhysicsSettings::kPointsPerMeter);
}

eng::Vec2 LHScene::pointFromMeters(const b2Vec2& meters)
{
    return eng::Vec2(meters.x * LHPhysicsSettings::kPointsPerMeter,
                     meters.y * LHPhysicsSettings::kPointsPerMeter);
}

float LHScene::metersFromValue(float points)
{
    return points / LHPhysicsSettings::kPointsPerMeter;
}

float LHScene::valueFromMeters(float meters)
{
    return meters * LHPhysicsSettings::kPointsPerMeter;
}

void LHScene::onEnter()
{
    // Entering twice without an exit would otherwise leave the first pair of listeners registered
    // and deliver each input twice.
    releaseListeners();
    eng::EventDispatcher* dispatcher = eng::Director::instance().getEventDispatcher();
    eng::EventListenerTouchAllAtOnce* touches = eng::EventListenerTouchAllAtOnce::create();
    // Through the virtual handlers, so that a level's overrides receive the touches.
    touches->onTouchesBegan = [this](const std::vector<eng::Touch*>& t, eng::Event* e) {
        onTouchesBegan(t, e);
    };
    touches->onTouchesMoved = [this](const std::vector<eng::Touch*>& t, eng::Event* e) {
        onTouchesMoved(t, e);
    };
    touches->onTouchesEnded = [this](const std::vector<eng::Touch*>& t, eng::Event* e) {
        onTouchesEnded(t, e);
    };
    touches->onTouchesCancelled = [this](const std::vector<eng::Touch*>& t, eng::Event* e) {
        onTouchesCancelled(t, e);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);
    touchListener_ = touches;
    eng::EventListenerMouse* mouse = eng::EventListenerMouse::create();
    mouse->onMouseScroll = [this](eng::EventMouse* e) { onMouseScroll(e); };
    // Fixed priority does not tie the listener to a node, so its removal rests on
    // releaseListeners.
    dispatcher->addEventListenerWithFixedPriority(mouse, LHConfig::kMouseListenerPriority);
    mouseListener_ = mouse;
    eng::Scene::onEnter();
}

void LHScene::onExit()
{
    // Input stops before the base class leaves the stage, so no handler runs on a scene that is
    // half way out.
    releaseListeners();
    eng::Scene::onExit();
}

void LHScene::releaseListeners()
{
    eng::EventDispatcher* dispatcher = eng::Director::instance().getEventDispatcher();
    if (touchListener_) dispatcher->removeEventListener(touchListener_);
    if (mouseListener_) dispatcher->removeEventListener(mouseListener_);
    // Clearing the pointers makes repeated calls harmless: onEnter, onExit and the destructor all
    // come through here.
    touchListener_ = nullptr;
    mouseListener_ = nullptr;
}

bool LHScene::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    return true;
}

void LHScene::onTouchMoved(eng::Touch* touch, eng::Event* event) {}
void LHScene::onTouchEnded(eng::Touch* touch, eng::Event* event) {}
void LHScene::onTouchCancelled(eng::Touch* touch, eng::Event* event) {}

void LHScene::onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event)
{
    if (touches.empty()) return;
    // The first touch sets the start of the cutting line that onTouchesEnded completes. Each new
    // began event overwrites it, including one from a further finger.
    ropeCutStart_ = touches.front()->getLocation();
    onTouchBegan(touches.front(), event);
}

void LHScene::onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event)
{
    if (touches.empty()) return;
    onTouchMoved(touches.front(), event);
    // The single-touch handler runs in either case; a pinch comes on top of it when two or more
    // touches moved in the same event.
    if (touches.size() >= 2) pinchFromTouches(touches);
}

void LHScene::pinchFromTouches(const std::vector<eng::Touch*>& touches)
{
    const eng::Touch* first = touches[0];
    const eng::Touch* second = touches[1];
    const eng::Vec2 d1 = first->getDelta();
    const eng::Vec2 d2 = second->getDelta();
    // Both fingers must move. If one rests, the remembered distance is left as it is too.
    if (isStill(d1) || isStill(d2)) return;
    const eng::Vec2 a = first->getLocation();
    const eng::Vec2 b = second->getLocation();
    const float distance = a.distance(b);
    // The previous distance is kept across pinches on purpose: a new pinch compares with the last one.
    if (lastPinchDistance_ == 0.0f) {
        // The very first pinch event has nothing to compare with, so it only records its distance.
        lastPinchDistance_ = distance;
        return;
    }
    const bool closer = lastPinchDistance_ > distance;
    // Opposite movement on one axis is enough. Two fingers dragged the same way do not zoom, but
    // their distance is still recorded below.
    if (opposite(d1.x, d2.x) || opposite(d1.y, d2.y)) {
        // The zoom is centred midway between the fingers. If the distance grew from 100 to 120,
        // delta is 20 and closer is false.
        didPinchAtLocation(eng::Vec2((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f), distance - lastPinchDistance_,
                           closer);
    }
    lastPinchDistance_ = distance;
}

void LHScene::onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event)
{
    if (touches.empty()) return;
    const eng::Vec2 end = touches.front()->getLocation();
    // Retained: a cut reports to didCutRopeJoint, which may remove ropes.
    const eng::RetainedSnapshot<LHRopeJointNode> ropes(getChildrenOfType<LHRopeJointNode>());
    // Every rope that allows it is tested against the same straight line from the first touch to
    // the release; the path in between does not matter.
    for (LHRopeJointNode* rope : ropes)
        if (rope->canBeCut()) rope->cutWithLineFromPointA(ropeCutStart_, end);
    // Called after the cuts, so an override sees their result.
    onTouchEnded(touches.front(), event);
}

void LHScene::onTouchesCancelled(const std::vector<eng::Touch*>& touches, eng::Event* event)
{
    if (!touches.empty()) onTouchCancelled(touches.front(), event);
}

std::vector<LHCamera*> LHScene::zoomableCameras()
{
    // The cameras are collected before any zoom, so a zoom does not change which cameras take part
    // in that event.
    std::vector<LHCamera*> cameras;
    for (LHCamera* camera : getChildrenOfType<LHCamera>())
        if (camera->isActive() && camera->usePinchOrScrollWheelToZoom()) cameras.push_back(camera);
    return cameras;
}

void LHScene::onMouseScroll(eng::Event* event)
{
    auto* mouse = dynamic_cast<eng::EventMouse*>(event);
    if (!mouse) return;
    const float y = mouse->getScrollY();
    const eng::Vec2 position = convertToNodeSpace(mouse->getLocation());
    for (LHCamera* camera : zoomableCameras()) {
        // Looked up again for each camera, as a zoom could have changed the scene.
        LHGameWorldNode* gameWorld = getGameWorldNode();
        if (!gameWorld) return;
        // Each camera reads the scale anew, after the previous camera's zoom.
        const double s = gameWorld->getScale();
        // The step grows with the scale, so a notch feels the same at any zoom. With a factor of
        // 0.1 a scale of 2 would go to 2.2 or 1.8; no scroll leaves it unchanged.
        const double change = y > 0   ? s * LHConfig::kWheelZoomFactor
                              : y < 0 ? -s * LHConfig::kWheelZoomFactor
                                      : 0.0;
        const float target = static_cast<float>(s + change);
        // The camera expects a difference, not a target, so the current scale is taken off again.
        camera->pinchZoomWithScaleDeltaAndCenter(target - gameWorld->getScale(), position);
    }
}

void LHScene::didPinchAtLocation(eng::Vec2 centre, float delta, bool closer)
{
    const eng::Vec2 converted = convertToNodeSpace(centre);
    // Only the sign of the delta counts: 20 and 2 both give one step up, -5 one step down, and 0
    // counts as up.
    const float step = delta < 0 ? -LHConfig::kPinchZoomStep : LHConfig::kPinchZoomStep;
    for (LHCamera* camera : zoomableCameras())
        camera->pinchZoomWithScaleDeltaAndCenter(step, converted);
}

LHNodeCreator LHScene::createNodeObjectForSubclassWithName(const std::string& subclassName,
                                                           const std::string& nodeType)
{
    return {};
}

void LHScene::didFinishedPlayingAnimation(LHAnimation* animation) {}
void LHScene::didFinishedRepetitionOnAnimation(LHAnimation* animation) {}
void LHScene::didCutRopeJoint(LHRopeJointNode* rope) {}

bool LHScene::shouldDisableContactBetweenNodes(eng::Node* a, eng::Node* b)
{
    // Contacts stay enabled unless a level decides otherwise.
    return false;
}

void LHScene::didBeginContact(const LHContactInfo& contact) {}
void LHScene::didBeginContactBetweenNodes(eng::Node* a, eng::Node* b, eng::Vec2 contactPoint, float impulse)
{
}
void LHScene::didEndContact(const LHContactInfo& contact) {}
void LHScene::didEndContactBetweenNodes(eng::Node* a, eng::Node* b) {}
