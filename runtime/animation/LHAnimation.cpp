/*
 * Plays one animation on a node: a record becomes properties with key frames, and each new time
 * poses the node, its descendants or its bones from the key frames around it. A time given as a
 * step, a value or a frame number ends up in setCurrentTime(), which poses first and then handles
 * the end of a pass, the repetitions and the scene's callbacks. animateNodeToTime() walks the
 * properties, updateNodeWithAnimationProperty() finds the frames and the kind, and the pose
 * helpers mix the values. Times are worked out by dividing by fps_, so playable_ must hold before
 * anything is posed.
 */
#include "runtime/animation/LHAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/RetainedSnapshot.h"
#include "runtime/animation/LHAnimationMessages.h"
#include "runtime/animation/LHAnimationProperty.h"
#include "runtime/animation/LHAnimationRecordKeys.h"
#include "runtime/animation/LHChildrenOpacitiesProperty.h"
#include "runtime/animation/LHChildrenPositionsProperty.h"
#include "runtime/animation/LHChildrenRotationsProperty.h"
#include "runtime/animation/LHChildrenScalesProperty.h"
#include "runtime/animation/LHNodeAnimationProtocol.h"
#include "runtime/animation/LHOpacityFrame.h"
#include "runtime/animation/LHOpacityProperty.h"
#include "runtime/animation/LHPositionFrame.h"
#include "runtime/animation/LHPositionProperty.h"
#include "runtime/animation/LHRootBoneProperty.h"
#include "runtime/animation/LHRotationFrame.h"
#include "runtime/animation/LHRotationProperty.h"
#include "runtime/animation/LHScaleFrame.h"
#include "runtime/animation/LHScaleProperty.h"
#include "runtime/animation/LHSpriteFrame.h"
#include "runtime/animation/LHSpriteFrameProperty.h"
#include "runtime/bones/LHBone.h"
#include "runtime/bones/LHBoneFrame.h"
#include "runtime/bones/LHBoneFrameInfo.h"
#include "runtime/data/LHTextForms.h"
#include "runtime/nodes/LHNodeProtocol.h"
#include "runtime/nodes/LHSprite.h"
#include "runtime/scene/LHScene.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Null for a null pointer as well as for an object that is no engine node, so testing the result
// covers both.
eng::Node* engineNodeOf(LHNodeAnimationProtocol* node)
{
    return dynamic_cast<eng::Node*>(node);
}

// The two key frames around a time, of one frame kind, and how far the time lies between them.
// Without an end frame (at or after the last key frame) the begin frame holds as it is.
template <class F> struct FramePair {
    // Borrowed from the property's key frame list, which holds the references; a pair is meant to
    // live no longer than the call that made it.
    const F* begin = nullptr;
    const F* end = nullptr;
    // 0 at the begin frame, 1 at the end frame; it stays 0 when there is no end frame.
    double p = 0.0;
};

// Seconds at which a frame lies: frame 45 at 30 fps gives 1.5. It multiplies by the reciprocal
// just as totalTime() does, so a key frame on the last frame comes out equal to the time
// animateNodeToTime() clamps to and is still reached.
float frameTime(const LHFrame* frame, float fps)
{
    return static_cast<float>(frame->frameNumber()) * (1.0f / fps);
}

// False when there is no begin frame or it is of another kind, and then nothing is posed. An end
// frame of another kind is dropped and the begin frame holds.
template <class F> bool pairOf(float t, LHFrame* begin, LHFrame* end, float fps, FramePair<F>& out)
{
    out.begin = dynamic_cast<const F*>(begin);
    out.end = end != begin ? dynamic_cast<const F*>(end) : nullptr;
    if (out.begin && out.end) {
        const float from = frameTime(out.begin, fps);
        // The frame search gives begin <= t < end, so the divisor is above 0 and p lies between 0
        // and 1.
        out.p = static_cast<double>(t - from) / static_cast<double>(frameTime(out.end, fps) - from);
    }
    return out.begin != nullptr;
}

// Linear and not clamped, so it relies on the range of p: 10 to 20 at 0.25 gives 12.5.
double mix(double from, double to, double p)
{
    return from + (to - from) * p;
}

