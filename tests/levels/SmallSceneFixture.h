#pragma once

#include "levels/base/LevelDescription.h"
#include "tests/levels/LevelFixture.h"
#include "tests/levels/SmallScene.h"

#include <vector>

// Mechanics alone on small scenes without gravity (see SmallScene.h), through a level of the
// test's own.
class SmallSceneFixture : public LevelFixture {
protected:
    // Starts a level of `mechanics` on a scene of `pieces` with a clean log; where its flags are
    // reset in its initialiser, its first frame runs too. Null when the scene fails.
    LevelScene* startWith(const std::vector<SmallPiece>& pieces, std::vector<MechanicSpec> mechanics,
                          double width = 768.0, bool resetInInitialiser = true);
    // Delivers a begin contact, as any touching pair would, with the ball where it is.
    void anyContact();

    const SmallPiece ballPiece{"Ball", {384, 512}, {48, 48}, SmallPiece::Body::Ball};
};
