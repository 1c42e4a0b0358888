#pragma once

#include "runtime/box2d/LHBox2dDraw.h"

class LHBox2dDebugDrawNode;

// Draws a physics world's shapes into a debug draw node, metres multiplied by the ratio
// (points per metre). Fills are half transparent, outlines and segments opaque.
class LHBox2dDebug : public LHBox2dDraw {
public:
    // `drawNode` is not owned: it owns this drawer.
    LHBox2dDebug(float ratio, LHBox2dDebugDrawNode* drawNode);

    void setRatio(float ratio) { ratio_ = ratio; }
    float getRatio() const { return ratio_; }

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    // A 16-sided polygon.
    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) override;
    // The same, with a segment from the centre to the rim along `axis`.
    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                         const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    // Draws nothing.
    void DrawTransform(const b2Transform& transform) override;
    // Neither draws anything.
    void DrawString(int x, int y, const char* format, ...);
    void DrawAABB(b2AABB* aabb, const b2Color& color);

private:
    float ratio_;
    LHBox2dDebugDrawNode* drawNode_;
};