// The shorter way round: 350 to 10 turns forward by 20.
double mixAngle(double from, double to, double p)
{
    // For 350 to 10: -340 + 540 = 200, less 180 is 20. For 10 to 350: 340 + 540 = 880, which
    // leaves 160, less 180 is -20. Adding 540 keeps the outer fmod's input positive, since the
    // inner one may be negative. An exact half turn comes out as -180. The result is not wrapped:
    // 350 to 10 at 0.5 gives 360.
    const double d = std::fmod(std::fmod(to - from, 360.0) + 540.0, 360.0) - 180.0;
    return from + d * p;
}

eng::Vec2 mixPoint(eng::Vec2 from, eng::Vec2 to, double p)
{
    return {static_cast<float>(mix(from.x, to.x, p)), static_cast<float>(mix(from.y, to.y, p))};
}

// The engine node of `target` and its uuid, when it carries the node protocol.
eng::Node* protocolNode(LHNodeAnimationProtocol* target, std::string& uuid)
{
    eng::Node* node = engineNodeOf(target);
    const LHNodeProtocol* protocol = LHNodeProtocol::LHGetNodeProtocol(node);
    // uuid is written only when a node is returned, so callers test the node before using it.
    if (!protocol) return nullptr;
    uuid = protocol->getUuid();
    return node;
}

// Values are looked up by the node's uuid, so one frame can serve many nodes. They are mixed as
// stored, and y changes sign only afterwards: {10, 20} goes into convertFramePosition() as {10,
// -20}.
void posePosition(const LHAnimation& animation, const FramePair<LHPositionFrame>& f, eng::Node* node,
                  const std::string& uuid)
{
    eng::Vec2 at = f.begin->positionForUUID(uuid);
    if (f.end) at = mixPoint(at, f.end->positionForUUID(uuid), f.p);
    node->setPosition(animation.convertFramePosition(eng::Vec2(at.x, -at.y), node));
}

void poseRotation(const FramePair<LHRotationFrame>& f, eng::Node* node, const std::string& uuid)
{
    const float from = f.begin->rotationForUUID(uuid);
    node->setRotation(f.end ? static_cast<float>(mixAngle(from, f.end->rotationForUUID(uuid), f.p)) : from);
}

void poseScale(const FramePair<LHScaleFrame>& f, eng::Node* node, const std::string& uuid)
{
    // The Size is just a carrier here: width is the x factor and height the y factor.
    const eng::Size from = f.begin->scaleForUUID(uuid);
    eng::Size scale = from;
    if (f.end) {
        const eng::Size to = f.end->scaleForUUID(uuid);
        scale = eng::Size(static_cast<float>(mix(from.width, to.width, f.p)),
                          static_cast<float>(mix(from.height, to.height, f.p)));
    }
    node->setScaleX(scale.width);
    node->setScaleY(scale.height);
}

// Negative values read as 0, as colour channels do; from 256 on only the low 8 bits count.
void poseOpacity(const FramePair<LHOpacityFrame>& f, eng::Node* node, const std::string& uuid)
{
    const float from = f.begin->opacityForUUID(uuid);
    const double opacity = f.end ? mix(from, f.end->opacityForUUID(uuid), f.p) : from;
    node->setOpacity(LHTextForms::lowByte(opacity));
}

// Every protocol-carrying descendant of `target` in pre-order that `property` has no
// subproperty for. The list is retained: a setter may run code that removes nodes.
template <class Pose>
void forEachChildWithoutSubproperty(LHNodeAnimationProtocol* target, LHAnimationProperty* property, Pose pose)
{
    LHNodeProtocol* protocol = LHNodeProtocol::LHGetNodeProtocol(engineNodeOf(target));
    if (!protocol) return;
    const eng::RetainedSnapshot<eng::Node> descendants(protocol->getChildrenOfType<eng::Node>());
    for (eng::Node* child : descendants) {
        const LHNodeProtocol* childProtocol = LHNodeProtocol::LHGetNodeProtocol(child);
        if (!childProtocol) continue;
        const std::string uuid = childProtocol->getUuid();
        // A child with its own subproperty is posed by that one. animateNodeToTime() runs
        // subproperties before their property, so posing the child here as well would overwrite
        // its own values.
        if (property->subpropertyForUUID(uuid)) continue;
        pose(child, uuid);
    }
}

} // namespace

LHAnimation* LHAnimation::createWithDictionary(LHDictionary record, LHNodeAnimationProtocol* node)
{
    return eng::create<LHAnimation>([&](LHAnimation* a) { return a->initWithDictionary(record, node); });
}

