/*
 * Places and scales the game-world node so that the wanted part of the world shows on the screen.
 * On each visit an active camera updates the offset of a followed node, runs its animation, works
 * out a position and hands it to the game world. transformToRestrictivePosition is the centre of
 * this: following, looking at a target, returning from a look and the world's limits are applied
 * there in that order. Zooms and looks only record a start, a target and a time; later visits
 * carry them out. The camera's own position holds the position meant for the game world, not the
 * point looked at.
 */
#include "runtime/camera/LHCamera.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "runtime/camera/LHCameraMessages.h"
#include "runtime/camera/LHCameraRecordKeys.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/scene/LHScene.h"

#include <cfloat>
#include <cmath>

namespace {

constexpr float kDefaultMinZoom = 0.1f;
constexpr float kSmoothing = 0.5f;

bool same(const eng::Vec2& a, const eng::Vec2& b)
{
    // The tolerance is absolute: floats of 1 or more lie at least FLT_EPSILON apart, so between
    // such coordinates only equal ones pass.
    return std::fabs(a.x - b.x) < FLT_EPSILON && std::fabs(a.y - b.y) < FLT_EPSILON;
}

// Whether a movement `d` along an axis turns back from the last one: their quotient is not
// positive. With no last movement a movement towards the negative side counts (the quotient
// would be minus infinity), as does no movement at all.
bool reverses(float d, float last)
{
    if (last == 0.0f) return d <= 0.0f;
    return d / last <= 0.0f;
}

float smoothed(float value, float previous)
{
    // Halfway between the two values: 110 after 100 gives 105.
    return static_cast<float>(static_cast<double>(value) * kSmoothing +
                              static_cast<double>(previous) * (1.0 - kSmoothing));
}

} // namespace

LHCamera* LHCamera::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHCamera>(
        [&](LHCamera* camera) { return camera->initWithDictionary(record, parent); });
}

bool LHCamera::isLHCamera(eng::Node* node)
{
    return dynamic_cast<LHCamera*>(node) != nullptr;
}

bool LHCamera::initWithDictionary(LHDictionary record, eng::Node* parent)
{
    if (!eng::Node::init()) return false;
    visitedOnce_ = false;
    // Added to the parent before anything is loaded, since the screen size and the world below are
    // looked up through this node's scene.
    if (parent) parent->addChild(this);
    loadGenericInfoFromDictionary(record);
    loadTransformationInfoFromDictionary(record);
    followed_.loadFromDictionary(record);
    active_ = record.boolForKey(LHCameraKey::kActiveCamera);
    restrictToGameWorld_ = record.boolForKey(LHCameraKey::kRestrictToGameWorld);
    createAnimationsFromDictionary(record);

    const eng::Size screen = screenSize();
    const eng::Vec2 p = getPosition();
    // Turns the loaded point into a game-world position that centres it at scale 1. On a 480 x 320
    // screen, a camera at (300, 200) gives (-60, -40), and the point then shows at (240, 160).
    const eng::Vec2 start(static_cast<float>(screen.width * 0.5 - p.x),
                          static_cast<float>(screen.height * 0.5 - p.y));
    eng::Node::setPosition(gameWorld() ? transformToRestrictivePosition(start) : start);

    LHScene* scene = LHScene::sceneOf(this);
    const eng::Rect world = scene ? scene->getGameWorldRect() : eng::Rect();
    const eng::Size gs(std::fabs(world.size.width), std::fabs(world.size.height));
    // The larger ratio is taken so that both sides stay covered. A 480 x 320 screen over a 960 x
    // 480 world gives 0.5 and 0.667; at 0.667 the world measures 640 x 320.
    minZoom_ = kDefaultMinZoom;
    // A world without extent along a side has no scale at which it covers the screen.
    if (restrictToGameWorld_ && gs.width > 0.0f && gs.height > 0.0f &&
        (screen.width < gs.width || screen.height < gs.height))
        minZoom_ = std::max(screen.height / gs.height, screen.width / gs.width);

    if (!record.hasKey(LHCameraKey::kOffset)) return true;
    usePinchOrScrollWheelToZoom_ = record.boolForKey(LHCameraKey::kZoomOnPinchOrScroll);
    lockX_ = record.boolForKey(LHCameraKey::kLockX);
    lockY_ = record.boolForKey(LHCameraKey::kLockY);
    importantArea_ = record.sizeForKey(LHCameraKey::kImportantArea);
    smoothMovement_ = record.boolForKey(LHCameraKey::kSmoothMovement);
    offset_ = record.pointForKey(LHCameraKey::kOffset);
    // Comes last, because placing the world reads the locks and the offset loaded above.
    setZoomValue(record.floatForKey(LHCameraKey::kZoomValue));
    return true;
}

