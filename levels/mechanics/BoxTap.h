#pragma once

#include "levels/base/LevelMechanic.h"
#include "levels/mechanics/MechanicSpecs.h"

#include <cstddef>
#include <vector>

// Tapped boxes show their effect and leave play, each as its list or its own entry says: at
// once, or with the next Move_node (removed, or parked off-screen with or without a fade, or
// parked in the tap already). One touch taps every untapped box under it. The boxes are
// the level board's nodes, so a box another mechanic cleared is never touched again.
class BoxTap : public LevelMechanic {
public:
    explicit BoxTap(BoxTapSpec spec) : spec_(std::move(spec)) {}

    void build(LevelScene& level) override;
    void resetFlags() override;
    void tap(LevelScene& level, eng::Vec2 point) override;
    void moveNodes(LevelScene& level) override;

private:
    // box_Tapped values.
    enum Flag { Untouched = 0, Tapped = 1, Gone = 2 };

    static bool gateHolds(const LevelScene& level, const std::optional<FlagGate>& gate);
    BoxLeave leaveOf(std::size_t box) const;

    BoxTapSpec spec_;
    std::vector<int> box_Tapped;
};
