#pragma once

#include "levels/base/LevelMechanic.h"
#include "levels/mechanics/MechanicSpecs.h"

// A block that gives way the first time the ball's bounding box meets it at a delivered begin
// contact (of any pair): its flag rises and the block is parked far off with its body off, so
// it neither blocks nor collides out there. It stays in the scene.
class GiveWayBlock : public LevelMechanic {
public:
    explicit GiveWayBlock(GiveWayBlockSpec spec) : spec_(std::move(spec)) {}

    void build(LevelScene& level) override;
    void beginContact(LevelScene& level, const LHContactInfo& contact) override;

private:
    GiveWayBlockSpec spec_;
};
