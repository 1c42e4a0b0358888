#pragma once

#include <box2d/box2d.h>

// Box2D walks a body's contacts for each new pair and its time-of-impact pass is quadratic in the
// contacts of bullets, so that fixtures overlapping by the hundred make a step last for minutes.
// A world holding the most contacts allowed takes no new one until some end; every other pair is
// left to Box2D's own filtering (groups, categories and masks).
class LHBox2dContactFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
};
