/*
 * Toggles a fan's animation from taps and decides which switch-ons push the ball. A tap passes the
 * state, gate and touch-box tests, then looks the animation up once and hands it to switchOn or
 * switchOff, which set the board's flag. That flag alone decides which way the next tap goes;
 * fan_Push_Pending only limits the pushes.
 */
#include "levels/mechanics/Fan.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "levels/base/LevelScene.h"
#include "levels/base/LevelTexts.h"
#include "levels/mechanics/PushBall.h"
#include "runtime/animation/LHAnimation.h"
#include "runtime/animation/LHNodeAnimationProtocol.h"
#include "runtime/nodes/LHSprite.h"

void Fan::build(LevelScene& level)
{
    // A later resetFlags makes the push pending again, so this clearing holds only until then.
    if (spec_.clearedAtBuild) {
        level.board().setFlag(spec_.onFlag, 0);
        fan_Push_Pending = false;
    }
    level.board().node(spec_.touchNode);
    if (!level.getChildNodeWithName(spec_.imageNode)) {
        // A fan tapped on its image node has had its one line from the touch node's lookup.
        if (spec_.imageNode != spec_.touchNode)
            eng::log(LevelTexts::kNodeMissing, level.number(), spec_.imageNode.c_str());
    } else if (!findBlowing(level).animation) {
        eng::log(LevelTexts::kFanCannotTurn, level.number(), spec_.imageNode.c_str());
    }
}

void Fan::resetFlags()
{
    // fan_On is the board's and goes back to 0 with its other flags.
    fan_Push_Pending = true;
}

Fan::Blowing Fan::findBlowing(LevelScene& level) const
{
    // The cast gives null both for a missing node and for one without the animation interface, so
    // either ends in the empty result.
    auto* image = dynamic_cast<LHNodeAnimationProtocol*>(level.getChildNodeWithName(spec_.imageNode));
    LHAnimation* animation = image ? image->getAnimationWithName(LevelTexts::kFanAnimation) : nullptr;
    if (!animation) return {};
    return {image, animation};
}

void Fan::tap(LevelScene& level, eng::Vec2 point)
{
    if (!level.takesTaps(spec_.taps)) return;
    if (spec_.gate && level.board().flag(spec_.gate->flag) != spec_.gate->value) return;
    LHSprite* touch = level.board().node(spec_.touchNode);
    if (!touch || !touch->getBoundingBox().containsPoint(point)) return;
    const Blowing blowing = findBlowing(level);
    // Leaves before the sounds and the flag change, so a fan that cannot turn is not marked as on.
    if (!blowing.animation) return;
    if (spec_.logsTouch) eng::log("%s", LevelTexts::kFanTouch);
    if (spec_.tapSound == FanTapSound::BeforeToggle) level.playSound(LevelTexts::kTapSound);
    if (level.board().flag(spec_.onFlag) != 0) {
        switchOff(level, blowing);
    } else {
        switchOn(level, blowing);
    }
    if (spec_.tapSound == FanTapSound::AfterToggle) level.playSound(LevelTexts::kTapSound);
}

void Fan::switchOn(LevelScene& level, const Blowing& blowing)
{
    level.board().setFlag(spec_.onFlag, 1);
    blowing.image->setActiveAnimation(blowing.animation);
    // With FirstSwitchOn the first switch-on pushes and clears the pending mark. With
    // ClearedAtSwitchOff the sequence on, off, on pushes only the first time, because switchOff
    // clears the mark in between.
    const bool pushes =
        spec_.pushes == FanPush::EverySwitchOn || (spec_.pushes != FanPush::Never && fan_Push_Pending);
    if (pushes) {
        if (spec_.sound == FanSound::WithPush) level.playSound(LevelTexts::kFanSound);
        pushBall(level, spec_.push);
        if (spec_.pushes == FanPush::FirstSwitchOn) fan_Push_Pending = false;
    }
    // The two sound settings exclude each other, so one switch-on plays the fan sound at most
    // once.
    if (spec_.sound == FanSound::EverySwitchOn) level.playSound(LevelTexts::kFanSound);
}

void Fan::switchOff(LevelScene& level, const Blowing& blowing)
{
    // Every effect that is playing, whichever mechanic started it and whatever MUSIC says.
    if (spec_.switchOffStopsEffects) eng::Audio::instance().stopAllEffects();
    if (spec_.pushes == FanPush::ClearedAtSwitchOff) fan_Push_Pending = false;
    level.board().setFlag(spec_.onFlag, 0);
    blowing.animation->setActive(false);
}
