#pragma once

#include "levels/base/LevelMechanic.h"
#include "levels/mechanics/MechanicSpecs.h"

// While the fan is on, each delivered begin contact (of any pair) during which the ball's box
// overlaps the fan node's pushes the ball once: its strength follows how many pairs touch.
class FanStream : public LevelMechanic {
public:
    explicit FanStream(FanStreamSpec spec) : spec_(std::move(spec)) {}

    void build(LevelScene& level) override;
    void beginContact(LevelScene& level, const LHContactInfo& contact) override;

private:
    FanStreamSpec spec_;
};