bool LHAnimation::initWithDictionary(LHDictionary record, LHNodeAnimationProtocol* node)
{
    node_ = node;
    repetitions_ = record.intForKey(LHKey::kRepetitions);
    totalFrames_ = record.floatForKey(LHKey::kTotalFrames);
    name_ = record.stringForKey(LHKey::kAnimationName);
    active_ = record.boolForKey(LHKey::kActive);
    fps_ = record.floatForKey(LHKey::kFps);
    // Refuses 0, negative, infinite and NaN rates, since the time sums divide by fps_. The object
    // is still created, but setCurrentTime() then does nothing.
    playable_ = std::isfinite(fps_) && fps_ > 0.0f;
    if (!playable_) eng::log(LHMessages::kAnimationFpsInvalid, name_.c_str());
    const LHDictionary records = record.dictForKey(LHKey::kProperties);
    for (const std::string& key : records.allKeys()) {
        // A record that yields no property is left out, so the loops over properties_ need no null
        // test.
        if (LHAnimationProperty* property =
                LHAnimationProperty::createWithDictionary(records.dictForKey(key), this))
            properties_.emplace_back(property);
    }
    // Comes after the properties are filled, because restart() clears the marks on their key
    // frames. Nothing is posed yet; that waits for the first time change.
    if (active_ && playable_) {
        restart();
        animating_ = true;
    }
    currentRepetition_ = 0;
    currentTime_ = 0.0f;
    return true;
}

float LHAnimation::totalTime() const
{
    // 60 frames at 30 fps last 2 seconds.
    return playable_ ? totalFrames_ * (1.0f / fps_) : 0.0f;
}

float LHAnimation::currentFrame() const
{
    // The inverse of setCurrentFrame(), fractions included: 1.25 seconds at 30 fps is frame 37.5.
    // It can exceed totalFrames_, because currentTime_ is stored unclamped.
    return playable_ ? currentTime_ / (1.0f / fps_) : 0.0f;
}

void LHAnimation::setActive(bool on)
{
    active_ = on;
    if (node_) node_->setActiveAnimation(on ? this : nullptr);
}

// Rewinds without posing, so the node keeps its look until the next time change, and leaves
// animating_ as it is.
void LHAnimation::restart()
{
    resetOneShotFrames();
    currentTime_ = 0.0f;
    currentRepetition_ = 0;
}

void LHAnimation::resetOneShotFrames()
{
    resetOneShotFramesStartingFromFrameNumber(0);
}

void LHAnimation::resetOneShotFramesStartingFromFrameNumber(int frameNumber)
{
    for (const eng::RefPtr<LHAnimationProperty>& property : properties_) {
        for (const eng::RefPtr<LHFrame>& frame : property->keyFrames()) {
            // The given frame itself is included: with 10, a key frame at 10 may fire again while
            // one at 9 keeps its mark.
            if (frame->frameNumber() >= frameNumber) frame->setWasShot(false);
        }
    }
}

void LHAnimation::updateTimeWithDelta(float dt)
{
    // A stopped animation ignores steps, whereas updateTimeWithValue() and setCurrentFrame() pose
    // it in either state.
    if (animating_) setCurrentTime(currentTime_ + dt);
}

void LHAnimation::updateTimeWithValue(float t)
{
    setCurrentTime(t);
}

void LHAnimation::setCurrentFrame(float frame)
{
    // Frame 15 at 30 fps becomes 0.5 seconds. The test has to come before the division.
    if (playable_) updateTimeWithValue((1.0f / fps_) * frame);
}

void LHAnimation::setCurrentTime(float t)
{
    if (!playable_) return;
    // The scene's callbacks may remove the node (and with it this animation) from the tree.
    const eng::RefPtr<LHAnimation> self(this);
    // The node is held as well, because node_ is used again after the posing and around the
    // callbacks.
    const eng::RefPtr<eng::Node> holder(engineNodeOf(node_));
    // Stored with its overshoot, which the end test below needs; animateNodeToTime() clamps only
    // its own copy.
    currentTime_ = t;
    // Posed before the end is handled, so a step across the end still shows the last pose: with a
    // total of 2.0, going from 1.9 to 2.1 poses at 2.0 and then ends the pass.
    animateNodeToTime(t);
    // Landing exactly on the total time does not end the pass yet, only going beyond it. A time
    // set by hand on a stopped animation returns here and neither counts a repetition nor calls
    // the scene.
    if (!(currentTime_ > totalTime()) || !animating_) return;
    // Without overflow, even for the largest count a file may give.
    if (currentRepetition_ <= repetitions_ && currentRepetition_ < std::numeric_limits<int>::max())
        ++currentRepetition_;
    if (!didFinishAllRepetitions()) {
        // The overshoot is dropped: the next pass starts at 0.
        currentTime_ = 0.0f;
        // The marks are cleared before the scene is told, so its callback finds the new pass ready
        // to fire its sprite changes again.
        resetOneShotFrames();
        if (LHScene* s = scene()) s->didFinishedRepetitionOnAnimation(this);
    } else {
        // The node lets go before the callback runs. The other way round, an animation that the
        // callback makes active would be cleared again at once.
        if (node_) node_->setActiveAnimation(nullptr);
        if (LHScene* s = scene()) s->didFinishedPlayingAnimation(this);
    }
}

