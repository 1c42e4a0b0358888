/*
 * Translates Box2D's debug drawing calls into polygons and segments on a draw node. Solid polygons
 * and circles end up in DrawPolygon, and a solid circle adds a DrawSegment for its axis. Metres
 * become points in DrawPolygon and DrawSegment alone, so the other methods must pass unscaled
 * coordinates on.
 */
#include "runtime/box2d/LHBox2dDebug.h"

#include "runtime/box2d/LHBox2dDebugDrawNode.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kCircleSides = 16;
// 2 pi / 16, summed in single precision.
constexpr float kCircleStep = 0.3926991f;
constexpr float kFillAlpha = 0.5f;
// The border width and segment radius are passed on as they are, without the ratio, so lines keep
// their thickness when the ratio changes.
constexpr float kBorderWidth = 1.0f;
constexpr float kSegmentRadius = 1.0f;

eng::Color4F fillOf(const b2Color& c)
{
    return {c.r, c.g, c.b, kFillAlpha};
}

eng::Color4F opaque(const b2Color& c)
{
    return {c.r, c.g, c.b, 1.0f};
}

} // namespace

LHBox2dDebug::LHBox2dDebug(float ratio, LHBox2dDebugDrawNode* drawNode) : ratio_(ratio), drawNode_(drawNode)
{
}

void LHBox2dDebug::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color)
{
    if (!vertices || count <= 0) return;
    std::vector<eng::Vec2> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int32 i = 0; i < count; ++i)
        points.emplace_back(vertices[i].x * ratio_, vertices[i].y * ratio_);
    drawNode_->drawPolygon(points.data(), count, fillOf(color), kBorderWidth, opaque(color));
}

void LHBox2dDebug::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color)
{
    // Same picture as the outline version, which already fills.
    DrawPolygon(vertices, count, color);
}

void LHBox2dDebug::DrawCircle(const b2Vec2& centre, float radius, const b2Color& color)
{
    b2Vec2 points[kCircleSides];
    float theta = 0.0f;
    for (b2Vec2& point : points) {
        // Still in metres, as DrawPolygon scales. With a ratio of 32 and a radius of 0.5, the
        // first point lands 16 points to the right of the centre.
        point = centre + radius * b2Vec2(std::cos(theta), std::sin(theta));
        theta += kCircleStep;
    }
    DrawPolygon(points, kCircleSides, color);
}

void LHBox2dDebug::DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                                   const b2Color& color)
{
    DrawCircle(centre, radius, color);
    // Shows the body's rotation; it reaches the rim because Box2D passes a unit axis.
    DrawSegment(centre, centre + radius * axis, color);
}

void LHBox2dDebug::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color)
{
    drawNode_->drawSegment(eng::Vec2(from.x * ratio_, from.y * ratio_),
                           eng::Vec2(to.x * ratio_, to.y * ratio_), kSegmentRadius, opaque(color));
}

void LHBox2dDebug::DrawTransform(const b2Transform&) {}

void LHBox2dDebug::DrawString(int, int, const char*, ...) {}

void LHBox2dDebug::DrawAABB(b2AABB*, const b2Color&) {}
