#pragma once

#include "levels/base/LevelMechanic.h"
#include "levels/mechanics/MechanicSpecs.h"

#include <vector>

// Any delivered begin contact while the ball's box overlaps a whistle's picks the whistle up:
// its text, a star effect, and the whistle leaves (removed, or parked). No sound.
class WhistlePickup : public LevelMechanic {
public:
    explicit WhistlePickup(WhistlePickupSpec spec) : spec_(std::move(spec)) {}

    void build(LevelScene& level) override;
    void resetFlags() override;
    void beginContact(LevelScene& level, const LHContactInfo& contact) override;

private:
    WhistlePickupSpec spec_;
    std::vector<int> whistle_Taken;
};