bool LHAnimation::didFinishAllRepetitions() const
{
    // With 2 repetitions the first overrun counts 1 and starts another pass, and the second counts
    // 2 and finishes. 0 repeats without end, and the counter then stops at 1.
    return repetitions_ != 0 && animating_ && currentRepetition_ >= repetitions_;
}

LHScene* LHAnimation::scene() const
{
    // Looked up each time rather than cached: a cached scene could outlive the node's stay in it.
    eng::Node* node = engineNodeOf(node_);
    return node ? LHScene::sceneOf(node) : nullptr;
}

// Turns a frame position, whose y the callers have already negated, into a position for the node.
// There are three cases: a camera, a node at the top level of the scene, and a child of some other
// node.
eng::Vec2 LHAnimation::convertFramePosition(eng::Vec2 point, eng::Node* node) const
{
    LHScene* s = scene();
    const LHNodeProtocol* protocol = LHNodeProtocol::LHGetNodeProtocol(node);
    if (protocol && protocol->isCamera()) {
        const eng::Size size = s ? s->getContentSize() : eng::Size();
        // The camera moves against the point, measured from half the scene's size: with 960 by
        // 640, {100, -200} gives {380, -120}.
        return {size.width * 0.5f - point.x, -size.height * 0.5f - point.y};
    }
    eng::Node* parent = node->getParent();
    // A node without a parent counts as top level too, but gets no design height added below.
    const bool topLevel = !parent || (s && (parent == s || parent == s->getGameWorldNode() ||
                                            parent == s->getUINode() || parent == s->getBackUINode()));
    if (topLevel) {
        // Adding the design height turns a distance down from the top into a height above the
        // bottom: with a height of 640 and no offset, a stored y of 200 arrives as -200 and
        // becomes 440.
        eng::Vec2 result = point + (s ? s->getDesignOffset() : eng::Vec2());
        if (parent && s) result.y += s->getDesignResolutionSize().height;
        return result;
    }
    const eng::Size size = parent->getContentSize();
    // A child's frame values count from the middle of its parent: in a parent of 100 by 50, {10,
    // -5} becomes {60, 20}.
    return {point.x + size.width * 0.5f, point.y + size.height * 0.5f};
}

void LHAnimation::animateNodeToTime(float t)
{
    // Once all repetitions are done, a running animation poses no more and the node keeps its last
    // pose. That pose still gets through, because setCurrentTime() raises the count only after
    // calling this.
    if (didFinishAllRepetitions() || !node_) return;
    t = std::min(t, totalTime());
    // Goes from last to first, so where two properties set the same value, the one earlier in the
    // list has the last word.
    for (auto it = properties_.rbegin(); it != properties_.rend(); ++it) {
        LHAnimationProperty* property = it->get();
        for (LHAnimationProperty* sub : property->allSubproperties())
            updateNodeWithAnimationProperty(sub, t);
        updateNodeWithAnimationProperty(property, t);
    }
}

