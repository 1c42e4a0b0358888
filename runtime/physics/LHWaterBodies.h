#pragma once

#include "engine/core/Geometry.h"
#include "runtime/box2d/LHBox2dDestructionListener.h"

#include <memory>
#include <unordered_set>

class LHWater;
class LH_b2BuoyancyController;
class b2Body;
class b2World;

// A water's work on the physics world once per drawing pass: buoyancy and drag for the solid
// fixtures of every dynamic body whose rectangle overlaps the water, and a splash when a body
// enters. Bodies that splashed are remembered until they leave the water's rectangle, are
// destroyed or their world goes.
class LHWaterBodies : public LHBox2dDestructionListener::BodyWatcher {
public:
    explicit LHWaterBodies(LHWater& water);
    ~LHWaterBodies() override;
    LHWaterBodies(const LHWaterBodies&) = delete;
    LHWaterBodies& operator=(const LHWaterBodies&) = delete;

    // One pass over `world`'s bodies; the controller is made for the world at the first pass.
    void apply(b2World* world);

    // The box around the body's fixtures in the body's own frame, without its rotation, placed at
    // the body (points); a circle counts only with its centre. Zero without fixtures.
    static eng::Rect boundingRectForBody(b2Body* body);

    bool hasSplashed(b2Body* body) const { return splashed_.count(body) != 0; }
    LH_b2BuoyancyController* getController() const { return controller_.get(); }

    void bodyDestroyed(b2Body* body) override;
    void worldDestroyed() override;

private:
    void applyToBody(b2Body* body, const eng::Rect& waterRect);
    void forgetWorld();

    LHWater& water_;
    std::unique_ptr<LH_b2BuoyancyController> controller_;
    std::unordered_set<b2Body*> splashed_;
};
