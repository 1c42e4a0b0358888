/*
 * Resolves a bomb's whole effect inside one tap: the checks come first, then the used flag, sound,
 * pushes, blast and removals. Flags and nodes live on the level's board, which is how other
 * mechanics can arm this bomb or react to it.
 */
#include "levels/mechanics/Bomb.h"

#include "engine/core/Log.h"
#include "levels/base/LevelScene.h"
#include "levels/base/LevelTexts.h"
#include "runtime/nodes/LHSprite.h"

void Bomb::build(LevelScene& level)
{
    LevelBoard& board = level.board();
    board.node(spec_.node);
    for (const PushSpec& push : spec_.pushes) {
        LHSprite* target = board.node(push.node);
        if (target && !target->getBox2dBody())
            eng::log(LevelTexts::kNoBodyToPush, level.number(), push.node.c_str());
    }
    for (const std::string& name : spec_.clears)
        board.node(name);
}

void Bomb::tap(LevelScene& level, eng::Vec2 point)
{
    if (!level.takesTaps(spec_.taps)) return;
    LevelBoard& board = level.board();
    LHSprite* bomb = board.node(spec_.node);
    if (!bomb || board.flag(spec_.usedFlag) != 0) return;
    // Every gate must match; with no gates listed the bomb answers at once.
    for (const FlagGate& gate : spec_.gate.all) {
        if (board.flag(gate.flag) != gate.value) return;
    }
    if (!bomb->getBoundingBox().containsPoint(point)) return;
    board.setFlag(spec_.usedFlag, spec_.usedValue);
    level.playSound(LevelTexts::kBlastSound);
    // Pushes run before the removals, so a node that is both pushed and cleared is still found
    // here.
    push(level);
    level.showEffect(LevelTexts::kBlastEffect, bomb->getPosition(), LevelLayout::kLowEffectZ);
    // A cleared node that a tap already took away is not removed again.
    for (const std::string& name : spec_.clears)
        board.removeNode(name);
    board.removeNode(spec_.node);
}

void Bomb::push(LevelScene& level) const
{
    for (const PushSpec& push : spec_.pushes) {
        LHSprite* target = level.board().node(push.node);
        if (!target) continue;
        // The used flag is already set by now, so a push gated on it sees the new value.
        if (push.gate && level.board().flag(push.gate->flag) != push.gate->value) continue;
        // An impulse of 10 on a mass of 2 changes its speed by 5 at once, while a force of 10
        // acting for one 1/60 s step adds only about 0.08.
        if (push.kind == PushSpec::Kind::Impulse) {
            target->applyLinearImpulseToCenter(push.vector);
        } else {
            target->applyForceToCenter(push.vector);
        }
    }
}
