#pragma once

#include "runtime/physics/b2Controller.h"

#include <box2d/box2d.h>

// Buoyancy and drag in a fluid bounded by a straight surface line dot(normal, p) = offset, the
// fluid lying where dot(normal, p) < offset. Metres, kilograms, seconds.
class LH_b2BuoyancyController : public b2Controller {
public:
    explicit LH_b2BuoyancyController(b2World* world);

    // Every fixture of an awake dynamic body; other bodies are left alone.
    void Apply(b2Body* body) override;
    // The surface line as one segment 2000 m long.
    void Draw(b2Draw* draw) override;

    // Buoyancy at the wet part's centroid, linear drag against the fluid's velocity and angular
    // drag; wakes the body. False, with nothing applied, when the wet area is below FLT_EPSILON
    // or the surface, density, velocity, area or centroid is not finite.
    bool ApplyToFixture(b2Fixture* fixture);
    // The area of `shape` placed by `xf` that lies in the fluid (square metres); its centroid,
    // in world coordinates, goes to `c`, which a dry shape leaves untouched. Chains are dry.
    // `density` (the fixture's) does not change the result.
    float ComputeSubmergedArea(b2Shape* shape, const b2Vec2& normal, float offset, const b2Transform& xf,
                               b2Vec2* c, float density) const;

    b2Vec2 normal{0.0f, -1.0f};
    float offset = 0.0f;
    // The buoyancy force is -density x area x gravity.
    float density = 1.0f;
    // The reference of the linear drag, metres per second.
    b2Vec2 velocity{0.0f, 0.0f};
    float linearDrag = 2.0f;
    float angularDrag = 1.0f;
    // Weights the wet part's mass by the fixture's density.
    bool useDensity = false;
    // Fixed, whatever the world's gravity.
    b2Vec2 gravity{0.0f, 10.0f};

private:
    float circleArea(const b2CircleShape& circle, const b2Vec2& normal, float offset, const b2Transform& xf,
                     b2Vec2* c) const;
    float edgeArea(const b2EdgeShape& edge, const b2Vec2& normal, float offset, const b2Transform& xf,
                   b2Vec2* c) const;
    float polygonArea(const b2PolygonShape& polygon, const b2Vec2& normal, float offset,
                      const b2Transform& xf, b2Vec2* c) const;
};
