#pragma once

#include "levels/base/LevelMechanic.h"
#include "levels/mechanics/MechanicSpecs.h"

// A bomb that goes dead once it lies on a given box: on any delivered begin contact, while the
// bomb is unused and both it and the box are still in the scene, overlapping boxes raise the
// bomb's flag (so its tap is refused) and log once. The bomb itself stays.
class DisarmingContact : public LevelMechanic {
public:
    explicit DisarmingContact(DisarmingContactSpec spec) : spec_(std::move(spec)) {}

    void build(LevelScene& level) override;
    void beginContact(LevelScene& level, const LHContactInfo& contact) override;

private:
    DisarmingContactSpec spec_;
};
