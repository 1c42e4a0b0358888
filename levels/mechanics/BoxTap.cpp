/*
 * Handles taps on a group of boxes, each with its own state in box_Tapped at the same index as its
 * spec. A tap pops a box and either removes it at once or marks it Tapped and requests the level's
 * delayed pass, where moveNodes finishes the departure. The build step must come before any tap
 * because it sizes the state list.
 */
#include "levels/mechanics/BoxTap.h"

#include "engine/action/FadeOut.h"
#include "levels/base/LevelScene.h"
#include "levels/mechanics/BoxPop.h"
#include "levels/mechanics/Parking.h"
#include "runtime/nodes/LHSprite.h"

void BoxTap::build(LevelScene& level)
{
    for (const BoxSpec& box : spec_.boxes)
        level.board().node(box.node);
    box_Tapped.assign(spec_.boxes.size(), Untouched);
}

void BoxTap::resetFlags()
{
    for (int& flag : box_Tapped) {
        // A box that already left play must never be touched again.
        if (flag != Gone) flag = Untouched;
    }
}

bool BoxTap::gateHolds(const LevelScene& level, const std::optional<FlagGate>& gate)
{
    // A missing gate counts as open.
    return !gate || level.board().flag(gate->flag) == gate->value;
}

BoxLeave BoxTap::leaveOf(std::size_t box) const
{
    // A box's own way of leaving overrides the group's.
    return spec_.boxes[box].leave.value_or(spec_.leave);
}

void BoxTap::tap(LevelScene& level, eng::Vec2 point)
{
    if (!level.takesTaps(spec_.taps)) return;
    // The loop does not stop at the first hit, so one tap can pop several overlapping boxes.
    for (std::size_t i = 0; i < spec_.boxes.size(); ++i) {
        const BoxSpec& spec = spec_.boxes[i];
        LHSprite* box = level.board().node(spec.node);
        if (!box || box_Tapped[i] != Untouched) continue;
        if (!gateHolds(level, spec_.gate) || !gateHolds(level, spec.gate)) continue;
        if (!box->getBoundingBox().containsPoint(point)) continue;
        box_Tapped[i] = Tapped;
        const BoxLeave leave = leaveOf(i);
        if (leave == BoxLeave::FadeAndPark) box->runAction(eng::FadeOut::create(LevelLayout::kBoxFade));
        // With firstNumber 1, the box at index 2 is logged as Box[3].
        popBox(level, *box, spec, spec_.firstNumber + static_cast<int>(i), spec_.numberedLog, spec_.effectZ);
        if (leave == BoxLeave::AtOnce) {
            // Gone survives resetFlags, so the removed box stays out of play.
            box_Tapped[i] = Gone;
            level.board().removeNode(spec.node);
            continue;
        }
        if (leave == BoxLeave::ParkInTap) park(level, *box, spec_.parkAt);
        level.requestMoveNode(spec_.moveNodeDelay);
    }
}

void BoxTap::moveNodes(LevelScene& level)
{
    for (std::size_t i = 0; i < spec_.boxes.size(); ++i) {
        if (box_Tapped[i] != Tapped) continue;
        box_Tapped[i] = Gone;
        // Only AfterDelay removes the node here; a fading box is parked now, and one parked in the
        // tap is sent to the same place again.
        if (leaveOf(i) == BoxLeave::AfterDelay) {
            level.board().removeNode(spec_.boxes[i].node);
        } else if (LHSprite* box = level.board().node(spec_.boxes[i].node)) {
            park(level, *box, spec_.parkAt);
        }
    }
}
