#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/data/Value.h"
#include "engine/scene/Scene.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/nodes/LHNodeFactory.h"
#include "runtime/nodes/LHNodeProtocol.h"
#include "runtime/physics/LHGameWorldNode.h"

#include <box2d/b2_math.h>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Event;
class EventListenerMouse;
class EventListenerTouchAllAtOnce;
class PlistDict;
class PlistObject;
class Touch;
} // namespace eng

class b2World;
class LHAnimation;
class LHBackUINode;
class LHCamera;
class LHContactInfo;
class LHDevice;
class LHRopeJointNode;
class LHSceneLayerLink;
class LHUINode;

// The live scene a published scene file becomes; base of every level scene and of the map.
// Level scenes override initWithContentOfFile (calling this one first), the touches
// began/moved/ended handlers (calling these last) and didBeginContact.
class LHScene : public eng::Scene, public LHNodeProtocol {
public:
    // Allocates, runs initWithContentOfFile, autoreleases; null (scene destroyed) on failure.
    static LHScene* createWithContentOfFile(const std::string& file);
    // True for an LHScene or a subclass; false for null.
    static bool isLHScene(eng::Node* node);
    // The runtime scene `node` is, or belongs to; null for null and outside one.
    static LHScene* sceneOf(eng::Node* node);

    LHScene();
    ~LHScene() override;

    // Reads the file and builds the scene. Errors go to standard output; false on failure.
    virtual bool initWithContentOfFile(const std::string& file);
    bool isScene() const override { return true; }

    // Input. The touches handlers are what the scene's all-at-once listener calls.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);
    // Keeps where the first touch began, then onTouchBegan with it.
    virtual void onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event);
    // onTouchMoved with the first touch, then pinch detection on the first two.
    virtual void onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event);
    // Cuts the cuttable ropes along the swipe from where it began, then onTouchEnded.
    virtual void onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event);
    virtual void onTouchesCancelled(const std::vector<eng::Touch*>& touches, eng::Event* event);
    // Wheel zoom of the active zoomable cameras: 2.5 % of the game world's scale per event.
    virtual void onMouseScroll(eng::Event* event);
    // `centre` in view points; `delta` is the change of the fingers' distance (points). Zooms the
    // active zoomable cameras by 0.2 per call, out when the fingers came closer.
    virtual void didPinchAtLocation(eng::Vec2 centre, float delta, bool closer);

    // Hook of the node factory for records with a "subclassNodeType"; none in the base.
    virtual LHNodeCreator createNodeObjectForSubclassWithName(const std::string& subclassName,
                                                              const std::string& nodeType);
    virtual void didFinishedPlayingAnimation(LHAnimation* animation);
    virtual void didFinishedRepetitionOnAnimation(LHAnimation* animation);
    virtual void didCutRopeJoint(LHRopeJointNode* rope);
    // Asked inside the physics step before a contact is solved; true skips it for that step.
    virtual bool shouldDisableContactBetweenNodes(eng::Node* a, eng::Node* b);
    // Called after each physics sub-step, once per queued begin record, then the pair form.
    virtual void didBeginContact(const LHContactInfo& contact);
    // `contactPoint` in game-world points.
    virtual void didBeginContactBetweenNodes(eng::Node* a, eng::Node* b, eng::Vec2 contactPoint,
                                             float impulse);
    virtual void didEndContact(const LHContactInfo& contact);
    virtual void didEndContactBetweenNodes(eng::Node* a, eng::Node* b);

    // Installs the touch and mouse listeners, then enters; onExit removes them.
    void onEnter() override;
    void onExit() override;

    // The first layer of that kind in the tree (pre-order), cached once found; a cached layer
    // that has left the scene is looked for again. Null when none.
    LHGameWorldNode* getGameWorldNode();
    eng::Node* getUINode();
    eng::Node* getBackUINode();
    // A cached layer is being destroyed; its link calls this.
    void forgetLayer(LHSceneLayerLink* layer);
    // Points: top-left corner, width and a negative height.
    eng::Rect getGameWorldRect() const { return gameWorldRect_; }

    eng::Size getDesignResolutionSize() const { return designResolutionSize_; }
    eng::Vec2 getDesignOffset() const { return designOffset_; }
    // The current device's image-folder suffix; "" without devices.
    std::string getCurrentDeviceSuffix() const;
    // True while initWithContentOfFile builds the tree.
    bool isLoading() const { return loading_; }
    // The file an image name resolves to in the asset folders. While the scene loads, each name
    // is looked up once: the folders do not change under a load, and many records share an
    // image. A name that resolves to nothing is answered as it is, so that whoever opens it
    // reports it.
    std::string imageFileOnDisk(const std::string& imagePath);

    // Joint and rope nodes waiting for the second loading pass (retained until it ran).
    void addLateLoadingNode(eng::Node* node);
    void performLateLoading();

    // The file's "tracedFixtures" entry for `uuid`, or null.
    eng::PlistObject* tracedFixturesWithUUID(const std::string& uuid) const;
    // A traced-fixture entry (of this file or of an asset file the scene read) as a value,
    // converted once: any number of nodes may name one entry.
    const eng::Value& tracedFixtureValue(eng::PlistObject* entry);
    // Physics bodies traced for sprite-sheet frames, by sheet image path and frame name.
    bool hasEditorBodyInfoForImageFilePath(const std::string& imagePath) const;
    const eng::Value* getEditorBodyInfoForSpriteName(const std::string& frameName,
                                                     const std::string& imagePath) const;
    // The first body stored for a frame wins; a null `info` only creates the image's entry.
    void setEditorBodyInfoForSpriteName(const std::string& frameName, const std::string& imagePath,
                                        const eng::Value* info);
    // An asset file beside the scene file ("<folder><assetName>.plist"), read once; null when
    // it cannot be read (the next call tries again).
    eng::PlistDict* assetInfoForFile(const std::string& assetName);
    // Counts one more node built inside an asset; false, with one line the first time, once the
    // assets of this scene have built LHLimits::kMaximumAssetNodes (an asset file that holds
    // instances of itself multiplies its nodes at each level).
    bool takeAssetNode();

    // The game-world node's physics world (made on first use); null without a game-world node.
    b2World* getBox2dWorld();
    // Metres per second squared; zero without a game-world node.
    eng::Vec2 getGlobalGravity();
    void setGlobalGravity(eng::Vec2 gravity);
    void setBox2dFixedTimeStep(float seconds);
    void setBox2dMinimumTimeStep(float seconds);
    void setBox2dVelocityIterations(int iterations);
    void setBox2dPositionIterations(int iterations);
    void setBox2dMaxSteps(int steps);

    // Points per metre (32) and the conversions every physics piece uses.
    static float getPtm();
    static b2Vec2 metersFromPoint(eng::Vec2 point);
    static eng::Vec2 pointFromMeters(const b2Vec2& meters);
    static float metersFromValue(float points);
    static float valueFromMeters(float meters);

