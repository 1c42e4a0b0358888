#pragma once

#include "levels/base/LevelMechanic.h"
#include "levels/mechanics/MechanicSpecs.h"

namespace eng {
class Sprite;
}

// The teleport ring. A delivered begin contact while the ball's box overlaps the ring's (a marker
// the ring lays, or a node of the scene file) starts a passage: the ball shrinks and spins, is_Ball_move puts
// it at the exit, and it grows back. A new passage starts only once the last one has ended, so late shrinks
// never fight the grow; a ring with a once-flag takes the ball a single time.
class TeleportRing : public LevelMechanic {
public:
    explicit TeleportRing(TeleportRingSpec spec) : spec_(std::move(spec)) {}

    void build(LevelScene& level) override;
    void beginContact(LevelScene& level, const LHContactInfo& contact) override;

    // The laid marker; null for a ring on a scene node.
    eng::Sprite* marker() const { return marker_Sprite; }
    bool inPassage() const { return inPassage_; }

private:
    void is_Ball_move(LevelScene& level);

    TeleportRingSpec spec_;
    // What the ball must meet: the marker or the scene node, null once that has left the scene.
    eng::Sprite* ring(LevelScene& level) const;

    eng::Sprite* marker_Sprite = nullptr; // null when its image is missing
    bool inPassage_ = false;
};
