#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

// A reference-counted box of a point or a float colour, so computed points and colours can
// be held by reference-counted containers. The field not boxed stays zero.
class LHValue : public eng::Ref {
public:
    // Autoreleased.
    static LHValue* create(const eng::Vec2& point);
    static LHValue* create(const eng::Color4F& color);

    eng::Vec2 getPoint() const { return point_; }
    eng::Color4F getColor4F() const { return color_; }

private:
    LHValue() = default;
    ~LHValue() override = default;

    eng::Vec2 point_;
    eng::Color4F color_;
};
