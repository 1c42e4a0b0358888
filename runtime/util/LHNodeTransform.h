#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

// Scales, angles and positions between a node's space and its scene's. The sums walk the
// node's ancestors up to (not including) the runtime scene. Angles in degrees, clockwise.
class LHNodeTransform {
public:
    // Scale (x, y) times every ancestor's scale.
    static eng::Vec2 convertToWorldScale(eng::Node* node, eng::Vec2 scale);
    static eng::Vec2 convertToNodeScale(eng::Node* node, eng::Vec2 scale);
    // Angle plus (minus) every ancestor's rotation.
    static float globalAngleFromLocalAngle(eng::Node* node, float degrees);
    static float localAngleFromGlobalAngle(eng::Node* node, float degrees);
    // The same walk, ending at `end`, which must be walkEnd(node).
    static float localAngleFromGlobalAngle(eng::Node* node, float degrees, const eng::Node* end);
    // Where the walks above `node` end: its first ancestor that is a runtime scene; null when none.
    static eng::Node* walkEnd(eng::Node* node);
    // A direction in the node's space to world space through the whole transform chain
    // (mirroring included), in [0, 360); and back.
    static float convertToWorldAngle(eng::Node* node, float degrees);
    static float convertToNodeAngle(eng::Node* node, float degrees);
    // A world point as fractions of the node's content size, measured from its centre plus 0.5.
    static eng::Vec2 unitForGlobalPosition(eng::Node* node, eng::Vec2 worldPoint);
};
