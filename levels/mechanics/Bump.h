#pragma once

#include "levels/base/LevelMechanic.h"
#include "levels/mechanics/MechanicSpecs.h"

// The first delivered begin contact (of any pair) during which the ball's box overlaps the bump
// node's pushes the ball, once in the scene's life, whatever state the level is in.
class Bump : public LevelMechanic {
public:
    explicit Bump(BumpSpec spec) : spec_(std::move(spec)) {}

    void build(LevelScene& level) override;
    void beginContact(LevelScene& level, const LHContactInfo& contact) override;

private:
    BumpSpec spec_;
    int bump_Used = 0;
};
