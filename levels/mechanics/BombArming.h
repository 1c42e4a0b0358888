#pragma once

#include "levels/base/LevelMechanic.h"
#include "levels/mechanics/MechanicSpecs.h"

// Arms a bomb: the first delivered begin contact (of any pair) after which the bomb's box
// meets the trigger node's sets the armed flag, which the bomb's tap waits for. Once the bomb
// or the trigger has left the scene nothing is read again.
class BombArming : public LevelMechanic {
public:
    explicit BombArming(BombArmingSpec spec) : spec_(std::move(spec)) {}

    void build(LevelScene& level) override;
    void beginContact(LevelScene& level, const LHContactInfo& contact) override;

private:
    BombArmingSpec spec_;
};