LHGameWorldNode* LHCamera::gameWorld()
{
    LHScene* scene = LHScene::sceneOf(this);
    LHGameWorldNode* gw = scene ? scene->getGameWorldNode() : nullptr;
    // Asked on each visit, so the missing game world is logged once per camera.
    if (!gw && !toldNoGameWorld_) {
        eng::log(LHCameraMessages::kCameraWithoutGameWorld, getName().c_str());
        toldNoGameWorld_ = true;
    }
    return gw;
}

eng::Size LHCamera::screenSize()
{
    LHScene* scene = LHScene::sceneOf(this);
    return scene ? scene->getContentSize() : eng::Size();
}

float LHCamera::progress(std::uint64_t startTime, float duration) const
{
    // A look or zoom without a duration is over as soon as it starts.
    if (!(duration > 0.0f)) return 1.0f;
    // Not held to 1, so callers must treat 1 or more as finished. The clock and the duration must
    // use the same unit.
    return static_cast<float>(clock_() - startTime) / duration;
}

void LHCamera::setActive(bool active)
{
    if (LHScene* scene = LHScene::sceneOf(this))
        for (LHCamera* camera : scene->getChildrenOfType<LHCamera>())
            camera->resetActiveState();
    // Set after the loop, which may have reset this camera too. Passing false therefore leaves the
    // scene's cameras reset, and setSceneView returns at once.
    active_ = active;
    setSceneView();
}

eng::Node* LHCamera::followedNode()
{
    return followed_.get(this);
}

void LHCamera::followNode(eng::Node* node)
{
    followed_.follow(node);
}

float LHCamera::getZoomValue()
{
    LHGameWorldNode* gw = gameWorld();
    return gw ? gw->getScale() : 1.0f;
}

// Takes effect at once and does not apply the minZoom_ floor that startZoom and the pinch use.
void LHCamera::setZoomValue(float zoom)
{
    LHGameWorldNode* gw = gameWorld();
    if (!gw) return;
    const eng::Vec2 r = transformToRestrictivePosition(getPosition());
    gw->setScale(zoom);
    gw->setPosition(r);
}

void LHCamera::startZoom(float target, float duration)
{
    LHGameWorldNode* gw = gameWorld();
    // Only an active camera moves a zoom forward, in setSceneView, so no zoom is started for
    // another one.
    if (!active_ || !gw) return;
    zooming_ = true;
    zoomDuration_ = duration;
    // Starts from the scale of this moment, so a new zoom takes over smoothly from one still
    // running.
    zoomStart_ = gw->getScale();
    zoomTarget_ = std::max(target, minZoom_);
    zoomStartTime_ = clock_();
}

void LHCamera::zoomByValueInSeconds(float delta, float duration)
{
    LHGameWorldNode* gw = gameWorld();
    if (gw) startZoom(gw->getScale() + delta, duration);
}

void LHCamera::zoomToValueInSeconds(float value, float duration)
{
    startZoom(value, duration);
}

