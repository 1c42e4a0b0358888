#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "runtime/animation/LHNodeAnimationProtocol.h"
#include "runtime/camera/LHFollowedNode.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/nodes/LHNodeProtocol.h"

// A parallax ("LHParallax"): at every visit it measures how far the point it tracks has moved
// since the first visit and shifts each of its layers from where it was loaded by that distance
// times the layer's ratios. The tracked point is the followed node's position, the point a
// followed camera looks at, or without either the parallax's own position.
class LHParallax : public eng::Node, public LHNodeProtocol, public LHNodeAnimationProtocol {
public:
    // The factory's entry for "LHParallax" records; the parallax adds itself to `parent`.
    static LHParallax* nodeWithDictionary(LHDictionary record, eng::Node* parent);

    virtual bool initWithDictionary(LHDictionary record, eng::Node* parent);
    bool isParallax() const override { return true; }

    // The followed node or camera, looked up by id on the game world until found; null while
    // none, and once the node has left its scene.
    eng::Node* followedNode();
    // Any engine node; null follows none.
    void followNode(eng::Node* node);

    // Places the layers for the tracked point.
    void transformLayerPositions();
    void visit(eng::Renderer* renderer, const eng::Mat4& parentTransform, bool parentDirty) override;

    eng::Vec2 getInitialPosition() const { return initialPosition_; }

private:
    LHFollowedNode followed_;
    eng::Vec2 lastPosition_;
    eng::Vec2 initialPosition_;
    bool toldNoGameWorld_ = false;
};
