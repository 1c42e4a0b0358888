#pragma once

#include "levels/base/LevelMechanic.h"
#include "levels/mechanics/MechanicSpecs.h"

// A bomb the player taps once: its flag on the level's board, its sound, its pushes, its blast,
// then the nodes it clears that are still in the scene, and the bomb itself leaves.
class Bomb : public LevelMechanic {
public:
    explicit Bomb(BombSpec spec) : spec_(std::move(spec)) {}

    // Looks up the bomb and every node it pushes or clears; a pushed node without a body is
    // logged once here and its push skipped later.
    void build(LevelScene& level) override;
    void tap(LevelScene& level, eng::Vec2 point) override;

private:
    void push(LevelScene& level) const;

    BombSpec spec_;
};
