/*
 * Converts in two separate ways. The scale and angle sums combine each ancestor's own numbers one
 * at a time, while the angle conversions and the unit position send points through the engine's
 * transforms. The sums share one walk, which starts at the parent, so the node's own scale or
 * rotation is left to the caller, and stops before the scene that `walkEnd` finds.
 */
#include "runtime/util/LHNodeTransform.h"

#include "runtime/scene/LHScene.h"
#include "runtime/util/LHConfig.h"
#include "runtime/util/LHUtils.h"

#include <cmath>

namespace {

// The ancestors whose transforms count: from the parent up to, not including, `end`.
template <class Visit> void forEachAncestorBelow(eng::Node* node, const eng::Node* end, Visit visit)
{
    // Only `end` stops the loop, so it must be an ancestor of the node, or null to walk through
    // the root.
    for (eng::Node* n = node ? node->getParent() : nullptr; n != end; n = n->getParent())
        visit(n);
}

template <class Visit> void forEachAncestor(eng::Node* node, Visit visit)
{
    forEachAncestorBelow(node, LHNodeTransform::walkEnd(node), visit);
}

} // namespace

eng::Vec2 LHNodeTransform::convertToWorldScale(eng::Node* node, eng::Vec2 scale)
{
    forEachAncestor(node, [&](eng::Node* n) {
        scale.x *= n->getScaleX();
        scale.y *= n->getScaleY();
    });
    return scale;
}

eng::Vec2 LHNodeTransform::convertToNodeScale(eng::Node* node, eng::Vec2 scale)
{
    forEachAncestor(node, [&](eng::Node* n) {
        scale.x /= n->getScaleX();
        scale.y /= n->getScaleY();
    });
    return scale;
}

float LHNodeTransform::globalAngleFromLocalAngle(eng::Node* node, float degrees)
{
    forEachAncestor(node, [&](eng::Node* n) { degrees += n->getRotation(); });
    return degrees;
}

float LHNodeTransform::localAngleFromGlobalAngle(eng::Node* node, float degrees)
{
    return localAngleFromGlobalAngle(node, degrees, walkEnd(node));
}

float LHNodeTransform::localAngleFromGlobalAngle(eng::Node* node, float degrees, const eng::Node* end)
{
    forEachAncestorBelow(node, end, [&](eng::Node* n) { degrees -= n->getRotation(); });
    return degrees;
}

eng::Node* LHNodeTransform::walkEnd(eng::Node* node)
{
    eng::Node* n = node ? node->getParent() : nullptr;
    while (n && !LHScene::isLHScene(n))
        n = n->getParent();
    return n;
}

float LHNodeTransform::convertToWorldAngle(eng::Node* node, float degrees)
{
    const float r = -degrees * LHConfig::kDegreesToRadians;
    const eng::Vec2 v(std::cos(r), std::sin(r));
    // Subtracting the image of the origin removes the translation and leaves the bare direction.
    // The angle is negated on the way in and out because these degrees run clockwise: through a
    // total turn of 90, 30 becomes 120.
    const eng::Vec2 w = node->convertToWorldSpace(v) - node->convertToWorldSpace(eng::Vec2());
    return static_cast<float>(
        LHUtils::LHNormalAbsoluteAngleDegrees(-(std::atan2(w.y, w.x) * LHConfig::kRadiansToDegrees)));
}

float LHNodeTransform::convertToNodeAngle(eng::Node* node, float degrees)
{
    const float r = -degrees * LHConfig::kDegreesToRadians;
    const eng::Vec2 v(std::cos(r), std::sin(r));
    const eng::Vec2 w = node->convertToNodeSpace(v) - node->convertToNodeSpace(eng::Vec2());
    return static_cast<float>(
        LHUtils::LHNormalAbsoluteAngleDegrees(-(std::atan2(w.y, w.x) * LHConfig::kRadiansToDegrees)));
}

eng::Vec2 LHNodeTransform::unitForGlobalPosition(eng::Node* node, eng::Vec2 worldPoint)
{
    const eng::Vec2 q = node->convertToNodeSpace(worldPoint);
    const eng::Size size = node->getContentSize();
    // With a width of 100, a node-space x of 0 gives 0.5 and 50 gives 1.
    return {(q.x + size.width / 2) / size.width, (q.y + size.height / 2) / size.height};
}
