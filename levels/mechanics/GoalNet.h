#pragma once

#include "levels/base/LevelMechanic.h"
#include "levels/mechanics/MechanicSpecs.h"

// A begin contact between the goal net and the ball (or, for some nets, any node) wins.
class GoalNet : public LevelMechanic {
public:
    explicit GoalNet(GoalNetSpec spec) : spec_(std::move(spec)) {}

    void beginContact(LevelScene& level, const LHContactInfo& contact) override;

private:
    GoalNetSpec spec_;
};
