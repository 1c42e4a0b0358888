#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/nodes/LHNodeProtocol.h"

// A layer of a parallax ("LHParallaxLayer"): it follows the parallax's tracked point by its
// ratios, from where it was loaded.
class LHParallaxLayer : public eng::Node, public LHNodeProtocol {
public:
    // The factory's entry for "LHParallaxLayer" records; the layer adds itself to `parent`.
    static LHParallaxLayer* nodeWithDictionary(LHDictionary record, eng::Node* parent);

    virtual bool initWithDictionary(LHDictionary record, eng::Node* parent);
    bool isParallaxLayer() const override { return true; }

    // Shares of the tracked point's movement: 0 stays, 1 moves by all of it.
    float getRatioX() const { return ratioX_; }
    float getRatioY() const { return ratioY_; }
    // The position right after loading.
    eng::Vec2 getInitialPosition() const { return initialPosition_; }

private:
    float ratioX_ = 0.0f;
    float ratioY_ = 0.0f;
    eng::Vec2 initialPosition_;
};
