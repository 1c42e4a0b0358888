#pragma once

#include "levels/base/LevelMechanic.h"
#include "levels/mechanics/MechanicSpecs.h"

// A box the ball pops. At a delivered begin contact, whichever bodies it names, a box whose
// bounding box meets the ball's is popped as a tapped box would be, once; the level's Move_node,
// shared with the tapped boxes, removes it. Until then its body still stands in the ball's way.
class BallHitBox : public LevelMechanic {
public:
    explicit BallHitBox(BallHitBoxSpec spec) : spec_(std::move(spec)) {}

    void build(LevelScene& level) override;
    void resetFlags() override;
    void beginContact(LevelScene& level, const LHContactInfo& contact) override;
    void moveNodes(LevelScene& level) override;

private:
    // box_Tapped values, as for a tapped box.
    enum Flag { Untouched = 0, Popped = 1, Gone = 2 };

    BallHitBoxSpec spec_;
    int box_Tapped = Untouched;
};
