#pragma once

#include "levels/base/LevelMechanic.h"
#include "levels/mechanics/MechanicSpecs.h"

#include <vector>

class LHSprite;

// Tapped boxes show their effect and leave play: at once, or with the next Move_node (removed,
// or faded and parked off-screen). One touch taps every untapped box under it.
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

    BoxTapSpec spec_;
    std::vector<LHSprite*> box_Nodes; // null where the scene file has no such sprite
    std::vector<int> box_Tapped;
};
