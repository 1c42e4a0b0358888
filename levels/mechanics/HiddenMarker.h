#pragma once

#include "levels/base/LevelMechanic.h"
#include "levels/mechanics/MechanicSpecs.h"

namespace eng {
class Sprite;
}

// A marker sprite laid behind the scene's content that nothing tests.
class HiddenMarker : public LevelMechanic {
public:
    explicit HiddenMarker(HiddenMarkerSpec spec) : spec_(std::move(spec)) {}

    void build(LevelScene& level) override;

    eng::Sprite* marker() const { return marker_Sprite; }

private:
    HiddenMarkerSpec spec_;
    eng::Sprite* marker_Sprite = nullptr; // null when its image is missing
};
