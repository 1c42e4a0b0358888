#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "runtime/animation/LHNodeAnimationProtocol.h"
#include "runtime/camera/LHFollowedNode.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/nodes/LHNodeProtocol.h"
#include "runtime/util/LHUtils.h"

#include <cstdint>
#include <functional>
#include <utility>

class LHGameWorldNode;

// A camera of a scene file ("LHCamera"). The active one places and scales the scene's
// game-world node at every visit so that what it looks at fills the screen: it follows a node,
// keeping it inside an important area of the screen with an easing offset, adds a fixed offset,
// may lock either axis, keeps the view inside the scene's game-world rectangle and zooms. Its
// own position is the position it gives the game-world node. Durations of looks and timed
// zooms are in milliseconds.
class LHCamera : public eng::Node, public LHNodeProtocol, public LHNodeAnimationProtocol {
public:
    // The factory's entry for "LHCamera" records; the camera adds itself to `parent`.
    static LHCamera* nodeWithDictionary(LHDictionary record, eng::Node* parent);
    // True for a camera; false for null.
    static bool isLHCamera(eng::Node* node);

    virtual bool initWithDictionary(LHDictionary record, eng::Node* parent);
    bool isCamera() const override { return true; }

    bool isActive() const { return active_; }
    // Clears the flag of every camera of the scene, this one included, then sets this one's.
    void setActive(bool active);
    void resetActiveState() { active_ = false; }

    // The followed node, looked up by id on the game world until found; null while none, and
    // once the node has left its scene.
    eng::Node* followedNode();
    // Any engine node; null follows none.
    void followNode(eng::Node* node);

    bool restrictedToGameWorld() const { return restrictToGameWorld_; }
    void setRestrictedToGameWorld(bool restrict) { restrictToGameWorld_ = restrict; }
    bool getLockX() const { return lockX_; }
    void setLockX(bool lock) { lockX_ = lock; }
    bool getLockY() const { return lockY_; }
    void setLockY(bool lock) { lockY_ = lock; }
    bool getSmoothMovement() const { return smoothMovement_; }
    void setSmoothMovement(bool smooth) { smoothMovement_ = smooth; }
    bool usePinchOrScrollWheelToZoom() const { return usePinchOrScrollWheelToZoom_; }
    void setUsePinchOrScrollWheelToZoom(bool use) { usePinchOrScrollWheelToZoom_ = use; }
    // Fractions of the screen size.
    eng::Vec2 getOffsetUnit() const { return offset_; }
    void setOffsetUnit(const eng::Vec2& offset) { offset_ = offset; }
    eng::Size getImportantAreaUnit() const { return importantArea_; }
    void setImportantAreaUnit(const eng::Size& area) { importantArea_ = area; }
    float getMinZoom() const { return minZoom_; }
    bool wasVisitedOnce() const { return visitedOnce_; }
    eng::Vec2 getImportantAreaOffset() const { return importantAreaOffset_; }

    // The game world's scale; 1 without a game world.
    float getZoomValue();
    // Any value, no lower limit; the game world is placed for this camera at the new scale.
    void setZoomValue(float zoom);
    // Timed zooms of an active camera, to at least the minimum zoom; a duration of 0 or less
    // finishes at the next placing.
    void zoomByValueInSeconds(float delta, float duration);
    void zoomToValueInSeconds(float value, float duration);
    // Zooms by `delta` (to at least the minimum zoom) keeping the point under `centre` (scene
    // points) where it is.
    void pinchZoomWithScaleDeltaAndCenter(float delta, const eng::Vec2& centre);

    // Looks move from where the camera looks to the target (game-world points); refused while one runs.
    void lookAtPositionInSeconds(const eng::Vec2& target, float duration);
    void lookAtNodeInSeconds(eng::Node* node, float duration);
    // Back to the followed view; refused without a running look. The plain form finishes at once.
    void resetLookAt();
    void resetLookAtInSeconds(float duration);
    bool isLookingAt() const { return lookingAt_; }
    // Milliseconds; looks and timed zooms read only differences of it.
    using Clock = std::function<std::uint64_t()>;
    // The clock of looks and timed zooms; the wall clock by default.
    void setClock(Clock clock) { clock_ = std::move(clock); }

    using eng::Node::setPosition;
    // An active camera keeps the position within its restrictions (locked axes pass through).
    void setPosition(const eng::Vec2& position) override;
    // The game-world node position that shows `position` under the camera's rules.
    eng::Vec2 transformToRestrictivePosition(const eng::Vec2& position);
    // Places and scales the game world (active cameras only).
    void setSceneView();
    // Eases the important-area offset, advances the animation, follows and places (active only).
    void performVisit();
    void visit(eng::Renderer* renderer, const eng::Mat4& parentTransform, bool parentDirty) override;

private:
    LHGameWorldNode* gameWorld();
    eng::Size screenSize();
    // Progress of a timed run: elapsed milliseconds over the duration; 1 without a duration.
    float progress(std::uint64_t startTime, float duration) const;
    eng::Vec2 anchorInGameWorld(eng::Node* node, LHGameWorldNode* gameWorld) const;
    eng::Vec2 restrictToWorld(eng::Vec2 r, float scale);
    void easeImportantArea(const eng::Vec2& q);
    void startZoom(float target, float duration);

    bool active_ = false;
    bool restrictToGameWorld_ = false;
    LHFollowedNode followed_;
    bool usePinchOrScrollWheelToZoom_ = false;
    bool visitedOnce_ = false;
    eng::Vec2 offset_;
    eng::Size importantArea_;
    eng::Vec2 lastFollowedPosition_;
    eng::Vec2 lastFollowedDelta_;
    eng::Vec2 importantAreaOffset_;
    eng::Vec2 importantAreaTarget_;
    float directionX_ = 1.0f;
    float directionY_ = 1.0f;
    bool easingX_ = false;
    bool easingY_ = false;
    bool lockX_ = false;
    bool lockY_ = false;
    bool smoothMovement_ = false;
    bool zooming_ = false;
    float zoomStart_ = 1.0f;
    float zoomTarget_ = 1.0f;
    float zoomDuration_ = 0.0f;
    float minZoom_ = 0.01f;
    std::uint64_t zoomStartTime_ = 0;
    eng::Vec2 requestedPosition_;
    eng::Vec2 lookPosition_;
    bool lookingAt_ = false;
    bool resettingLook_ = false;
    eng::Vec2 lookTarget_;
    LHNodeHandle lookTargetNode_;
    eng::Vec2 lookStart_;
    float lookDuration_ = 0.0f;
    std::uint64_t lookStartTime_ = 0;
    bool toldNoGameWorld_ = false;
    Clock clock_ = &LHUtils::LHMillisecondNow;
};
