#pragma once

#include "engine/core/Color.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

#include <vector>

namespace eng {

// Filled polygons, triangles, dots and thick segments, kept readable and drawn as one
// triangle list per frame with the node's displayed opacity applied.
class DrawNode : public Node {
public:
    struct Triangle {
        Vec2 a, b, c;
        Color4F color;
    };
    struct Segment {
        Vec2 from, to;
        float radius; // half the line width, points
        Color4F color;
    };

    static DrawNode* create();

    // Fills a convex polygon (fan from the first point) and, when `borderWidth` > 0, outlines it.
    // Fewer than 3 points, or points that are not finite, draw nothing.
    void drawPolygon(const Vec2* verts, int count, const Color4F& fill, float borderWidth,
                     const Color4F& border);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
    // A filled circle.
    void drawDot(const Vec2& centre, float radius, const Color4F& color);
    // A filled axis-aligned rectangle between two corners.
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void clear();

    const std::vector<Triangle>& triangles() const { return triangles_; }
    const std::vector<Segment>& segments() const { return segments_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer* renderer, const Mat4& transform) override;

private:
    std::vector<Triangle> triangles_;
    std::vector<Segment> segments_;
    BlendFunc blend_ = BlendFunc::kAlphaNonPremultiplied;
};

} // namespace eng
