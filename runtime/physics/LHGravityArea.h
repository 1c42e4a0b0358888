#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/nodes/LHNodeProtocol.h"

// An invisible area of a scene file ("LHAreaGravity") that gives every body inside it an impulse
// once per drawing pass while the director runs: a radial area pulls towards its centre
// (pushes away with a negative force), strongest at the centre and nothing at its rim; a
// directional area pushes every body inside its rectangle the same way. The area is placed in
// world space while the bodies live in the game-world node's space; the two agree while the
// game-world node sits at the origin unscaled.
class LHGravityArea : public eng::Node, public LHNodeProtocol {
public:
    // The factory's entry for "LHAreaGravity" records; the area adds itself to `parent`.
    static LHGravityArea* nodeWithDictionary(LHDictionary record, eng::Node* parent);

    virtual bool initWithDictionary(LHDictionary record, eng::Node* parent);
    bool isGravityArea() const override { return true; }

    bool isRadial() const { return radial_; }
    // Used as given, not normalised.
    eng::Vec2 getDirection() const { return direction_; }
    // Divided by 32 (points per metre) when it becomes an impulse.
    float getForce() const { return force_; }
    // The area in world points, centred on the anchor point.
    eng::Rect globalRect() const;

    // Pushes the bodies (unless the director is paused), then the engine's visit.
    void visit(eng::Renderer* renderer, const eng::Mat4& parentTransform, bool parentDirty) override;

private:
    void pushBodies();
    // The area's rectangle around its anchor point `a` in world points.
    eng::Rect rectAround(const eng::Vec2& a) const;

    float force_ = 0.0f;
    eng::Vec2 direction_;
    bool radial_ = false;
    bool toldNoGameWorld_ = false;
};