protected:
    void loadGlobalGravityFromDictionary(LHDictionary file);
    void loadGameWorldInfoFromDictionary(LHDictionary file);
    void loadPhysicsBoundariesFromDictionary(LHDictionary file);
    void createPhysicsBoundarySectionFrom(eng::Vec2 from, eng::Vec2 to, const std::string& name);

private:
    bool loadDevices(LHDictionary file);
    void applyDevice(int aspect);
    // The unit rectangle text of a per-device dictionary: the frame-size entry, else "general".
    std::string perDeviceRectText(LHDictionary file, const char* key) const;
    std::vector<LHDevice*> deviceList() const;
    void pinchFromTouches(const std::vector<eng::Touch*>& touches);
    // The active cameras that zoom on pinch or wheel, pre-order.
    std::vector<LHCamera*> zoomableCameras();
    void releaseListeners();

    // Linked to this scene (LHSceneLayerLink): cleared when the layer is destroyed.
    LHBackUINode* cachedBackUINode_ = nullptr;
    LHGameWorldNode* cachedGameWorldNode_ = nullptr;
    LHUINode* cachedUINode_ = nullptr;
    // The node graph's revision at which a search found no such layer; 0 while none is known.
    std::uint64_t backUIMissingAt_ = 0;
    std::uint64_t gameWorldMissingAt_ = 0;
    std::uint64_t uiMissingAt_ = 0;
    std::vector<std::unique_ptr<LHDevice>> devices_;
    LHDevice* currentDevice_ = nullptr; // one of devices_
    eng::Size designResolutionSize_;
    eng::Vec2 designOffset_;
    eng::Size sceneSize_;
    eng::Rect gameWorldRect_;
    eng::EventListenerTouchAllAtOnce* touchListener_ = nullptr;
    eng::EventListenerMouse* mouseListener_ = nullptr;
    eng::RefPtr<eng::PlistDict> tracedFixturesInfo_;
    std::map<std::string, std::map<std::string, eng::Value>> editorBodyInfo_;
    eng::RefPtr<eng::PlistDict> assetInfoCache_;
    // Keyed by entries the scene holds until it goes.
    std::map<const eng::PlistObject*, eng::Value> tracedFixtureValues_;
    std::vector<eng::RefPtr<eng::Node>> lateLoadingNodes_;
    int assetNodes_ = 0;
    bool loading_ = false;
    std::map<std::string, std::string, std::less<>> imagesOnDisk_; // filled while loading
    float lastPinchDistance_ = 0.0f;
    // Where the latest touch sequence began: the start of a rope-cutting swipe.
    eng::Vec2 ropeCutStart_;
};
