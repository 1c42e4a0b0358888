#pragma once

#include "levels/base/LevelMechanic.h"
#include "levels/mechanics/MechanicSpecs.h"

namespace eng {
class Sprite;
}

// A hidden sprite laid behind the scene's content: any delivered begin contact while the ball's
// box overlaps the marker's wins, and the ball gets one push.
class MarkerGoal : public LevelMechanic {
public:
    explicit MarkerGoal(MarkerGoalSpec spec) : spec_(std::move(spec)) {}

    void build(LevelScene& level) override;
    void beginContact(LevelScene& level, const LHContactInfo& contact) override;

    eng::Sprite* marker() const { return marker_Sprite; }

private:
    MarkerGoalSpec spec_;
    eng::Sprite* marker_Sprite = nullptr; // null when its image is missing
};
