/*
 * Carries the ball from a ring to an exit in two timed halves. beginContact starts the shrink and
 * spin and schedules is_Ball_move, which moves the ball and starts the grow. inPassage_ stays set
 * from the entry until the grow sequence ends, so contacts in between start nothing; a onceFlag,
 * where given, also bars later entries.
 */
#include "levels/mechanics/TeleportRing.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/RotateTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "levels/base/LevelPlacement.h"
#include "levels/base/LevelScene.h"
#include "levels/base/LevelTexts.h"
#include "runtime/nodes/LHSprite.h"

namespace {

constexpr const char* kBallMoveKey = "is_Ball_move";

// With k 0.8, scale_X 1.5 and scale_Y 1.25, DesignAxes gives 1.2 by 1.0, Plain 0.8 on both axes,
// UniformTimesScaleX 1.2 on both and UniformTimesScaleY 1.0 on both.
eng::ScaleTo* scaleTo(float seconds, const RingScale& target, const LevelScene& level)
{
    switch (target.kind) {
    case RingScale::Kind::DesignAxes:
        return eng::ScaleTo::create(seconds, target.k * level.scaleX(), target.k * level.scaleY());
    case RingScale::Kind::Plain:
        return eng::ScaleTo::create(seconds, target.k);
    case RingScale::Kind::UniformTimesScaleX:
        return eng::ScaleTo::create(seconds, target.k * level.scaleX());
    case RingScale::Kind::UniformTimesScaleY:
        break;
    }
    return eng::ScaleTo::create(seconds, target.k * level.scaleY());
}

} // namespace

void TeleportRing::build(LevelScene& level)
{
    // A named scene node takes precedence: no marker is laid, and ring() looks the node up by name
    // at each contact.
    if (!spec_.ringNode.empty()) {
        level.board().node(spec_.ringNode);
        return;
    }
    marker_Sprite = addDesignSprite(&level, spec_.markerImage.c_str(), spec_.markerAt, spec_.markerScale,
                                    level.designSpace(), LevelLayout::kMarkerZ);
    // addDesignSprite gets a single scale, so a differing y factor is set afterwards, with scale_Y
    // multiplied in here.
    if (marker_Sprite && spec_.markerScaleY) marker_Sprite->setScaleY(*spec_.markerScaleY * level.scaleY());
}

eng::Sprite* TeleportRing::ring(LevelScene& level) const
{
    if (spec_.ringNode.empty()) return marker_Sprite;
    return level.board().node(spec_.ringNode);
}

void TeleportRing::beginContact(LevelScene& level, const LHContactInfo&)
{
    LHSprite* ball = level.ball();
    eng::Sprite* ring = this->ring(level);
    if (!ball || !ring || inPassage_) return;
    const bool hasFlag = !spec_.onceFlag.empty();
    if (hasFlag && level.board().flag(spec_.onceFlag) != 0) return;
    if (!ball->getBoundingBox().intersectsRect(ring->getBoundingBox())) return;
    // The marks are set only after the overlap test, so a contact away from the ring does not use
    // it up.
    if (hasFlag) level.board().setFlag(spec_.onceFlag, 1);
    inPassage_ = true;
    ball->runAction(eng::Sequence::create(
        eng::DelayTime::create(LevelLayout::kRingDelay),
        eng::Spawn::create(scaleTo(LevelLayout::kRingStep, spec_.shrink, level),
                           eng::RotateTo::create(LevelLayout::kRingStep, LevelLayout::kRingSpin))));
    // The delay counts from the entry, not from the end of the shrink. The callback holds this and
    // the level, so both must outlive it.
    level.scheduleOnce([this, &level](float) { is_Ball_move(level); }, spec_.exitDelay, kBallMoveKey);
}

void TeleportRing::is_Ball_move(LevelScene& level)
{
    eng::log("%s", LevelTexts::kBallMove);
    LHSprite* ball = level.ball();
    if (!ball) return;
    // The shrink still has its last tenth of a second to run at the exit: it finishes before
    // the grow starts, so the ball grows back from its full shrink and spin.
    ball->setPosition(level.designPoint(spec_.exitAt));
    // Only the grow takes the factor: 0.8 s at scale_X 1.5 lasts 1.2 s, while the spin keeps
    // exitSpinSeconds.
    const float growSeconds =
        spec_.growSecondsTakeScaleX ? spec_.growSeconds * level.scaleX() : spec_.growSeconds;
    ball->runAction(eng::Sequence::create(
        eng::DelayTime::create(LevelLayout::kRingDelay),
        eng::Spawn::create(scaleTo(growSeconds, spec_.grow, level),
                           eng::RotateTo::create(spec_.exitSpinSeconds, spec_.exitSpin)),
        eng::CallFunc::create([this] { inPassage_ = false; })));
}
