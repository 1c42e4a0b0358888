#pragma once

#include "engine/core/Geometry.h"

#include <string>

class b2Contact;
namespace eng {
class Node;
}

// One contact report as the scene's contact callbacks receive it, by value.
class LHContactInfo {
public:
    // The node of body A (its user data); not owned.
    eng::Node* nodeA = nullptr;
    // The node of body B; not owned.
    eng::Node* nodeB = nullptr;
    // Name of fixture A's body shape, or "userShapeA" for a fixture made outside the runtime.
    std::string nodeAShapeName;
    // Name of fixture B's body shape, or "userShapeB".
    std::string nodeBShapeName;
    int nodeAShapeID = 0;
    int nodeBShapeID = 0;
    // First point of the world manifold, points, game-world space; (0, 0) without a point.
    eng::Vec2 contactPoint;
    // First normal impulse of a solve; 0 for begin reports and end reports.
    float impulse = 0.0f;
    // The contact the record was made from. Box2D may have freed it by delivery: never read it
    // after the sub-step.
    b2Contact* box2dContact = nullptr;
};