void LHCamera::pinchZoomWithScaleDeltaAndCenter(float delta, const eng::Vec2& centre)
{
    LHGameWorldNode* gw = gameWorld();
    if (!gw) return;
    const float zoom = std::max(gw->getScale() + delta, minZoom_);
    // Must be read before the scale changes: this is the world point under the pinch, which should
    // stay where it is on the screen. With the point at x = 100 and the scale going from 1 to 1.5,
    // it would move from 100 to 150, so the position is shifted by -50. setPosition may still
    // correct the result.
    const eng::Vec2 a = gw->convertToNodeSpaceAR(centre);
    const eng::Vec2 before = a * gw->getScale();
    gw->setScale(zoom);
    const eng::Vec2 after = a * gw->getScale();
    setPosition(getPosition() + (before - after));
    performVisit();
}

void LHCamera::lookAtPositionInSeconds(const eng::Vec2& target, float duration)
{
    // A look holds its target after its duration has passed. lookingAt_ is cleared when a reset
    // has run out, so another look is refused until then.
    if (lookingAt_) {
        eng::log("%s", LHCameraMessages::kAlreadyLooking);
        return;
    }
    lookTarget_ = target;
    lookStart_ = lookPosition_;
    lookStartTime_ = clock_();
    lookDuration_ = duration;
    lookingAt_ = true;
}

void LHCamera::lookAtNodeInSeconds(eng::Node* node, float duration)
{
    if (lookingAt_) {
        eng::log("%s", LHCameraMessages::kAlreadyLooking);
        return;
    }
    // The node's place is read again on every update, so a moving node stays the target.
    lookTargetNode_.reset(node);
    lookStart_ = lookPosition_;
    lookStartTime_ = clock_();
    lookDuration_ = duration;
    lookingAt_ = true;
}

void LHCamera::resetLookAt()
{
    resetLookAtInSeconds(0.0f);
}

void LHCamera::resetLookAtInSeconds(float duration)
{
    if (!lookingAt_) {
        eng::log("%s", LHCameraMessages::kNoLookToReset);
        return;
    }
    lookStart_ = lookTarget_;
    // Read before the node is let go below, so that the return starts from where the node is now.
    if (eng::Node* node = lookTargetNode_.get()) {
        if (LHGameWorldNode* gw = gameWorld()) lookStart_ = anchorInGameWorld(node, gw);
    }
    // Without this the next update would overwrite lookTarget_ with the node's place.
    lookTargetNode_.reset();
    lookTarget_ = requestedPosition_;
    lookStartTime_ = clock_();
    lookDuration_ = duration;
    lookingAt_ = true;
    // lookingAt_ stays set as well; transformToRestrictivePosition clears both flags when the time
    // is up.
    resettingLook_ = true;
}

void LHCamera::setPosition(const eng::Vec2& position)
{
    if (!active_) {
        eng::Node::setPosition(position);
        return;
    }
    eng::Vec2 r = transformToRestrictivePosition(position);
    // A locked axis takes the caller's value as it stands, in place of the one worked out by
    // following, looking or the world's limits.
    if (lockX_) r.x = position.x;
    if (lockY_) r.y = position.y;
    eng::Node::setPosition(r);
}

eng::Vec2 LHCamera::anchorInGameWorld(eng::Node* node, LHGameWorldNode* gameWorld) const
{
    // Goes through world space, so the node may sit at any depth below the game world or outside
    // it.
    return gameWorld->convertToNodeSpaceAR(node->convertToWorldSpaceAR(eng::Vec2()));
}