void LHAnimation::updateNodeWithAnimationProperty(LHAnimationProperty* property, float t)
{
    const auto& frames = property->keyFrames();
    if (frames.empty()) return;
    LHFrame* begin = nullptr;
    LHFrame* end = nullptr;
    // In stored order, as the file gives them, sorted or not.
    for (const eng::RefPtr<LHFrame>& frame : frames) {
        // With key frames at 0, 10 and 20, a time on frame 10 gives begin 10 and end 20. After 20
        // there is no end and the last frame holds; before the first key frame there is no begin,
        // so nothing is posed.
        if (frameTime(frame.get(), fps_) <= t) {
            begin = frame.get();
        } else {
            end = frame.get();
            break;
        }
    }
    // A subproperty whose node has gone poses nothing (never the animated node in its place).
    LHNodeAnimationProtocol* target = property->isSubproperty() ? property->subpropertyNode() : node_;
    if (!target) return;

    // Each children kind is asked before its plain kind, so a property that answered to both would
    // pose the descendants. Keep that order when adding a kind.
    if (LHChildrenPositionsProperty::isLHChildrenPositionsProperty(property)) {
        animateNodeChildrenPositionsToTime(t, begin, end, target, property);
    } else if (LHPositionProperty::isLHPositionProperty(property)) {
        animateNodePositionToTime(t, begin, end, target);
    } else if (LHRootBoneProperty::isLHRootBoneProperty(property)) {
        animateRootBonesToTime(t, begin, end, target);
    } else if (LHChildrenRotationsProperty::isLHChildrenRotationsProperty(property)) {
        animateNodeChildrenRotationsToTime(t, begin, end, target, property);
    } else if (LHRotationProperty::isLHRotationProperty(property)) {
        animateNodeRotationToTime(t, begin, end, target);
    } else if (LHChildrenScalesProperty::isLHChildrenScalesProperty(property)) {
        animateNodeChildrenScalesToTime(t, begin, end, target, property);
    } else if (LHScaleProperty::isLHScaleProperty(property)) {
        animateNodeScaleToTime(t, begin, end, target);
    } else if (LHChildrenOpacitiesProperty::isLHChildrenOpacitiesProperty(property)) {
        animateNodeChildrenOpacitiesToTime(t, begin, end, target, property);
    } else if (LHOpacityProperty::isLHOpacityProperty(property)) {
        animateNodeOpacityToTime(t, begin, end, target);
    } else if (LHSpriteFrameProperty::isLHSpriteFrameProperty(property)) {
        animateSpriteFrameChangeWithFrame(begin, target);
    }
}

// Position, rotation, scale and opacity share this shape: the node must carry the protocol and the
// begin frame must be of the right kind, or the node stays as it is.
void LHAnimation::animateNodePositionToTime(float t, LHFrame* begin, LHFrame* end,
                                            LHNodeAnimationProtocol* target)
{
    FramePair<LHPositionFrame> f;
    std::string uuid;
    eng::Node* node = protocolNode(target, uuid);
    if (node && pairOf(t, begin, end, fps_, f)) posePosition(*this, f, node, uuid);
}

void LHAnimation::animateNodeChildrenPositionsToTime(float t, LHFrame* begin, LHFrame* end,
                                                     LHNodeAnimationProtocol* target,
                                                     LHAnimationProperty* property)
{
    FramePair<LHPositionFrame> f;
    // One pair serves all the children, since the time is the same for them and only the uuid
    // differs.
    if (!pairOf(t, begin, end, fps_, f)) return;
    forEachChildWithoutSubproperty(target, property, [&](eng::Node* child, const std::string& uuid) {
        posePosition(*this, f, child, uuid);
    });
}

void LHAnimation::animateNodeRotationToTime(float t, LHFrame* begin, LHFrame* end,
                                            LHNodeAnimationProtocol* target)
{
    FramePair<LHRotationFrame> f;
    std::string uuid;
    eng::Node* node = protocolNode(target, uuid);
    if (node && pairOf(t, begin, end, fps_, f)) poseRotation(f, node, uuid);
}

void LHAnimation::animateNodeChildrenRotationsToTime(float t, LHFrame* begin, LHFrame* end,
                                                     LHNodeAnimationProtocol* target,
                                                     LHAnimationProperty* property)
{
    FramePair<LHRotationFrame> f;
    if (!pairOf(t, begin, end, fps_, f)) return;
    forEachChildWithoutSubproperty(
        target, property, [&](eng::Node* child, const std::string& uuid) { poseRotation(f, child, uuid); });
}

void LHAnimation::animateNodeScaleToTime(float t, LHFrame* begin, LHFrame* end,
                                         LHNodeAnimationProtocol* target)
{
    FramePair<LHScaleFrame> f;
    std::string uuid;
    eng::Node* node = protocolNode(target, uuid);
    if (node && pairOf(t, begin, end, fps_, f)) poseScale(f, node, uuid);
}

