#pragma once

#include "engine/core/Geometry.h"

// The 768 x 1024 portrait space the shell's screens are laid out in, fitted to a visible size:
// x is scaled by visible width / 768, y by visible height / 1024.
class DesignSpace {
public:
    static constexpr float kWidth = 768.0f;
    static constexpr float kHeight = 1024.0f;

    constexpr explicit DesignSpace(const eng::Size& visible)
        : scaleX_(visible.width / kWidth), scaleY_(visible.height / kHeight)
    {
    }
    // The space of a screen whose factors were taken earlier.
    static constexpr DesignSpace withScales(float scaleX, float scaleY)
    {
        return DesignSpace(scaleX, scaleY);
    }

    constexpr float scaleX() const { return scaleX_; }
    constexpr float scaleY() const { return scaleY_; }
    // The mean of the two factors, the uniform size of the main screen's buttons.
    constexpr float meanScale() const { return (scaleX_ + scaleY_) / 2.0f; }
    // A design-space point in the screen's points.
    constexpr eng::Vec2 point(const eng::Vec2& design) const
    {
        return {design.x * scaleX_, design.y * scaleY_};
    }

private:
    constexpr DesignSpace(float scaleX, float scaleY) : scaleX_(scaleX), scaleY_(scaleY) {}

    float scaleX_;
    float scaleY_;
};