// Not a pure calculation: it records the position asked for and the point looked at, which later
// looks start from, and it ends a reset whose time is up. Each stage below may replace the result
// of the one before.
eng::Vec2 LHCamera::transformToRestrictivePosition(const eng::Vec2& position)
{
    eng::Vec2 r = position;
    lookPosition_ = position;
    requestedPosition_ = position;
    LHGameWorldNode* gw = gameWorld();
    if (!gw) return r;
    const float s = gw->getScale();
    const eng::Size screen = screenSize();
    const eng::Vec2 half(screen.width * 0.5f, screen.height * 0.5f);
    if (eng::Node* f = followedNode()) {
        const eng::Vec2 q = f->getParent() == gw ? f->getPosition() : anchorInGameWorld(f, gw);
        lookPosition_ = q;
        // Puts q at the middle of the screen. With half a width of 240, q.x = 400 and scale 2, x
        // becomes -560, and the node shows at -560 + 800 = 240.
        const eng::Vec2 c = half - q * s;
        if (!lockX_) r.x = c.x - importantAreaOffset_.x;
        if (!lockY_) r.y = c.y - importantAreaOffset_.y;
        // The offset is a fraction of the screen: 0.1 on a width of 480 shifts the world 48 to the
        // right, on a locked axis too.
        r.x += offset_.x * screen.width;
        r.y += offset_.y * screen.height;
    }
    // Looks and resets share one start time and duration, since a reset restarts both.
    const float t = progress(lookStartTime_, lookDuration_);
    if (lookingAt_) {
        if (eng::Node* node = lookTargetNode_.get()) lookTarget_ = anchorInGameWorld(node, gw);
        const eng::Vec2 v = t >= 1.0f ? lookTarget_ : lookStart_ + (lookTarget_ - lookStart_) * t;
        lookPosition_ = v;
        r = half - v * s;
    }
    // During a reset both flags are set, so this replaces the position the look has just given.
    // Once the flags are cleared, the next call no longer applies either stage.
    if (resettingLook_) {
        eng::Vec2 v = lookStart_ + (requestedPosition_ - lookStart_) * t;
        if (t >= 1.0f) {
            v = lookTarget_;
            resettingLook_ = false;
            lookingAt_ = false;
            lookTargetNode_.reset();
        }
        lookPosition_ = v;
        r = half - v * s;
    }
    LHScene* scene = LHScene::sceneOf(this);
    const eng::Rect world = scene ? scene->getGameWorldRect() : eng::Rect();
    // A rect equal to the default one means that no world limits are known.
    if (restrictToGameWorld_ && !(world == eng::Rect())) r = restrictToWorld(r, s);
    return r;
}

// Needs a scene, which the caller has made sure of. The rect's origin is its top left corner and
// its height is negative, so y + height is the bottom edge.
eng::Vec2 LHCamera::restrictToWorld(eng::Vec2 r, float scale)
{
    LHScene* scene = LHScene::sceneOf(this);
    const eng::Rect world = scene->getGameWorldRect();
    const double s = scale;
    const double x = world.origin.x * s;
    const double y = world.origin.y * s;
    const double width = world.size.width * s;
    const double height = world.size.height * s;
    const eng::Size screen = screenSize();
    const double halfW = screen.width * 0.5;
    const double halfH = screen.height * 0.5;
    double rx = r.x;
    double ry = r.y;
    // The right edge reaches the screen's right edge; the left edge wins for a narrow world.
    if (rx < halfW - ((x + width) - halfW)) rx = halfW - ((x + width) - halfW);
    // For a world from 0 to 960 on a screen 480 wide, x stays between -480 and 0.
    if (rx > halfW - (x + halfW)) rx = halfW - (x + halfW);
    // The bottom edge reaches the screen's bottom; the top edge wins for a low world.
    if (ry > halfH - ((y + height) + halfH)) ry = halfH - ((y + height) + halfH);
    // For a top edge at 640, a height of -640 and a screen 320 high, y stays between -320 and 0.
    if (ry < halfH - (y - halfH)) ry = halfH - (y - halfH);
    return eng::Vec2(static_cast<float>(rx), static_cast<float>(ry));
}

