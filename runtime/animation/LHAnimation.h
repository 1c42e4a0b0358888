#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "runtime/animation/LHAnimationProperty.h"
#include "runtime/data/LHDictionary.h"

#include <string>
#include <vector>

namespace eng {
class Node;
}
class LHFrame;
class LHNodeAnimationProtocol;
class LHScene;

// A named key-frame timeline of one node: its properties are posed by interpolating between
// the two key frames around the current time. Times in seconds; a frame lasts 1/fps seconds.
// When a pass ends the node's scene is told: didFinishedRepetitionOnAnimation while passes are
// left, didFinishedPlayingAnimation after the last one (then the animation leaves its node).
class LHAnimation : public eng::Ref {
public:
    // Null when the initialiser fails.
    static LHAnimation* createWithDictionary(LHDictionary record, LHNodeAnimationProtocol* node);
    // Reads the record and its properties; an active record restarts and runs. Poses nothing.
    // A record without a positive "fps" is logged once and never plays.
    virtual bool initWithDictionary(LHDictionary record, LHNodeAnimationProtocol* node);

    // The node the animation belongs to; null once that node is gone. Not retained.
    LHNodeAnimationProtocol* node() const { return node_; }
    // Called by the node as it goes.
    void detachFromNode() { node_ = nullptr; }
    std::string name() const { return name_; }
    bool isActive() const { return active_; }
    int repetitions() const { return repetitions_; }
    // Passes completed so far.
    int currentRepetition() const { return currentRepetition_; }
    float fps() const { return fps_; }
    float currentTime() const { return currentTime_; }
    bool animating() const { return animating_; }
    void setAnimating(bool animating) { animating_ = animating; }
    float totalTime() const;
    float currentFrame() const;
    const std::vector<eng::RefPtr<LHAnimationProperty>>& properties() const { return properties_; }

    // Stores the flag, then makes this the node's active animation (true) or leaves the node
    // without one (false). Time and repetition count stay as they were.
    void setActive(bool on);
    // Re-arms the one-shot frames and goes back to time 0 and no passes.
    void restart();
    void resetOneShotFrames();
    // Clears the fired flag of the animation's own key frames from frame `frameNumber` on.
    void resetOneShotFramesStartingFromFrameNumber(int frameNumber);

    // Advances by `dt` seconds while animating.
    void updateTimeWithDelta(float dt);
    // Sets the time whether animating or not.
    void updateTimeWithValue(float t);
    void setCurrentFrame(float frame);
    // Poses the node at `t`, then ends the pass when `t` is past the total time.
    void setCurrentTime(float t);
    bool didFinishAllRepetitions() const;

    // The scene that holds the node; null while the node is on no scene.
    LHScene* scene() const;
    // A key-frame point (design points, y already negated) to the position of `node` in its parent.
    eng::Vec2 convertFramePosition(eng::Vec2 point, eng::Node* node) const;

    // Posing.
    void animateNodeToTime(float t);
    void updateNodeWithAnimationProperty(LHAnimationProperty* property, float t);
    void animateNodePositionToTime(float t, LHFrame* begin, LHFrame* end, LHNodeAnimationProtocol* target);
    void animateNodeChildrenPositionsToTime(float t, LHFrame* begin, LHFrame* end,
                                            LHNodeAnimationProtocol* target, LHAnimationProperty* property);
    void animateNodeRotationToTime(float t, LHFrame* begin, LHFrame* end, LHNodeAnimationProtocol* target);
    void animateNodeChildrenRotationsToTime(float t, LHFrame* begin, LHFrame* end,
                                            LHNodeAnimationProtocol* target, LHAnimationProperty* property);
    void animateNodeScaleToTime(float t, LHFrame* begin, LHFrame* end, LHNodeAnimationProtocol* target);
    void animateNodeChildrenScalesToTime(float t, LHFrame* begin, LHFrame* end,
                                         LHNodeAnimationProtocol* target, LHAnimationProperty* property);
    void animateNodeOpacityToTime(float t, LHFrame* begin, LHFrame* end, LHNodeAnimationProtocol* target);
    void animateNodeChildrenOpacitiesToTime(float t, LHFrame* begin, LHFrame* end,
                                            LHNodeAnimationProtocol* target, LHAnimationProperty* property);
    // The skeleton under a root bone (rotation first, then position of each bone).
    void animateRootBonesToTime(float t, LHFrame* begin, LHFrame* end, LHNodeAnimationProtocol* target);
    void animateSpriteFrameChangeWithFrame(LHFrame* begin, LHNodeAnimationProtocol* target);

private:
    LHNodeAnimationProtocol* node_ = nullptr;
    int repetitions_ = 0;
    float totalFrames_ = 0.0f;
    std::string name_;
    bool active_ = false;
    float fps_ = 0.0f;
    bool playable_ = false;
    std::vector<eng::RefPtr<LHAnimationProperty>> properties_;
    int currentRepetition_ = 0;
    float currentTime_ = 0.0f;
    bool animating_ = false;
};
