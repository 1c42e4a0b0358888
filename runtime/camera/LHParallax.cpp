/*
 * Moves parallax layers against a tracked point. Each visit first advances the parallax's
 * animation, then measures the point in game-world coordinates and places the layers, and finally
 * draws. The measuring temporarily changes the game world's scale, and a followed camera's zoom
 * with it, so both must be put back before drawing.
 */
#include "runtime/camera/LHParallax.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "runtime/camera/LHCamera.h"
#include "runtime/camera/LHCameraMessages.h"
#include "runtime/camera/LHCameraRecordKeys.h"
#include "runtime/camera/LHParallaxLayer.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/scene/LHScene.h"

#include <cfloat>
#include <cmath>

namespace {

// From magnitude 1 upwards this amounts to exact equality, as neighbouring floats there lie at
// least FLT_EPSILON apart.
bool same(const eng::Vec2& a, const eng::Vec2& b)
{
    return std::fabs(a.x - b.x) < FLT_EPSILON && std::fabs(a.y - b.y) < FLT_EPSILON;
}

} // namespace

LHParallax* LHParallax::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHParallax>(
        [&](LHParallax* parallax) { return parallax->initWithDictionary(record, parent); });
}

bool LHParallax::initWithDictionary(LHDictionary record, eng::Node* parent)
{
    if (!eng::Node::init()) return false;
    if (parent) parent->addChild(this);
    loadGenericInfoFromDictionary(record);
    loadTransformationInfoFromDictionary(record);
    loadChildrenFromDictionary(record);
    followed_.loadFromDictionary(record);
    createAnimationsFromDictionary(record);
    return true;
}

eng::Node* LHParallax::followedNode()
{
    return followed_.get(this);
}

void LHParallax::followNode(eng::Node* node)
{
    followed_.follow(node);
}

void LHParallax::transformLayerPositions()
{
    eng::Node* f = followedNode();
    auto* camera = dynamic_cast<LHCamera*>(f);
    // Until its first visit the camera has not yet placed the game world, and a start point
    // measured now would shift the layers for good.
    if (camera && !camera->wasVisitedOnce()) return;
    LHScene* scene = LHScene::sceneOf(this);
    LHGameWorldNode* gw = scene ? scene->getGameWorldNode() : nullptr;
    if (!gw) {
        if (!toldNoGameWorld_) eng::log(LHCameraMessages::kParallaxWithoutGameWorld, getName().c_str());
        toldNoGameWorld_ = true;
        return;
    }
    // Measured at scale 1, so that a zoom does not read as movement.
    const float s0 = gw->getScale();
    gw->setScale(1.0f);
    eng::Vec2 pos = getPosition();
    if (f) {
        eng::Vec2 w = f->convertToWorldSpaceAR(eng::Vec2());
        if (camera) {
            // Places the game world for the camera at scale 1; the screen centre then converts to
            // the point it looks at.
            camera->setZoomValue(1.0f);
            const eng::Size design = scene->getDesignResolutionSize();
            w = eng::Vec2(design.width * 0.5f, design.height * 0.5f);
        }
        pos = gw->convertToNodeSpaceAR(w);
    }
    if (same(initialPosition_, eng::Vec2())) initialPosition_ = pos;
    if (!same(pos, lastPosition_)) {
        // With a start of 100 and pos.x at 150, d.x is -50, and a ratio of 0.5 puts the layer 25
        // right of its loaded x. Working from the loaded position keeps rounding errors from
        // adding up.
        const eng::Vec2 d = initialPosition_ - pos;
        for (eng::Node* child : getChildren()) {
            auto* layer = dynamic_cast<LHParallaxLayer*>(child);
            if (!layer) continue;
            const eng::Vec2 start = layer->getInitialPosition();
            layer->setPosition(
                eng::Vec2(start.x - d.x * layer->getRatioX(), start.y - d.y * layer->getRatioY()));
        }
    }
    lastPosition_ = pos;
    gw->setScale(s0);
    if (camera) camera->setZoomValue(s0);
}

void LHParallax::visit(eng::Renderer* renderer, const eng::Mat4& parentTransform, bool parentDirty)
{
    visitActiveAnimation();
    transformLayerPositions();
    // Without a renderer, the animation and the layers still advance; just the drawing is skipped.
    if (renderer) eng::Node::visit(renderer, parentTransform, parentDirty);
}