void LHCamera::setSceneView()
{
    if (!active_) return;
    LHGameWorldNode* gw = gameWorld();
    if (!gw) return;
    const eng::Vec2 r = transformToRestrictivePosition(getPosition());
    if (zooming_) {
        const float t = progress(zoomStartTime_, zoomDuration_);
        zoomTarget_ = std::max(zoomTarget_, minZoom_);
        gw->setScale(zoomStart_ + (zoomTarget_ - zoomStart_) * std::min(t, 1.0f));
        if (t >= 1.0f) {
            // Sets the exact target, which the interpolation may miss by rounding.
            gw->setScale(zoomTarget_);
            zooming_ = false;
        }
    }
    gw->setPosition(r);
}

// Moves a followed node off the centre towards the side it comes from, leaving more view ahead.
// The node shows at half the screen minus the offset. With an area width of 0.5 on a 480 screen, a
// node turning from left to right gets the target 120; its offset goes from -120 to 120 as it
// moves, and it settles at x = 120 instead of 360.
void LHCamera::easeImportantArea(const eng::Vec2& q)
{
    const eng::Size screen = screenSize();
    // The zero vector stands for no position seen yet, and the offset then starts at one corner of
    // the area.
    if (same(lastFollowedPosition_, eng::Vec2())) {
        lastFollowedPosition_ = q;
        importantAreaOffset_ = eng::Vec2(-importantArea_.width * screen.width * 0.5f,
                                         importantArea_.height * screen.height * 0.5f);
    }
    if (!same(q, lastFollowedPosition_)) {
        const eng::Vec2 d = q - lastFollowedPosition_;
        eng::Vec2& offset = importantAreaOffset_;
        const eng::Vec2& target = importantAreaTarget_;
        if (easingX_) {
            const float previous = offset.x;
            offset.x += d.x;
            // Halves the step: a movement of 10 shifts the offset by 5.
            if (smoothMovement_) offset.x = smoothed(offset.x, previous);
            if ((directionX_ > 0 && offset.x < target.x) || (directionX_ <= 0 && offset.x > target.x)) {
                offset.x = target.x;
                easingX_ = false;
            }
        }
        // Checked after the easing, so a new target takes effect from the next movement.
        if (reverses(d.x, lastFollowedDelta_.x)) {
            // Holds the sign opposite to the movement, and the target's minus sign turns it back:
            // moving right gives -1 and a positive target. The vertical axis below uses the
            // movement's own sign.
            directionX_ = d.x >= 0 ? -1.0f : 1.0f;
            importantAreaTarget_.x = static_cast<float>(
                -importantArea_.width * static_cast<double>(screen.width) * 0.5 * directionX_);
            easingX_ = true;
        }
        if (easingY_) {
            const float previous = offset.y;
            offset.y += d.y;
            if (smoothMovement_) offset.y = smoothed(offset.y, previous);
            if ((directionY_ > 0 && offset.y > target.y) || (directionY_ <= 0 && offset.y < target.y)) {
                offset.y = target.y;
                easingY_ = false;
            }
        }
        if (reverses(d.y, lastFollowedDelta_.y)) {
            directionY_ = d.y >= 0 ? 1.0f : -1.0f;
            importantAreaTarget_.y = static_cast<float>(
                importantArea_.height * static_cast<double>(screen.height) * 0.5 * directionY_);
            easingY_ = true;
        }
        lastFollowedDelta_ = d;
    }
    lastFollowedPosition_ = q;
}

void LHCamera::performVisit()
{
    if (!active_) return;
    if (!gameWorld()) return;
    eng::Node* f = followedNode();
    // Comes before the position is worked out, which reads the offset changed here.
    if (f) easeImportantArea(f->getPosition());
    visitActiveAnimation();
    if (f) setPosition(transformToRestrictivePosition(f->getPosition()));
    // Hands the result to the game world and moves a running zoom forward, with or without a
    // followed node.
    setSceneView();
}

void LHCamera::visit(eng::Renderer* renderer, const eng::Mat4& parentTransform, bool parentDirty)
{
    // Runs before drawing, and also without a renderer, so the camera can be updated without being
    // drawn.
    performVisit();
    if (renderer) eng::Node::visit(renderer, parentTransform, parentDirty);
    visitedOnce_ = true;
}
