/*
 * Keeps a node's key-frame animations and drives one of them. Loading fills the list and may pick
 * the active animation, after which each visit passes the director's frame delta to it. The list
 * holds the references; the active pointer is a plain one into it.
 */
#include "runtime/animation/LHNodeAnimationProtocol.h"

#include "engine/director/Director.h"
#include "runtime/animation/LHAnimation.h"
#include "runtime/animation/LHAnimationRecordKeys.h"
#include "runtime/data/LHArray.h"

LHNodeAnimationProtocol::LHNodeAnimationProtocol() = default;

LHNodeAnimationProtocol::~LHNodeAnimationProtocol()
{
    activeAnimation_ = nullptr;
    for (const eng::RefPtr<LHAnimation>& animation : animations_)
        animation->detachFromNode();
}

void LHNodeAnimationProtocol::setActiveAnimation(LHAnimation* animation)
{
    activeAnimation_ = animation;
    if (animation) animation->setAnimating(true);
}

LHAnimation* LHNodeAnimationProtocol::getAnimationWithName(const std::string& name)
{
    for (const eng::RefPtr<LHAnimation>& animation : animations_) {
        if (animation->name() == name) return animation.get();
    }
    return nullptr;
}

void LHNodeAnimationProtocol::createAnimationsFromDictionary(LHDictionary nodeRecord)
{
    const LHArray records = nodeRecord.arrayForKey(LHKey::kAnimations);
    for (std::size_t i = 0; i < records.count(); ++i) {
        const LHDictionary record = records.dictAtIndex(i);
        if (!record) continue;
        LHAnimation* animation = LHAnimation::createWithDictionary(record, this);
        if (!animation) continue;
        // Set directly, not through setActiveAnimation, so setAnimating is not called here. The
        // plain pointer stays valid because the list takes its reference on the next line.
        if (animation->isActive()) activeAnimation_ = animation;
        animations_.emplace_back(animation);
    }
}

void LHNodeAnimationProtocol::visitActiveAnimation()
{
    const eng::Director& director = eng::Director::instance();
    // Time that passes while paused is dropped for this clock, not saved up.
    if (director.isPaused() || !activeAnimation_) return;
    activeAnimation_->updateTimeWithDelta(director.getDeltaTime());
}