void LHAnimation::animateNodeChildrenScalesToTime(float t, LHFrame* begin, LHFrame* end,
                                                  LHNodeAnimationProtocol* target,
                                                  LHAnimationProperty* property)
{
    FramePair<LHScaleFrame> f;
    if (!pairOf(t, begin, end, fps_, f)) return;
    forEachChildWithoutSubproperty(
        target, property, [&](eng::Node* child, const std::string& uuid) { poseScale(f, child, uuid); });
}

void LHAnimation::animateNodeOpacityToTime(float t, LHFrame* begin, LHFrame* end,
                                           LHNodeAnimationProtocol* target)
{
    FramePair<LHOpacityFrame> f;
    std::string uuid;
    eng::Node* node = protocolNode(target, uuid);
    if (node && pairOf(t, begin, end, fps_, f)) poseOpacity(f, node, uuid);
}

void LHAnimation::animateNodeChildrenOpacitiesToTime(float t, LHFrame* begin, LHFrame* end,
                                                     LHNodeAnimationProtocol* target,
                                                     LHAnimationProperty* property)
{
    FramePair<LHOpacityFrame> f;
    if (!pairOf(t, begin, end, fps_, f)) return;
    forEachChildWithoutSubproperty(
        target, property, [&](eng::Node* child, const std::string& uuid) { poseOpacity(f, child, uuid); });
}

void LHAnimation::animateRootBonesToTime(float t, LHFrame* begin, LHFrame* end,
                                         LHNodeAnimationProtocol* target)
{
    LHBone* root = dynamic_cast<LHBone*>(engineNodeOf(target));
    FramePair<LHBoneFrame> f;
    // A bone that is not a root is left alone: the root poses its whole skeleton from here.
    if (!root || !root->isRoot() || !pairOf(t, begin, end, fps_, f)) return;
    // Both poses of a bone, or the begin pose alone after the last key frame; false when the
    // frames do not have what it takes.
    const auto poseOf = [&f](const std::string& name, float& rotation, eng::Vec2& position) {
        const LHBoneFrameInfo* from = f.begin->boneFrameInfoForBoneNamed(name);
        if (!f.end) {
            if (!from) return false;
            rotation = from->rotation();
            position = from->position();
            return true;
        }
        const LHBoneFrameInfo* to = f.end->boneFrameInfoForBoneNamed(name);
        // Between two key frames a bone must be in both, so one named in just one of them keeps
        // its present pose. False leaves the outputs unwritten.
        if (!from || !to) return false;
        rotation = static_cast<float>(mixAngle(from->rotation(), to->rotation(), f.p));
        position = mixPoint(from->position(), to->position(), f.p);
        return true;
    };
    float rotation = 0.0f;
    eng::Vec2 position;
    // Collected and retained before the root is posed, so that the loop below works on a fixed
    // list.
    const eng::RetainedSnapshot<LHBone> bones(root->getChildrenOfType<LHBone>());
    if (poseOf(LHKey::kRootBonePose, rotation, position)) {
        const eng::Vec2 at = convertFramePosition(eng::Vec2(position.x, -position.y), root);
        root->setRotation(rotation);
        root->setPosition(at);
    }
    for (LHBone* bone : bones) {
        // When poseOf returns true it has written both values, so nothing is carried over from the
        // bone before.
        if (!poseOf(bone->getName(), rotation, position)) continue;
        bone->setRotation(rotation);
        // A rigid bone takes the rotation but keeps its own position.
        if (!bone->getIsRigid())
            bone->setPosition(convertFramePosition(eng::Vec2(position.x, -position.y), bone));
    }
}

void LHAnimation::animateSpriteFrameChangeWithFrame(LHFrame* begin, LHNodeAnimationProtocol* target)
{
    LHSprite* sprite = dynamic_cast<LHSprite*>(engineNodeOf(target));
    LHSpriteFrame* frame = dynamic_cast<LHSpriteFrame*>(begin);
    // Only the begin frame counts, as pictures cannot be mixed. If one step passes several key
    // frames, just the last of them is shown.
    if (!sprite || !frame) return;
    if (!animating_) {
        // Time set by hand: shown at every call, the fired flag left alone.
        sprite->setSpriteFrame(frame->spriteFrameName());
        return;
    }
    // While playing, the same begin frame comes back at step after step; the mark lets it set the
    // picture once per pass, until resetOneShotFrames() clears it.
    if (frame->wasShot()) return;
    sprite->setSpriteFrame(frame->spriteFrameName());
    frame->setWasShot(true);
}
