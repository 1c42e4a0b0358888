#pragma once

#include "engine/core/RefPtr.h"
#include "runtime/data/LHDictionary.h"

#include <string>
#include <vector>

class LHAnimation;

// The mix-in of every animatable node kind: the node's key-frame animations and the one that
// its drawing visits advance.
class LHNodeAnimationProtocol {
public:
    LHNodeAnimationProtocol();
    // The animations lose their node first, so one kept alive elsewhere never poses a freed node.
    virtual ~LHNodeAnimationProtocol();
    LHNodeAnimationProtocol(const LHNodeAnimationProtocol&) = delete;
    LHNodeAnimationProtocol& operator=(const LHNodeAnimationProtocol&) = delete;

    // Makes `animation` the one advanced and sets it animating; its time, repetition count and
    // active flag stay as they are, so it goes on from where it stood. Null detaches.
    virtual void setActiveAnimation(LHAnimation* animation);
    // The first animation of that name in record order; null when none.
    virtual LHAnimation* getAnimationWithName(const std::string& name);
    // Reads the record's "animations" in order; the last one marked active becomes the active one.
    virtual void createAnimationsFromDictionary(LHDictionary nodeRecord);
    // The per-visit clock: the active animation advances by the director's frame delta,
    // except while the director is paused.
    virtual void visitActiveAnimation();

    LHAnimation* getActiveAnimation() const { return activeAnimation_; }
    const std::vector<eng::RefPtr<LHAnimation>>& getAnimations() const { return animations_; }

private:
    std::vector<eng::RefPtr<LHAnimation>> animations_;
    LHAnimation* activeAnimation_ = nullptr; // one of animations_
};
