/*
 * Records shapes as triangles and thick segments, then turns them into one vertex list at each
 * draw. Dots, rectangles and single triangles all pass through drawPolygon(), which also checks
 * their points. The shapes stay until clear() and are drawn again each time. Fills go out before
 * segments whatever the order of the calls, so an outline also covers polygons added after it.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr int kDotSegments = 24;

// Folds the node's opacity into alpha alone: alpha 0.5 at opacity 128 gives 0.5 * 128 / 255, about
// 0.251, which becomes byte 64.
Color4B toBytes(const Color4F& color, std::uint8_t opacity)
{
    auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a * opacity / 255.0f)};
}

bool finite(const Vec2& p)
{
    return p.isFinite();
}

} // namespace

DrawNode* DrawNode::create()
{
    return createWith<DrawNode>();
}

void DrawNode::drawPolygon(const Vec2* verts, int count, const Color4F& fill, float borderWidth,
                           const Color4F& border)
{
    if (!verts || count < 3) return;
    if (!std::all_of(verts, verts + count, finite)) return;
    // The fan makes count - 2 triangles: four points give (0, 1, 2) and (0, 2, 3).
    for (int i = 1; i + 1 < count; ++i)
        triangles_.push_back({verts[0], verts[i], verts[i + 1], fill});
    // Segments store half the line width, hence the 0.5. The modulo joins the last point back to
    // the first.
    if (borderWidth > 0.0f && std::isfinite(borderWidth))
        for (int i = 0; i < count; ++i)
            segments_.push_back({verts[i], verts[(i + 1) % count], borderWidth * 0.5f, border});
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color)
{
    // Writing the test as !(radius > 0) also turns away NaN, which radius <= 0 would let through.
    if (!finite(from) || !finite(to) || !(radius > 0.0f) || !std::isfinite(radius)) return;
    segments_.push_back({from, to, radius, color});
}

void DrawNode::drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color)
{
    const Vec2 points[] = {a, b, c};
    drawPolygon(points, 3, color, 0.0f, color);
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color)
{
    if (!(radius > 0.0f) || !std::isfinite(radius)) return;
    Vec2 points[kDotSegments];
    for (int i = 0; i < kDotSegments; ++i) {
        // Points lie 15 degrees apart, and the fan turns the 24 of them into 22 triangles.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kDotSegments;
        points[i] = centre + Vec2(std::cos(angle), std::sin(angle)) * radius;
    }
    drawPolygon(points, kDotSegments, color, 0.0f, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    const Vec2 points[] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    drawPolygon(points, 4, color, 0.0f, color);
}

void DrawNode::clear()
{
    triangles_.clear();
    segments_.clear();
}

void DrawNode::draw(Renderer* renderer, const Mat4& transform)
{
    if (!renderer || (triangles_.empty() && segments_.empty())) return;
    const std::uint8_t opacity = getDisplayedOpacity();
    std::vector<Vertex> vertices;
    // An upper bound, since zero-length segments add no vertices.
    vertices.reserve(triangles_.size() * 3 + segments_.size() * 6);
    auto add = [&](const Vec2& p, const Color4B& c) { vertices.push_back({p, Vec2(), c}); };
    for (const Triangle& t : triangles_) {
        const Color4B c = toBytes(t.color, opacity);
        add(t.a, c);
        add(t.b, c);
        add(t.c, c);
    }
    // A segment is a rectangle of its width around the line; a zero-length one draws nothing.
    for (const Segment& s : segments_) {
        const Vec2 along = (s.to - s.from).normalized();
        if (along == Vec2()) continue;
        // From (0, 0) to (10, 0) with radius 2, side is (0, 2), so the rectangle spans x 0 to 10
        // and y -2 to 2. The ends are flat and do not reach past the line.
        const Vec2 side = Vec2(-along.y, along.x) * s.radius;
        const Color4B c = toBytes(s.color, opacity);
        add(s.from - side, c);
        add(s.to - side, c);
        add(s.to + side, c);
        add(s.from - side, c);
        add(s.to + side, c);
        add(s.from + side, c);
    }
    renderer->addCommand(
        RenderCommand::triangles(getGlobalZOrder(), nullptr, blend_, transform, std::move(vertices)));
}

} // namespace eng
