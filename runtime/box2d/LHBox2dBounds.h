#pragma once

#include "runtime/util/LHLimits.h"

#include <box2d/box2d.h>
#include <string>

// Holds the numbers that a scene file hands to Box2D within their bounds (LHLimits.h), so that
// no body can become non-finite. A value outside its range is replaced by the nearest end (NaN by
// 0 held in the range); the first replacement of each quantity in a world logs one line naming
// `owner` (a node or joint name).
class LHBox2dBounds {
public:
    static float held(b2World* world, const std::string& owner, const LHLimits::Bound& bound, float value);
    // Each component held in `bound`, reported as one quantity.
    static b2Vec2 held(b2World* world, const std::string& owner, const LHLimits::Bound& bound,
                       const b2Vec2& value);
};
