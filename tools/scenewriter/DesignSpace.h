#pragma once

#include "tools/scenewriter/Geometry.h"

namespace sw {

// Converts design points (y up, origin at the lower left of the design area) into the unit
// fractions scene files store (fractions of the design resolution, y measured from the top).
class DesignSpace {
public:
    constexpr DesignSpace() = default;
    constexpr explicit DesignSpace(Size resolution) : resolution_(resolution) {}
    // The game's 768 x 1024 portrait design area.
    static constexpr DesignSpace standard() { return DesignSpace({768.0, 1024.0}); }

    Size resolution() const { return resolution_; }
    // A node directly under the scene or one of its layers, placed at `p`.
    Point unitPosition(Point p) const;
    // A node nested in another node, `offset` points from the parent's centre (y up).
    Point unitOffset(Point offset) const;
    // A rectangle of the design area given by its lower-left corner and size (y up).
    Rect unitRect(Rect r) const;

private:
    Size resolution_{768.0, 1024.0};
};

} // namespace sw
